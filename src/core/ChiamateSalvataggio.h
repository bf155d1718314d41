#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/types.h>

// The system calls through which a save reaches its folder and its copy. The program makes them
// as they are; a test may put in its own, derived from these, to watch them or to make them fail.
class ChiamateSalvataggio
{
public:
    virtual ~ChiamateSalvataggio() = default;

    // openat(cartella, nome, flag, modo)
    virtual int apriIn(int cartella, const char *nome, int flag, mode_t modo);
    // renameat within one folder
    virtual int rinominaIn(int cartella, const char *da, const char *a);
    // fsync: of a file or of a folder
    virtual int sincronizza(int descrittore);
    virtual int cambiaProprietario(int descrittore, uid_t proprietario, gid_t gruppo);
    virtual int cambiaModo(int descrittore, mode_t modo);

    static ChiamateSalvataggio &attuali();
    // Puts c in (not owned) for every save from now on, from any thread; nullptr puts the real
    // calls back. Only while no save is under way.
    static void imposta(ChiamateSalvataggio *c);
};
#endif
