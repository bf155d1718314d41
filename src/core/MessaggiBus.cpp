/*
 * Builds D-Bus method calls byte by byte and cuts a received byte stream back into messages. On
 * the way out, chiamata gathers the header fields in a buffer of their own, then writes the fixed
 * 16-byte head, the fields, padding to 8 and the body. On the way in, estrai undoes the same
 * layout and leaves an incomplete message in the stream for a later call. Writing is little-endian
 * throughout, while reading follows the byte order each message declares.
 */
#include "core/MessaggiBus.h"

#include <QtEndian>

namespace MessaggiBus {

namespace {

// Pads relative to the start of dati, so a separately built buffer must later land on a multiple
// of 8: the fields do at byte 16, the body after its own padding.
void allinea(QByteArray &dati, int passo)
{
    while (dati.size() % passo != 0)
        dati += '\0';
}

// A header field: its code, its one-letter signature, and its value, each aligned as the bus reads it.
void campo(QByteArray &campi, char codice, char tipo, const QByteArray &valore)
{
    // A path of 21 bytes makes a field of 4 + 4 + 21 + 1 = 30 bytes, so the next field starts
    // after 2 zeros, at 32.
    allinea(campi, 8);
    campi += codice;
    campi += '\1';
    campi += tipo;
    campi += '\0';
    if (tipo == 'g') {
        // A signature's length takes one byte, a string's four.
        campi += char(valore.size());
        campi += valore + '\0';
    } else {
        aggiungiStringa(campi, valore);
    }
}

quint32 numero(const QByteArray &dati, qsizetype dove, bool piccolo)
{
    const auto *byte = reinterpret_cast<const uchar *>(dati.constData() + dove);
    return piccolo ? qFromLittleEndian<quint32>(byte) : qFromBigEndian<quint32>(byte);
}

qsizetype allineato(qsizetype dove, qsizetype passo)
{
    return (dove + passo - 1) / passo * passo;
}

// Reads the header fields of messaggio (the whole message, its fields from byte 16 to fine) that the
// program uses: the serial answered and the body's signature. Stops at a field of a kind it does not
// know, which comes after those in every bus's messages.
void leggiCampi(const QByteArray &messaggio, qsizetype fine, Messaggio &letto)
{
    qsizetype dove = 16;
    // The last field has no padding after it, so the loop ends once no further 4-byte field head
    // fits before fine.
    while (allineato(dove, 8) + 4 <= fine) {
        dove = allineato(dove, 8);
        const char codice = messaggio.at(dove);
        const qsizetype lunghezzaFirma = uchar(messaggio.at(dove + 1));
        if (lunghezzaFirma != 1)
            return;
        const char tipo = messaggio.at(dove + 2);
        dove += 4;
        if (tipo == 'g') {
            const qsizetype lunghezza = uchar(messaggio.at(dove));
            if (dove + 1 + lunghezza >= fine)
                return;
            if (codice == 8)
                letto.firma = messaggio.mid(dove + 1, lunghezza);
            dove += 2 + lunghezza;
        } else if (tipo == 'u') {
            dove = allineato(dove, 4);
            if (dove + 4 > fine)
                return;
            if (codice == 5)
                letto.rispostaA = numero(messaggio, dove, letto.piccolo);
            dove += 4;
        } else if (tipo == 's' || tipo == 'o') {
            dove = allineato(dove, 4);
            if (dove + 4 > fine)
                return;
            // Skipped unread: the 4 length bytes, the text, and the final zero that the length
            // does not count.
            dove += 4 + qsizetype(numero(messaggio, dove, letto.piccolo)) + 1;
        } else {
            return;
        }
    }
}

} // namespace

void aggiungiNumero(QByteArray &corpo, quint32 valore)
{
    allinea(corpo, 4);
    const quint32 scritto = qToLittleEndian(valore);
    corpo.append(reinterpret_cast<const char *>(&scritto), sizeof scritto);
}

void aggiungiStringa(QByteArray &corpo, const QByteArray &testo)
{
    aggiungiNumero(corpo, quint32(testo.size()));
    corpo += testo + '\0';
}

QByteArray chiamata(quint32 seriale, const QByteArray &destinazione, const QByteArray &percorso,
                    const QByteArray &interfaccia, const QByteArray &membro, const QByteArray &firma,
                    const QByteArray &corpo, bool senzaAvvio)
{
    QByteArray campi;
    campo(campi, 1, 'o', percorso);
    campo(campi, 6, 's', destinazione);
    campo(campi, 2, 's', interfaccia);
    campo(campi, 3, 's', membro);
    if (!firma.isEmpty())
        campo(campi, 8, 'g', firma);
    constexpr char nessunAvvio = 0x2;
    QByteArray messaggio("l\1", 2);
    messaggio += senzaAvvio ? nessunAvvio : '\0';
    messaggio += '\1';
    aggiungiNumero(messaggio, quint32(corpo.size()));
    aggiungiNumero(messaggio, seriale);
    // Taken before the padding below, which the bus does not count as part of the fields.
    aggiungiNumero(messaggio, quint32(campi.size()));
    messaggio += campi;
    allinea(messaggio, 8);
    return messaggio + corpo;
}

QByteArray saluto(quint32 seriale)
{
    const QByteArray bus("org.freedesktop.DBus");
    return chiamata(seriale, bus, "/org/freedesktop/DBus", bus, "Hello");
}

QList<Messaggio> estrai(QByteArray &flusso)
{
    QList<Messaggio> messaggi;
    constexpr qsizetype intestazione = 16;
    while (flusso.size() >= intestazione) {
        Messaggio letto;
        letto.piccolo = flusso.at(0) == 'l';
        // 64 bits, so that adding two 32-bit lengths from the stream cannot wrap.
        const qint64 campi = numero(flusso, 12, letto.piccolo);
        const qint64 corpo = allineato(intestazione + campi, 8);
        const qint64 lunghezza = corpo + numero(flusso, 4, letto.piccolo);
        if (flusso.size() < lunghezza)
            break;
        letto.tipo = Tipo(flusso.at(1));
        // Needs letto.piccolo already set, since it decodes its numbers by it.
        leggiCampi(flusso, qsizetype(intestazione + campi), letto);
        letto.corpo = flusso.mid(qsizetype(corpo), qsizetype(lunghezza - corpo));
        messaggi << letto;
        flusso.remove(0, qsizetype(lunghezza));
    }
    return messaggi;
}

QByteArray primaStringa(const Messaggio &messaggio)
{
    if (!messaggio.firma.startsWith('s') || messaggio.corpo.size() < 4)
        return {};
    const qsizetype lunghezza = numero(messaggio.corpo, 0, messaggio.piccolo);
    // Besides the text the body holds 4 length bytes and a final zero, hence 5: a body of 9 bytes
    // can hold at most 4 characters.
    if (lunghezza > messaggio.corpo.size() - 5)
        return {};
    return messaggio.corpo.mid(4, lunghezza);
}

} // namespace MessaggiBus
