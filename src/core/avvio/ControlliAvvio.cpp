#include "core/avvio/ControlliAvvio.h"

#include "core/FileRegolare.h"
#include "core/StatisticheArchivio.h"
#include "core/avvio/RecordAggiornamenti.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QDate kGiornoZero(1899, 12, 30);

// A moment counted in minutes, on the calendar of its own time zone, so that a change of
// daylight-saving time never makes a check look due or overdue.
qint64 minutoDi(const QDate &giorno, qint64 secondiDelGiorno)
{
    return giorno.toJulianDay() * 1440 + secondiDelGiorno / 60;
}

} // namespace

QSizeF pixelFisici(QSizeF logici, double rapportoPixel)
{
    return logici * rapportoPixel;
}

bool risoluzioneSufficiente(double larghezza, double altezza)
{
    return larghezza >= 799 && altezza >= 599;
}

QString messaggioRisoluzione(double larghezza, double altezza)
{
    return QStringLiteral("ATTENZIONE!\n") + QStringLiteral("La risoluzione attuale dello schermo (") +
           QString::number(larghezza) + QStringLiteral("X") + QString::number(altezza) + QStringLiteral(")") +
           QStringLiteral(" non è sufficiente per un corretto funzionamento del programma.\n") +
           QStringLiteral("Impostare una risoluzione di almeno 800x600 pixel dal 'Pannello di Controllo' di "
                          "Windows.\n\n") +
           QStringLiteral("Continuare il caricamento del programma ?");
}

QString messaggioCartellaDati(const CartellaDatiNonScrivibile &c)
{
    const auto nome = [](const QString &cartella) {
        return QDir::toNativeSeparators(QDir::cleanPath(cartella));
    };
    QString testo =
        c.creataIn.isEmpty()
            ? QStringLiteral("Impossibile scrivere nella cartella dei dati <%1>.").arg(nome(c.cartella))
            : QStringLiteral("Impossibile creare la cartella dei dati <%1> nella cartella <%2>.")
                  .arg(nome(c.cartella), nome(c.creataIn));
    testo += QStringLiteral("\r\n\r\n%1\r\n\r\n").arg(c.motivo) +
             QStringLiteral("Finché non sarà possibile, il programma non potrà:");
    if (!c.sistemi.isEmpty())
        testo += QStringLiteral("\r\n- salvare i sistemi nella cartella <%1>;").arg(nome(c.sistemi));
    if (c.archivioIlleggibile)
        testo +=
            QStringLiteral("\r\n- usare l'archivio estrazioni, le sue statistiche e il controllo storico;");
    else if (c.archivio)
        testo += QStringLiteral("\r\n- aggiornare l'archivio estrazioni e le sue statistiche;");
    if (c.matrici)
        testo += QStringLiteral("\r\n- installare o aggiungere matrici;");
    return testo + QStringLiteral("\r\n- scaricare gli aggiornamenti.\r\n\r\n"
                                  "I sistemi si possono comunque aprire, sviluppare, stampare e salvare con "
                                  "nome in un'altra cartella.");
}

QString avvisoPiePagina(const QString &sitoEnteRegolatore, const QString &prodottoEVersione)
{
    return QStringLiteral("( 18 + ) Il gioco è vietato ai minori di 18 anni e può causare dipendenza "
                          "patologica: non esagerare ( 18 + )\r\n") +
           QStringLiteral("Consulta il sito ") + sitoEnteRegolatore +
           QStringLiteral(" per le probabilità di vincita ed ulteriori informazioni.\r\n") +
           prodottoEVersione;
}

double dataDaMomento(const QDateTime &momento)
{
    const qint64 giorni = kGiornoZero.daysTo(momento.date());
    return double(giorni) + momento.time().msecsSinceStartOfDay() / 86400000.0;
}

qint64 minutiTrascorsi(double dataPrecedente, const QDateTime &adesso)
{
    const double giorni = std::floor(dataPrecedente);
    const auto secondi = qint64(std::llround((dataPrecedente - giorni) * 86400.0));
    const qint64 minutoPrecedente = minutoDi(kGiornoZero.addDays(qint64(giorni)), secondi);
    const qint64 minutoAdesso = minutoDi(adesso.date(), adesso.time().msecsSinceStartOfDay() / 1000);
    return minutoAdesso - minutoPrecedente;
}

bool aggiornamentoDovuto(int minuti, const QString &percorsoUpdateDat, const QDateTime &adesso)
{
    RecordAggiornamenti record;
    if (!record.leggi(percorsoUpdateDat))
        return true;
    return minutiTrascorsi(record.data(1), adesso) >= minuti;
}

bool StatisticheComplete(const QString &archivioPath)
{
    const QStringList file = FileStatistiche();
    return std::all_of(file.begin(), file.end(),
                       [&](const QString &nome) { return QFileInfo::exists(archivioPath + nome); });
}

QString fileArchivio(const QString &archivioPath)
{
    return archivioPath + QStringLiteral("Estrazioni.dat");
}

bool archivioLeggibile(const QString &archivioPath)
{
    // Records of 61 bytes, one a draw.
    QFile file;
    return apriFileRegolare(file, fileArchivio(archivioPath), EstrazioniMassimeArchivio * 61) ==
           EsitoFileRegolare::Aperto;
}
