/*
 * Turns the draw archive into the statistics files in a single pass. Each draw that passes the
 * season filter goes to CalcoloStatistiche and is appended to two history buffers in memory; after
 * the last draw the seven tables are written, then the two histories. gArchivioCreato is cleared
 * at the start and set after the last successful write, so it stays false on every early return.
 */
#include "archive/CreaStatistiche.h"

#include "archive/CalcoloStatistiche.h"
#include "archive/LettoreArchivio.h"
#include "core/Avanzamento.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/RecordStorico.h"
#include "core/SalvaFile.h"
#include "core/StatisticheArchivio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

constexpr int passoAvanzamento = 100;

QString percorso(const QString &nome)
{
    return QDir(gArchivioPath).filePath(nome);
}

// Leaves motivo untouched on success and accepts a null one.
bool scrivi(const QString &nome, const QByteArray &contenuto, QString *motivo)
{
    const EsitoSalvataggio esito = salvaFileIntero(percorso(nome), contenuto);
    if (!esito && motivo)
        *motivo = esito.conMotivo(QStringLiteral("Impossibile scrivere il file <%1>.").arg(percorso(nome)));
    return esito.riuscito();
}

// Fills one history record at fixed offsets, little-endian whatever the machine. qToLittleEndian
// writes as many bytes as its value's type has, so changing a field's type would overrun the next
// field or leave a hole. The destination must have room for RecordStorico::Lunghezza bytes.
void recordStorico(const RecordEstrazione &r, char *d)
{
    const Colonna numeri = r.NumeriEstratti();
    qToLittleEndian(primaParola(numeri), d);
    qToLittleEndian(secondaParola(numeri), d + 2);
    qToLittleEndian(r.Vincita10, d + 4);
    qToLittleEndian(r.Vincita9, d + 8);
    qToLittleEndian(r.Vincita8, d + 12);
    qToLittleEndian(r.Vincita7, d + 16);
    qToLittleEndian(r.Riservato, d + 20);
    qToLittleEndian(r.Vincita9Piu, d + 24);
    qToLittleEndian(r.Vincita8Piu, d + 28);
    qToLittleEndian(r.Vincita7Piu, d + 32);
}

// Gives the failure paths one return expression that also keeps the flag down.
bool fallita()
{
    gArchivioCreato = false;
    return false;
}

bool letturaFallita(QString *motivo)
{
    const QString archivio = percorsoArchivioEstrazioni();
    if (motivo)
        *motivo = conMotivo(QStringLiteral("Impossibile leggere l'archivio estrazioni <%1>.").arg(archivio),
                            QFileInfo::exists(archivio) ? QString() : QStringLiteral("Il file non esiste."));
    return fallita();
}

} // namespace

void CancellaStatistiche()
{
    for (const QString &nome : FileStatistiche())
        QFile::remove(percorso(nome));
}

bool CreaStatistiche(const FiltroStagioni &filtro, Avanzamento &avanzamento, QString *motivo)
{
    gArchivioCreato = false;
    LettoreArchivio lettore;
    if (!lettore.apri())
        return letturaFallita(motivo);
    const int64_t n = lettore.NumeroEstrazioni();
    // The 200 extra steps stand for writing the tables: with 1000 draws the total is 1200, reading
    // ends at 1000 and the second table brings it to 1100.
    const int64_t totale = n + 200;
    avanzamento.progresso(0, totale);

    CalcoloStatistiche calcolo;
    QByteArray storico, storicoN;
    // Sized for the whole archive, an upper bound when the filter drops seasons.
    storico.reserve(qsizetype(n) * RecordStorico::Lunghezza);
    storicoN.reserve(qsizetype(n));
    RecordEstrazione r;
    int64_t letti = 0;
    while (lettore.prossima(r)) {
        // Counts the filtered-out draws too, since the total is based on all the draws in the
        // archive.
        if (++letti % passoAvanzamento == 0)
            avanzamento.progresso(letti, totale);
        if (!filtro.analizza(r.Anno))
            continue;
        // The tables and both histories take the same draws in the same order, so record k of
        // Storico.dat and byte k of StoricoN.dat belong to the same draw.
        calcolo.aggiungi(r);
        const qsizetype fine = storico.size();
        storico.resize(fine + RecordStorico::Lunghezza);
        // The address is taken after the resize, which may have moved the buffer.
        recordStorico(r, storico.data() + fine);
        storicoN.append(char(r.Estratto(RecordEstrazione::Numerone)));
    }
    // The loop also ends on a read error, so this tells it from the end of the archive. Nothing
    // has been written yet, and the existing files are still as they were.
    if (lettore.errore())
        return letturaFallita(motivo);
    avanzamento.progresso(n, totale);

    const auto tabelle = calcolo.tabelle();
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (!scrivi(tabelle[i].nome, tabelle[i].contenuto, motivo))
            return fallita();
        if (i == 1)
            avanzamento.progresso(n + 100, totale);
    }
    avanzamento.progresso(totale, totale);
    // The second history is not attempted when the first fails, so motivo keeps the reason for the
    // first failure.
    if (!scrivi(QStringLiteral("Storico.dat"), storico, motivo) ||
        !scrivi(QStringLiteral("StoricoN.dat"), storicoN, motivo))
        return fallita();
    gArchivioCreato = true;
    return true;
}

void AvvisoStatisticheNonCreate(const QString &motivo)
{
    Prompter::get().messaggio(
        conMotivo(QStringLiteral("Attenzione! Impossibile elaborare l'archivio estrazioni.\r\n"
                                 "Le funzioni di statistica e controllo storico saranno "
                                 "disabilitate!"),
                  motivo),
        Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}
