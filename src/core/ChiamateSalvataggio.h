#pragma once

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <sys/stat.h>
#include <sys/types.h>

// The system calls through which a save reaches its folder and its copy. The program makes them
// as they are; a test may put in its own, derived from these, to watch them or to make them fail.
// Each answers as the system call does: -1 with errno on a failure.
class ChiamateSalvataggio
{
public:
    virtual ~ChiamateSalvataggio() = default;

    // fstatat(cartella, nome, stato, 0): the file a save replaces, as it is
    virtual int esamina(int cartella, const char *nome, struct stat *stato);
    // openat(cartella, nome, flag, modo): a named copy, or with O_TMPFILE one without a name
    virtual int apriIn(int cartella, const char *nome, int flag, mode_t modo);
    virtual ssize_t scrivi(int descrittore, const char *dati, size_t byte);
    // pread and pwrite: the content of a file rewritten where it stands
    virtual ssize_t leggiDa(int descrittore, char *dati, size_t byte, off_t posizione);
    virtual ssize_t scriviA(int descrittore, const char *dati, size_t byte, off_t posizione);
    // fallocate keeping the size: the room for `byte` bytes, taken before a byte is written
    virtual int riserva(int descrittore, off_t byte);
    // ftruncate
    virtual int tronca(int descrittore, off_t byte);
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
    // The names of the extended attributes of the file `nome` in the folder, each ended by a
    // zero, into `dati`; with `byte` 0, only their size.
    virtual ssize_t nomiAttributi(int cartella, const char *nome, char *dati, size_t byte);
    // The access list of an open file, into `dati`; with `byte` 0, only its size.
    virtual ssize_t leggiAccessiAperto(int descrittore, char *dati, size_t byte);
    // Gives an open file the access list; with `byte` 0, takes away the one it has.
    virtual int impostaAccessi(int descrittore, const char *dati, size_t byte);
    // linkat: gives the open file without a name the name `nome` in the folder
    virtual int collega(int descrittore, int cartella, const char *nome);
    // linkat within one folder: a second name `a` for the file named `da`
    virtual int collegaNome(int cartella, const char *da, const char *a);
    // renameat within one folder
    virtual int rinominaIn(int cartella, const char *da, const char *a);
    // renameat2 with RENAME_NOREPLACE within one folder: fails with EEXIST where `a` exists
    virtual int rinominaSenzaSostituire(int cartella, const char *da, const char *a);
    // unlinkat of a file of the folder
    virtual int rimuovi(int cartella, const char *nome);

    static ChiamateSalvataggio &attuali();
    // Puts c in (not owned) for every save from now on, from any thread; nullptr puts the real
    // calls back. Only while no save is under way.
    static void imposta(ChiamateSalvataggio *c);
};

// The call again for as long as a signal cuts it short.
template <typename Chiamata>
auto senzaInterruzioni(Chiamata chiamata)
{
    auto esito = chiamata();
    while (esito < 0 && errno == EINTR)
        esito = chiamata();
    return esito;
}
#endif
