/*
 * Detects the processor's vector support once and answers the lower of that and a cap that can
 * change between calls. The comparison relies on the enumerators being declared from narrowest to
 * widest.
 */
#include "engine/IstruzioniMacchina.h"

#include <atomic>

namespace {

IstruzioniMacchina rilevate()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vpopcntdq"))
        return IstruzioniMacchina::Avx512;
    if (__builtin_cpu_supports("avx2"))
        return IstruzioniMacchina::Avx2;
#endif
    return IstruzioniMacchina::Portabili;
}

// Starts at the widest value, so nothing is capped until limitaIstruzioniMacchina() is called.
std::atomic<IstruzioniMacchina> limite{IstruzioniMacchina::Avx512};

} // namespace

IstruzioniMacchina istruzioniMacchina()
{
    static const IstruzioniMacchina presenti = rilevate();
    const IstruzioniMacchina massimo = limite.load(std::memory_order_relaxed);
    return int(presenti) < int(massimo) ? presenti : massimo;
}

void limitaIstruzioniMacchina(IstruzioniMacchina massimo)
{
    limite.store(massimo, std::memory_order_relaxed);
}
