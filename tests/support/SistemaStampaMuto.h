#pragma once

#include "IndirizzoSistemaStampa.h"
#include "LimiteDomandeStampa.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <optional>
#include <vector>

// Where this process (and the children it starts) looks for its printing system, for the object's
// life: something that takes every connection and never answers, as a scheduler that hangs or a
// print server that stopped answering does. On a local socket, or on a port of the loopback; or a
// local socket whose queue of connections is already full, as that of a scheduler that stopped
// taking them, where every connection fails at once. Meanwhile the program asks within its own bound.
// Or nobody there at all, which the program is told at once: the socket file a scheduler that crashed
// left behind, with nobody listening on it, or a port of the loopback that refuses the connection.
class SistemaStampaMuto
{
public:
    enum class Dove { Presa, Porta, PresaPiena, PresaAbbandonata, PortaRifiutata };

    explicit SistemaStampaMuto(Dove dove = Dove::Presa);
    ~SistemaStampaMuto();
    SistemaStampaMuto(const SistemaStampaMuto &) = delete;
    SistemaStampaMuto &operator=(const SistemaStampaMuto &) = delete;

    // False where it could not be set up, motivo() saying why.
    bool inAscolto() const { return m_indirizzo.has_value(); }
    QString motivo() const { return m_motivo; }
    // The address as the process is told it (CUPS_SERVER).
    QByteArray indirizzo() const { return m_percorso; }
    // Whether a connection waits in its queue: somebody has asked.
    bool chiamato() const;
    // Whether somebody connected and has closed every connection since: the connections waiting
    // are taken, only to see their end, and never answered.
    bool connessioniChiuse();

private:
    bool ascoltaSuPresa(int coda);
    // A port of the loopback, held by the test: listened on, or refusing every connection.
    bool ascoltaSuPorta(bool ascolta = true);
    bool riempiCoda();
    bool chiudi();

    LimiteDomandeStampa m_limite{VPInterrogazioneStampa::Limite};
    QTemporaryDir m_cartella;
    int m_presa = -1;
    // The connections that fill the queue, never taken.
    std::vector<int> m_inCoda;
    // The connections taken to see them closed.
    std::vector<int> m_prese;
    QByteArray m_percorso;
    QString m_motivo;
    std::optional<IndirizzoSistemaStampa> m_indirizzo;
};
