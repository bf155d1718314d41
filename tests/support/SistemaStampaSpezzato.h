#pragma once

#include "AccoglienzaPrese.h"
#include "IndirizzoSistemaStampa.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <optional>

// A printing system that answers in pieces, as a scheduler on a loaded machine does: between the
// head of an answer and its body it is left waiting for a while. For the object's life this process
// (and the children it starts) reaches the system at sistema (a local socket: a SistemaStampaProva's
// address) through a relay of its own, which hands on whatever follows the end of a head a pause
// later; the rest goes through as it comes.
// Or, with Pausa::SulleDescrizioni, a print server on the network (a port of the loopback) that
// answers every question at once but takes long over each printer's description (its PPD file): the
// relay hands on each request for one a pause later, while trattieni() holds (from the start), and
// the rest as it comes. With Pausa::SullaConsegna, a system that answers every question at once but
// takes long over each job it is handed: the relay hands on each request that makes a job a pause
// later, while trattieni() holds. With Pausa::SulDocumento, a system whose link breaks as each job's
// document is handed to it: the relay holds each request that hands a document (Send-Document) for
// the pause, while trattieni() holds, then drops it with its connection; the job it was for stays in
// the queue with no document. With Pausa::SullaRisposta, a system that takes each job's document as it
// comes but answers it late, as a scheduler on a loaded machine does: the relay hands on the answer to
// each request that hands a document a pause later (its go-ahead for the document at once), while
// trattieni() holds.
// Or, made with a bandwidth, a print server on the network (a port of the loopback) reached through a
// slow link: what the program sends goes through at that many bytes a second on each connection, the
// link taking up to four seconds of it at once as its buffers do, and the system's answers come at
// once. trattieni(true) makes the link go silent from then on, nothing passing either way on any
// connection, until trattieni(false); meanwhile every new connection is closed as soon as it is made,
// as by a server that is being restarted.
class SistemaStampaSpezzato
{
public:
    enum class Pausa { TraTestaECorpo, SulleDescrizioni, SullaConsegna, SulDocumento, SullaRisposta };

    SistemaStampaSpezzato(const QByteArray &sistema, std::chrono::milliseconds pausa,
                          Pausa dove = Pausa::TraTestaECorpo);
    SistemaStampaSpezzato(const QByteArray &sistema, qint64 byteAlSecondo);
    ~SistemaStampaSpezzato();
    SistemaStampaSpezzato(const SistemaStampaSpezzato &) = delete;
    SistemaStampaSpezzato &operator=(const SistemaStampaSpezzato &) = delete;

    // False where the relay could not be set up, motivo() saying why.
    bool inAscolto() const { return m_indirizzo.has_value(); }
    QString motivo() const { return m_motivo; }
    // Whether the descriptions asked for, or the jobs, documents or answers handed, from now on are held
    // (Pausa::SulleDescrizioni, Pausa::SullaConsegna, Pausa::SulDocumento, Pausa::SullaRisposta); for a
    // slow link, whether it is silent.
    void trattieni(bool si) { m_trattieni = si; }
    // The connections a silent link has closed so far.
    int rifiutate() const { return m_rifiutate; }

private:
    void avvia();
    // The listening socket for the relay, -1 where none could be made (m_motivo saying why).
    int ascoltaSuPresa();
    int ascoltaSuPorta();
    void inoltra(int cliente) const;
    // The same through the slow link.
    void inoltraSullaLinea(int cliente, int sistema) const;
    // Whether the request piece a client sent is held for the pause before it is handed on.
    bool trattenuta(const char *dati, qsizetype quanti) const;
    // Hands on to cliente what the system wrote, a pause after each head's end; false once either
    // side is gone or the relay ends.
    bool consegna(int cliente, const char *dati, qsizetype quanti, int &inTesta, bool &pausaDovuta) const;
    // Waits the pause; false where the relay ends meanwhile.
    bool pausa() const;

    QByteArray m_sistema;
    std::chrono::milliseconds m_pausa;
    Pausa m_dove;
    // Bytes a second the link takes from the program; 0 where there is no slow link.
    qint64 m_banda = 0;
    std::atomic<bool> m_trattieni{true};
    std::atomic<int> m_rifiutate{0};
    QTemporaryDir m_cartella;
    QByteArray m_presa;
    QString m_motivo;
    // Ended first: every thread of the relay sees its end and stops.
    std::optional<AccoglienzaPrese> m_accoglienza;
    // Readable once the relay ends, kept apart: the threads look at it while the relay ends.
    int m_fine = -1;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};
