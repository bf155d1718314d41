#pragma once

#include "IndirizzoSistemaStampa.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <optional>
#include <thread>

// A printing system that answers in pieces, as a scheduler on a loaded machine does: between the
// head of an answer and its body it is left waiting for a while. For the object's life this process
// (and the children it starts) reaches the system at sistema (a local socket: a SistemaStampaProva's
// address) through a relay of its own, which hands on whatever follows the end of a head a pause
// later; the rest goes through as it comes.
class SistemaStampaSpezzato
{
public:
    SistemaStampaSpezzato(const QByteArray &sistema, std::chrono::milliseconds pausa);
    ~SistemaStampaSpezzato();
    SistemaStampaSpezzato(const SistemaStampaSpezzato &) = delete;
    SistemaStampaSpezzato &operator=(const SistemaStampaSpezzato &) = delete;

    // False where the relay could not be set up, motivo() saying why.
    bool inAscolto() const { return m_indirizzo.has_value(); }
    QString motivo() const { return m_motivo; }

private:
    bool ascolta();
    void accogli();
    void inoltra(int cliente) const;
    // Hands on to cliente what the system wrote, a pause after each head's end; false once either
    // side is gone or the relay ends.
    bool consegna(int cliente, const char *dati, qsizetype quanti, int &inTesta, bool &pausaDovuta) const;
    // Waits the pause; false where the relay ends meanwhile.
    bool pausa() const;

    QByteArray m_sistema;
    std::chrono::milliseconds m_pausa;
    QTemporaryDir m_cartella;
    QByteArray m_presa;
    int m_ascolto = -1;
    // Written once at the end: every thread of the relay sees it and stops.
    int m_fine[2] = {-1, -1};
    std::thread m_accoglienza;
    QString m_motivo;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};
