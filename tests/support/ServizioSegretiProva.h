#pragma once

#include "support/BusVero.h"

#include <QByteArray>
#include <QString>
#include <QThread>

#include <memory>
#include <optional>

// The desktop's keyring as the tests' own: a Secret Service (the interface the desktop's keyrings offer
// on the session bus, as the keyring library asks it) on a session bus of its own, started with a
// configuration of its own that starts no service of the machine's. It keeps secrets in memory, in one
// collection, the default one. While it is locked, every read and write of a secret first asks the user
// to unlock it: the question waits, as long as the test likes, until the test answers it for the user,
// unlocking the keyring (the read, or the write, then done) or cancelling it. Ends with the object; its
// bus, as every bus of the tests' own, with the test process.
class ServizioSegretiProva
{
public:
    ServizioSegretiProva();
    ~ServizioSegretiProva();
    ServizioSegretiProva(const ServizioSegretiProva &) = delete;
    ServizioSegretiProva &operator=(const ServizioSegretiProva &) = delete;

    // The bus's DBUS_SESSION_BUS_ADDRESS; empty where the bus or the service could not start, which
    // motivo() then tells.
    const QByteArray &indirizzo() const { return m_indirizzo; }
    const QString &motivo() const { return m_motivo; }

    void blocca(bool bloccato);
    // The questions to the user that wait for an answer, once the program has put them on the screen.
    int domandeInAttesa() const;
    // Answers the questions waiting: unlocked, or cancelled by the user.
    void rispondi(bool sblocca);
    // The secret kept for the program's service and entry (the keyring library's "server" and "user").
    std::optional<QString> segreto(const QString &servizio, const QString &voce) const;
    void conserva(const QString &servizio, const QString &voce, const QString &segreto);
    // Holds nothing more, unlocked, with no question waiting. Where it could not start, it does nothing
    // and holds nothing.
    void svuota();

    class Servizio;

private:
    BusVero m_bus;
    QByteArray m_indirizzo;
    QString m_motivo;
    QString m_connessione;
    // The service answers on a thread of its own, whatever the test's does meanwhile.
    QThread m_filo;
    std::unique_ptr<Servizio> m_servizio;
};
