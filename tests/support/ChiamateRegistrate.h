#pragma once

#include "core/ChiamateSalvataggio.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// While it lives, every save makes its system calls through it: it writes each down, one line a
// call ("fstatat <name>", "openat senza nome" or "openat <name>", "write <bytes>", "pread",
// "pwrite <bytes>", "fallocate <bytes>", "ftruncate <bytes>", "fsync file", "fsync cartella",
// "syncfs", "close", "fchown <uid> <gid>", "fchmod <mode>", "getxattr <name>", "fgetxattr",
// "listxattr <name>", "setxattr <bytes>", "removexattr", "linkat <name>", "link <from> <to>",
// "renameat <from> <to>", "renameat2 <from> <to>", "unlinkat <name>"), and makes it for real
// unless told to answer as a system that refuses, to end the process there, or to hand the call
// to allaChiamata first.
class ChiamateRegistrate final : public ChiamateSalvataggio
{
public:
    ChiamateRegistrate() : m_prima(&attuali()) { imposta(this); }
    ~ChiamateRegistrate() override { imposta(m_prima); }
    ChiamateRegistrate(const ChiamateRegistrate &) = delete;
    ChiamateRegistrate &operator=(const ChiamateRegistrate &) = delete;

    // As to a saver who does not own the file: the owner cannot be changed, the group can.
    bool soloGruppo = false;
    // Mode changes answer 0 and change nothing, as on a FUSE folder that ignores them.
    bool modiIgnorati = false;
    // Every name of the copies' form is taken, and every new named file's.
    bool nomiOccupati = false;
    // The process is killed (SIGKILL) at this call, counted from 1, before it is made; 0: never.
    int uccidiAllaChiamata = 0;
    // Called with each call's line before it is made, when set.
    std::function<void(const QString &)> allaChiamata;

    QStringList chiamate;

    // The calls whose lines begin with `inizio` fail with `errore`: the next `volte` of them, or
    // all when -1. A close that fails lets the descriptor go all the same, as the system does.
    void guasta(const QString &inizio, int errore, int volte = -1)
    {
        m_guasti.push_back({inizio, errore, volte});
    }

    // The calls whose lines begin with one of `inizi`, in order.
    QStringList solo(const QStringList &inizi) const
    {
        QStringList scelte;
        for (const QString &c : chiamate)
            for (const QString &inizio : inizi)
                if (c.startsWith(inizio)) {
                    scelte << c;
                    break;
                }
        return scelte;
    }

