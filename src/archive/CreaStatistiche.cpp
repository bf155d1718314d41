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
#include <QtEndian>

namespace {

constexpr int passoAvanzamento = 100;

QString percorso(const QString &nome)
{
    return QDir(gArchivioPath).filePath(nome);
}

bool scrivi(const QString &nome, const QByteArray &contenuto)
{
    return salvaFileIntero(percorso(nome), contenuto).riuscito();
}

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

bool fallita()
{
    gArchivioCreato = false;
    return false;
}

} // namespace

void CancellaStatistiche()
{
    for (const QString &nome : FileStatistiche())
        QFile::remove(percorso(nome));
}

bool CreaStatistiche(const FiltroStagioni &filtro, Avanzamento &avanzamento)
{
    gArchivioCreato = false;
    LettoreArchivio lettore;
    if (!lettore.apri())
        return fallita();
    const int64_t n = lettore.NumeroEstrazioni();
    const int64_t totale = n + 200;
    avanzamento.progresso(0, totale);

    CalcoloStatistiche calcolo;
    QByteArray storico, storicoN;
    storico.reserve(qsizetype(n) * RecordStorico::Lunghezza);
    storicoN.reserve(qsizetype(n));
    RecordEstrazione r;
    int64_t letti = 0;
    while (lettore.prossima(r)) {
        if (++letti % passoAvanzamento == 0)
            avanzamento.progresso(letti, totale);
        if (!filtro.analizza(r.Anno))
            continue;
        calcolo.aggiungi(r);
        const qsizetype fine = storico.size();
        storico.resize(fine + RecordStorico::Lunghezza);
        recordStorico(r, storico.data() + fine);
        storicoN.append(char(r.Estratto(RecordEstrazione::Numerone)));
    }
    if (lettore.errore())
        return fallita();
    avanzamento.progresso(n, totale);

    const auto tabelle = calcolo.tabelle();
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        if (!scrivi(tabelle[i].nome, tabelle[i].contenuto))
            return fallita();
        if (i == 1)
            avanzamento.progresso(n + 100, totale);
    }
    avanzamento.progresso(totale, totale);
    if (!scrivi(QStringLiteral("Storico.dat"), storico) || !scrivi(QStringLiteral("StoricoN.dat"), storicoN))
        return fallita();
    gArchivioCreato = true;
    return true;
}

void AvvisoStatisticheNonCreate()
{
    Prompter::get().messaggio(QStringLiteral("Attenzione! Impossibile elaborare l'archivio estrazioni.\r\n"
                                             "Le funzioni di statistica e controllo storico saranno "
                                             "disabilitate!"),
                              Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}
