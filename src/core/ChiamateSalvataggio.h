#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/types.h>

// The system calls through which a save reaches its folder and its copy. The program makes them
// as they are; a test may put in its own, derived from these, to watch them or to make them fail.
// Each answers as the system call does: -1 with errno on a failure.
class ChiamateSalvataggio
{
public:
    virtual ~ChiamateSalvataggio() = default;

    // openat(cartella, nome, flag, modo): a named copy, or with O_TMPFILE one without a name
    virtual int apriIn(int cartella, const char *nome, int flag, mode_t modo);
    virtual ssize_t scrivi(int descrittore, const char *dati, size_t byte);
    // fsync: of a file or of a folder
    virtual int sincronizza(int descrittore);
    // syncfs: every file of the descriptor's file system
    virtual int sincronizzaFileSystem(int descrittore);
    virtual int chiudi(int descrittore);
    virtual int cambiaProprietario(int descrittore, uid_t proprietario, gid_t gruppo);
    virtual int cambiaModo(int descrittore, mode_t modo);
    // The access list (system.posix_acl_access) of the file `nome` in the folder, into `dati`;
    // with `byte` 0, only its size.
    virtual ssize_t leggiAccessi(int cartella, const char *nome, char *dati, size_t byte);
    // Gives an open file the access list; with `byte` 0, takes away the one it has.
    virtual int impostaAccessi(int descrittore, const char *dati, size_t byte);
    // linkat: gives the open file without a name the name `nome` in the folder
    virtual int collega(int descrittore, int cartella, const char *nome);
    // renameat within one folder
    virtual int rinominaIn(int cartella, const char *da, const char *a);

    static ChiamateSalvataggio &attuali();
    // Puts c in (not owned) for every save from now on, from any thread; nullptr puts the real
    // calls back. Only while no save is under way.
    static void imposta(ChiamateSalvataggio *c);
};
#endif