    int esamina(int cartella, const char *nome, struct stat *stato) override
    {
        if (!registra(QStringLiteral("fstatat ") + testo(nome)))
            return -1;
        return ChiamateSalvataggio::esamina(cartella, nome, stato);
    }
    int apriIn(int cartella, const char *nome, int flag, mode_t modo) override
    {
        const bool senzaNome = (flag & O_TMPFILE) == O_TMPFILE;
        if (!registra(senzaNome ? QStringLiteral("openat senza nome")
                                : QStringLiteral("openat ") + testo(nome)))
            return -1;
        if (nomiOccupati && (flag & O_EXCL))
            return fallisci(EEXIST);
        return ChiamateSalvataggio::apriIn(cartella, nome, flag, modo);
    }
    ssize_t scrivi(int descrittore, const char *dati, size_t byte) override
    {
        if (!registra(QStringLiteral("write %1").arg(byte)))
            return -1;
        return ChiamateSalvataggio::scrivi(descrittore, dati, byte);
    }
    ssize_t leggiDa(int descrittore, char *dati, size_t byte, off_t posizione) override
    {
        if (!registra(QStringLiteral("pread")))
            return -1;
        return ChiamateSalvataggio::leggiDa(descrittore, dati, byte, posizione);
    }
    ssize_t scriviA(int descrittore, const char *dati, size_t byte, off_t posizione) override
    {
        if (!registra(QStringLiteral("pwrite %1").arg(byte)))
            return -1;
        return ChiamateSalvataggio::scriviA(descrittore, dati, byte, posizione);
    }
    int riserva(int descrittore, off_t byte) override
    {
        if (!registra(QStringLiteral("fallocate %1").arg(qint64(byte))))
            return -1;
        return ChiamateSalvataggio::riserva(descrittore, byte);
    }
    int tronca(int descrittore, off_t byte) override
    {
        if (!registra(QStringLiteral("ftruncate %1").arg(qint64(byte))))
            return -1;
        return ChiamateSalvataggio::tronca(descrittore, byte);
    }
    int sincronizza(int descrittore) override
    {
        struct stat info
        {
        };
        const bool cartella = ::fstat(descrittore, &info) == 0 && S_ISDIR(info.st_mode);
        if (!registra(cartella ? QStringLiteral("fsync cartella") : QStringLiteral("fsync file")))
            return -1;
        return ChiamateSalvataggio::sincronizza(descrittore);
    }
    int sincronizzaFileSystem(int descrittore) override
    {
        if (!registra(QStringLiteral("syncfs")))
            return -1;
        return ChiamateSalvataggio::sincronizzaFileSystem(descrittore);
    }
    int chiudi(int descrittore) override
    {
        const int esito = ChiamateSalvataggio::chiudi(descrittore);
        if (!registra(QStringLiteral("close")))
            return -1;
        return esito;
    }
    int cambiaProprietario(int descrittore, uid_t proprietario, gid_t gruppo) override
    {
        if (!registra(QStringLiteral("fchown %1 %2").arg(int(proprietario)).arg(int(gruppo))))
            return -1;
        if (soloGruppo && proprietario != uid_t(-1))
            return fallisci(EPERM);
        return ChiamateSalvataggio::cambiaProprietario(descrittore, proprietario, gruppo);
    }
    int cambiaModo(int descrittore, mode_t modo) override
    {
        if (!registra(QStringLiteral("fchmod %1").arg(modo, 0, 8)))
            return -1;
        if (modiIgnorati)
            return 0;
        return ChiamateSalvataggio::cambiaModo(descrittore, modo);
    }
    ssize_t leggiAccessi(int cartella, const char *nome, char *dati, size_t byte) override
    {
        if (!registra(QStringLiteral("getxattr ") + testo(nome)))
            return -1;
        return ChiamateSalvataggio::leggiAccessi(cartella, nome, dati, byte);
    }
    ssize_t leggiAccessiAperto(int descrittore, char *dati, size_t byte) override
    {
        if (!registra(QStringLiteral("fgetxattr")))
            return -1;
        return ChiamateSalvataggio::leggiAccessiAperto(descrittore, dati, byte);
    }
    ssize_t nomiAttributi(int cartella, const char *nome, char *dati, size_t byte) override
    {
        if (!registra(QStringLiteral("listxattr ") + testo(nome)))
            return -1;
        return ChiamateSalvataggio::nomiAttributi(cartella, nome, dati, byte);
    }
    int impostaAccessi(int descrittore, const char *dati, size_t byte) override
    {
        if (!registra(byte ? QStringLiteral("setxattr %1").arg(byte) : QStringLiteral("removexattr")))
            return -1;
        return ChiamateSalvataggio::impostaAccessi(descrittore, dati, byte);
    }
    int collega(int descrittore, int cartella, const char *nome) override
    {
        if (!registra(QStringLiteral("linkat ") + testo(nome)))
            return -1;
        if (nomiOccupati && testo(nome).startsWith(QStringLiteral(".~")))
            return fallisci(EEXIST);
        return ChiamateSalvataggio::collega(descrittore, cartella, nome);
    }
    int collegaNome(int cartella, const char *da, const char *a) override
    {
        if (!registra(QStringLiteral("link %1 %2").arg(testo(da), testo(a))))
            return -1;
        return ChiamateSalvataggio::collegaNome(cartella, da, a);
    }
    int rinominaIn(int cartella, const char *da, const char *a) override
    {
        if (!registra(QStringLiteral("renameat %1 %2").arg(testo(da), testo(a))))
            return -1;
        return ChiamateSalvataggio::rinominaIn(cartella, da, a);
    }
    int rinominaSenzaSostituire(int cartella, const char *da, const char *a) override
    {
        if (!registra(QStringLiteral("renameat2 %1 %2").arg(testo(da), testo(a))))
            return -1;
        return ChiamateSalvataggio::rinominaSenzaSostituire(cartella, da, a);
    }
    int rimuovi(int cartella, const char *nome) override
    {
        if (!registra(QStringLiteral("unlinkat ") + testo(nome)))
            return -1;
        return ChiamateSalvataggio::rimuovi(cartella, nome);
    }

private:
    struct Guasto
    {
        QString inizio;
        int errore;
        int volte;
    };

    static QString testo(const char *nome) { return QString::fromUtf8(nome); }
    static int fallisci(int errore)
    {
        errno = errore;
        return -1;
    }
    // Writes the call down; false (errno set) when it is to fail.
    bool registra(const QString &riga)
    {
        chiamate << riga;
        if (allaChiamata)
            allaChiamata(riga);
        if (uccidiAllaChiamata == chiamate.size())
            ::kill(::getpid(), SIGKILL);
        for (Guasto &g : m_guasti) {
            if (g.volte == 0 || !riga.startsWith(g.inizio))
                continue;
            if (g.volte > 0)
                --g.volte;
            errno = g.errore;
            return false;
        }
        return true;
    }

    ChiamateSalvataggio *m_prima;
    std::vector<Guasto> m_guasti;
};
