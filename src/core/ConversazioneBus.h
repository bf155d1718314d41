#pragma once

#include "core/MessaggiBus.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QList>

// The start of a conversation with a D-Bus bus, held by the program itself within a deadline: a bus
// whose daemon is stopped takes the connection and answers nothing, and one may answer the first line
// only, where a bus library's wait has no end at all.
namespace ConversazioneBus {

enum class Esito {
    Assente,         // nobody at the address, or the bus closed the connection
    Risponde,        // it answered the start of the conversation, and Hello
    NonRisponde,     // it took the connection and did not answer within the bound
    NonVerificabile, // an address, or a way to authenticate, the program does not hold itself: left to
                     // the libraries
};

struct Risultato
{
    Esito esito = Esito::Assente;
    // The answers (or errors) to the questions asked after Hello, as they came within the bound.
    QList<MessaggiBus::Messaggio> risposte;
};

// Holds with the bus at indirizzo (a D-Bus address, or a list of them) the conversation every client
// starts (a null byte, the authentication by the user's own id, then Hello, numbered 1), asks domande
// after it (calls numbered from 2 on, `quante` of them) and waits until scadenza for the answers to
// Hello and to each.
Risultato conversa(const QByteArray &indirizzo, const QDeadlineTimer &scadenza,
                   const QByteArray &domande = {}, int quante = 0);

} // namespace ConversazioneBus
