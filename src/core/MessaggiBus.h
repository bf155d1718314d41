#pragma once

#include <QByteArray>
#include <QList>

// The few D-Bus messages the program writes itself, in the bus's wire format (little-endian), and
// what it reads of the messages a bus sends back, from its stream.
namespace MessaggiBus {

enum Tipo { Chiamata = 1, Risposta = 2, Errore = 3, Segnale = 4 };

// A message read from a bus: its kind, the serial of the call it answers (0 where it answers none),
// and its body.
struct Messaggio
{
    Tipo tipo = Chiamata;
    quint32 rispostaA = 0;
    QByteArray firma;
    QByteArray corpo;
    bool piccolo = true;
};

// Appends to corpo a string, or a number of 32 bits, as a message's body holds them.
void aggiungiStringa(QByteArray &corpo, const QByteArray &testo);
void aggiungiNumero(QByteArray &corpo, quint32 numero);

// A method call numbered seriale to membro of interfaccia on the object percorso of destinazione,
// with a body of the given signature; senzaAvvio where the bus is not to start the destination.
QByteArray chiamata(quint32 seriale, const QByteArray &destinazione, const QByteArray &percorso,
                    const QByteArray &interfaccia, const QByteArray &membro, const QByteArray &firma = {},
                    const QByteArray &corpo = {}, bool senzaAvvio = false);
// Hello, numbered seriale: every client's first message to its bus.
QByteArray saluto(quint32 seriale);

// Takes the whole messages at the start of flusso and gives them.
QList<Messaggio> estrai(QByteArray &flusso);
// The string a message's body holds first (an answer of signature "s"); empty where it holds none.
QByteArray primaStringa(const Messaggio &messaggio);

} // namespace MessaggiBus
