#pragma once

#include "AccoglienzaPrese.h"
#include "IndirizzoSistemaStampa.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <optional>

// A print server whose queues ask for a password, as one whose administrator keeps its printers for the
// users it knows: for the object's life this process (and the children it starts) reaches the printing
// system at sistema (a SistemaStampaProva's socket) through a server of the object's own on the loopback
// network. That server asks every request that makes, hands or cancels a job for HTTP Basic
// authentication ("401 Unauthorized", as the printing system asks), takes it only with the user and
// password given, and hands it on without them; every other request it hands on as it comes.
// Sealed: the password is the object's alone, checked by it; the machine's users, its authentication
// modules and its printing system are neither asked nor touched, the daemon behind being the test's own.
class SistemaStampaConPassword
{
public:
    SistemaStampaConPassword(const QByteArray &sistema, const QByteArray &utente, const QByteArray &password);
    ~SistemaStampaConPassword();
    SistemaStampaConPassword(const SistemaStampaConPassword &) = delete;
    SistemaStampaConPassword &operator=(const SistemaStampaConPassword &) = delete;

    // False where the server could not be set up, motivo() saying why.
    bool inAscolto() const { return m_indirizzo.has_value(); }
    QString motivo() const { return m_motivo; }
    // The requests it has asked for the password so far: those that came without it, or with another.
    int richiesteSenzaPassword() const { return m_senzaPassword; }

private:
    void inoltra(int cliente);

    QByteArray m_sistema;
    // What a request that may go carries in its Authorization field.
    QByteArray m_credenziali;
    std::atomic<int> m_senzaPassword{0};
    std::optional<AccoglienzaPrese> m_accoglienza;
    // Its end, which the connections' threads wait on.
    int m_fine = -1;
    QString m_motivo;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};
