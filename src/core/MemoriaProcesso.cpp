/*
 * Fixes glibc's malloc thresholds by hand, which also stops their automatic adjustment; with other
 * C libraries the function is empty.
 */
#include "core/MemoriaProcesso.h"

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void impostaMemoriaProcesso()
{
#if defined(__GLIBC__)
    constexpr int BloccoMappato = 32 * 1024 * 1024;
    constexpr int Trattenuta = 64 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, BloccoMappato);
    mallopt(M_TRIM_THRESHOLD, Trattenuta);
#endif
}
