#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A session bus of the test's own, a real dbus-daemon on a socket in a temporary folder, or at percorso;
// no address where it could not start. Its configuration is its own, not the machine's session one:
// it starts none of the machine's services on demand (a keyring, the accessibility launcher), and
// reads none of the machine's own settings for buses. The bus lasts as long as the test process, as a
// desktop's session bus outlives its programs: a bus library the process used (GDBus, under the
// keyring's libsecret) ends the process whose session bus goes away.
class BusVero
{
public:
    explicit BusVero(const QString &percorso = {});
    BusVero(const BusVero &) = delete;
    BusVero &operator=(const BusVero &) = delete;

    const QByteArray &indirizzo() const { return m_indirizzo; }
    const QByteArray &percorso() const { return m_percorso; }

private:
    QTemporaryDir m_cartella;
    QByteArray m_percorso;
    QByteArray m_indirizzo;
};

// An accessibility service on the bus at percorso that takes its name and answers nothing after, as
// one that hangs. Ends with the object.
class AccessibilitaMuta
{
public:
    explicit AccessibilitaMuta(const QByteArray &percorso);
    ~AccessibilitaMuta();
    AccessibilitaMuta(const AccessibilitaMuta &) = delete;
    AccessibilitaMuta &operator=(const AccessibilitaMuta &) = delete;

    bool pronto() const { return m_pronto; }

private:
    int m_presa = -1;
    bool m_pronto = false;
};
