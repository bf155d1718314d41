#pragma once

#include "core/ChiamateSalvataggio.h"

#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

// While it lives, every save makes its system calls through it: it writes each down, one line a
// call ("openat <name>", "fchown <uid> <gid>", "fchmod <mode>", "fsync file", "fsync cartella",
// "renameat <from> <to>"), and makes it for real unless told to answer as a system that refuses.
class ChiamateRegistrate final : public ChiamateSalvataggio
{
public:
    ChiamateRegistrate() : m_prima(&attuali()) { imposta(this); }
    ~ChiamateRegistrate() override { imposta(m_prima); }
    ChiamateRegistrate(const ChiamateRegistrate &) = delete;
    ChiamateRegistrate &operator=(const ChiamateRegistrate &) = delete;

    // As to a saver who does not own the file: the owner cannot be changed, the group can.
    bool soloGruppo = false;
    // Every new file's name is taken.
    bool nomiOccupati = false;
    // What the sync of a folder fails with; 0 when it succeeds.
    int erroreSincronizzaCartella = 0;

    QStringList chiamate;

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

    int apriIn(int cartella, const char *nome, int flag, mode_t modo) override
    {
        chiamate << QStringLiteral("openat ") + QString::fromUtf8(nome);
        if (nomiOccupati && (flag & O_EXCL)) {
            errno = EEXIST;
            return -1;
        }
        return ChiamateSalvataggio::apriIn(cartella, nome, flag, modo);
    }
    int rinominaIn(int cartella, const char *da, const char *a) override
    {
        chiamate << QStringLiteral("renameat %1 %2").arg(QString::fromUtf8(da), QString::fromUtf8(a));
        return ChiamateSalvataggio::rinominaIn(cartella, da, a);
    }
    int sincronizza(int descrittore) override
    {
        struct stat info
        {
        };
        const bool cartella = ::fstat(descrittore, &info) == 0 && S_ISDIR(info.st_mode);
        chiamate << (cartella ? QStringLiteral("fsync cartella") : QStringLiteral("fsync file"));
        if (cartella && erroreSincronizzaCartella) {
            errno = erroreSincronizzaCartella;
            return -1;
        }
        return ChiamateSalvataggio::sincronizza(descrittore);
    }
    int cambiaProprietario(int descrittore, uid_t proprietario, gid_t gruppo) override
    {
        chiamate << QStringLiteral("fchown %1 %2").arg(int(proprietario)).arg(int(gruppo));
        if (soloGruppo && proprietario != uid_t(-1)) {
            errno = EPERM;
            return -1;
        }
        return ChiamateSalvataggio::cambiaProprietario(descrittore, proprietario, gruppo);
    }
    int cambiaModo(int descrittore, mode_t modo) override
    {
        chiamate << QStringLiteral("fchmod %1").arg(modo, 0, 8);
        return ChiamateSalvataggio::cambiaModo(descrittore, modo);
    }

private:
    ChiamateSalvataggio *m_prima;
};
