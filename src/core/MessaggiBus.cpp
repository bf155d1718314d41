#include "core/MessaggiBus.h"

#include <QtEndian>

namespace MessaggiBus {

namespace {

void allinea(QByteArray &dati, int passo)
{
    while (dati.size() % passo != 0)
        dati += '\0';
}

// A header field: its code, its one-letter signature, and its value, each aligned as the bus reads it.
void campo(QByteArray &campi, char codice, char tipo, const QByteArray &valore)
{
    allinea(campi, 8);
    campi += codice;
    campi += '\1';
    campi += tipo;
    campi += '\0';
    if (tipo == 'g') {
        campi += char(valore.size());
        campi += valore + '\0';
    } else {
        aggiungiStringa(campi, valore);
    }
}

quint32 numero(const QByteArray &dati, int dove, bool piccolo)
{
    const auto *byte = reinterpret_cast<const uchar *>(dati.constData() + dove);
    return piccolo ? qFromLittleEndian<quint32>(byte) : qFromBigEndian<quint32>(byte);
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

QList<Tipo> estrai(QByteArray &flusso)
{
    QList<Tipo> tipi;
    constexpr int intestazione = 16;
    while (flusso.size() >= intestazione) {
        const bool piccolo = flusso.at(0) == 'l';
        const qint64 campi = numero(flusso, 12, piccolo);
        const qint64 lunghezza = (intestazione + campi + 7) / 8 * 8 + numero(flusso, 4, piccolo);
        if (flusso.size() < lunghezza)
            break;
        tipi << Tipo(flusso.at(1));
        flusso.remove(0, qsizetype(lunghezza));
    }
    return tipi;
}

} // namespace MessaggiBus
