#include "core/ChiamateSalvataggio.h"

#ifdef Q_OS_UNIX
#include <atomic>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ChiamateSalvataggio reali;
std::atomic<ChiamateSalvataggio *> installate{nullptr};

} // namespace

int ChiamateSalvataggio::apriIn(int cartella, const char *nome, int flag, mode_t modo)
{
    return ::openat(cartella, nome, flag, modo);
}

int ChiamateSalvataggio::rinominaIn(int cartella, const char *da, const char *a)
{
    return ::renameat(cartella, da, cartella, a);
}

int ChiamateSalvataggio::sincronizza(int descrittore)
{
    return ::fsync(descrittore);
}

int ChiamateSalvataggio::cambiaProprietario(int descrittore, uid_t proprietario, gid_t gruppo)
{
    return ::fchown(descrittore, proprietario, gruppo);
}

int ChiamateSalvataggio::cambiaModo(int descrittore, mode_t modo)
{
    return ::fchmod(descrittore, modo);
}

ChiamateSalvataggio &ChiamateSalvataggio::attuali()
{
    ChiamateSalvataggio *c = installate.load();
    return c ? *c : reali;
}

void ChiamateSalvataggio::imposta(ChiamateSalvataggio *c)
{
    installate.store(c);
}
#endif
