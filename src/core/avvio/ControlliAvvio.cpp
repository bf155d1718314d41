/*
 * Takes the start-up's decisions and words its warnings without opening a window: whether the
 * screen is large enough, whether an update check is due, whether the archive's files are present
 * and can be opened, and what the user loses while a folder takes no file. The functions share no
 * changing state and get clock, sizes and paths from the caller. Stored dates are days and a
 * fraction from kGiornoZero: dataDaMomento makes one, minutiTrascorsi measures from one to a
 * moment, and aggiornamentoDovuto holds that count against a limit. File names are appended
 * straight to the archive path, which must end with a separator.
 */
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

// Day 0 of the stored dates, as in OLE Automation dates: 1 January 1900 is day 2.
const QDate kGiornoZero(1899, 12, 30);

// A moment counted in minutes, on the calendar of its own time zone, so that a change of
// daylight-saving time never makes a check look due or overdue.
qint64 minutoDi(const QDate &giorno, qint64 secondiDelGiorno)
{
    // The seconds are dropped, so a difference of two results counts minute boundaries, not full
    // minutes: 10:00:59 and 10:01:00 are one apart.
    return giorno.toJulianDay() * 1440 + secondiDelGiorno / 60;
}

// For display only. The path is tidied as text, without a look at the disk, and then given the
// platform's separators: on Windows C:/dati//sistemi/ shows as C:\dati\sistemi.
QString nomeCartella(const QString &cartella)
{
    return QDir::toNativeSeparators(QDir::cleanPath(cartella));
}

// What the program cannot do while a folder cannot be written, as a line of the start's warnings.
QString senzaSistemi(const QString &cartella)
{
    return QStringLiteral("salvare i sistemi nella cartella <%1>").arg(nomeCartella(cartella));
}

// An archive that cannot be read costs its use altogether; one that can be read but not written
// costs only the updates.
QString senzaArchivio(bool illeggibile)
{
    return illeggibile
               ? QStringLiteral("usare l'archivio estrazioni, le sue statistiche e il controllo storico")
               : QStringLiteral("aggiornare l'archivio estrazioni e le sue statistiche");
}

// Like the phrases above, without bullet or closing mark, since each of the two messages adds its
// own.
const QString SenzaMatrici = QStringLiteral("installare o aggiungere matrici");
const QString NonPotra = QStringLiteral("Finché non sarà possibile, il programma non potrà:");

} // namespace

// Both sides grow by the same ratio: 1536 by 864 at 1.25 is 1920 by 1080.
QSizeF pixelFisici(QSizeF logici, double rapportoPixel)
{
    return logici * rapportoPixel;
}

// The limit is one pixel under 800 by 600, so a side that scaling leaves a little short still
// passes: 533 logical pixels at 1.5 are 799.5.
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
    // An empty creataIn means that the folder exists but takes no file. In the other case both
    // names go into one arg call: with two calls, a %1 inside the first folder's name would be
    // taken for a place to fill.
    QString testo = c.creataIn.isEmpty()
                        ? QStringLiteral("Impossibile scrivere nella cartella dei dati <%1>.")
                              .arg(nomeCartella(c.cartella))
                        : QStringLiteral("Impossibile creare la cartella dei dati <%1> nella cartella <%2>.")
                              .arg(nomeCartella(c.cartella), nomeCartella(c.creataIn));
    testo += QStringLiteral("\r\n\r\n%1\r\n\r\n").arg(c.motivo) + NonPotra;
    if (!c.sistemi.isEmpty())
        testo += QStringLiteral("\r\n- %1;").arg(senzaSistemi(c.sistemi));
    // Either flag brings the line in, so an unreadable archive is reported even if archivio is not
    // set; senzaArchivio then chooses the wider wording.
    if (c.archivio || c.archivioIlleggibile)
        testo += QStringLiteral("\r\n- %1;").arg(senzaArchivio(c.archivioIlleggibile));
    if (c.matrici)
        testo += QStringLiteral("\r\n- %1;").arg(SenzaMatrici);
    // This item does not depend on any flag, so the list opened by NonPotra has at least one line,
    // and it closes with a full stop what the others continue with a semicolon.
    return testo + QStringLiteral("\r\n- scaricare gli aggiornamenti.\r\n\r\n"
                                  "I sistemi si possono comunque aprire, sviluppare, stampare e salvare con "
                                  "nome in un'altra cartella.");
}

// One pass sorts the folders into missing ones and ones that refuse writes, and gathers the
// consequences of both. Up to three paragraphs follow, each present only if it has something to
// list; no folders give an empty text.
QString messaggioCartelleScelte(const std::vector<CartellaSceltaNonScrivibile> &cartelle)
{
    QStringList mancanti, motivi, conseguenze;
    for (const CartellaSceltaNonScrivibile &c : cartelle) {
        QString campo, uso;
        // There is no default label, so a new value of Uso needs a case here, or its folder would
        // be listed without a field name. The common folder adds no consequence: alone, it yields
        // a message without the list of what the program cannot do.
        switch (c.uso) {
        case CartellaSceltaNonScrivibile::Sistemi:
            campo = QStringLiteral("Percorso sistemi");
            uso = QStringLiteral("la cartella dei sistemi");
            conseguenze << senzaSistemi(c.cartella);
            break;
        case CartellaSceltaNonScrivibile::Colonne:
            campo = QStringLiteral("Percorso colonne");
            uso = QStringLiteral("la cartella dei file colonne");
            conseguenze
                << QStringLiteral("salvare le colonne nella cartella <%1>").arg(nomeCartella(c.cartella));
            break;
        case CartellaSceltaNonScrivibile::Comune:
            campo = QStringLiteral("Percorso comune");
            uso = QStringLiteral("la cartella comune del programma");
            break;
        case CartellaSceltaNonScrivibile::Archivio:
            campo = QStringLiteral("Percorso archivi");
            uso = QStringLiteral("la cartella dell'archivio estrazioni e delle sue statistiche");
            conseguenze << senzaArchivio(c.archivioIlleggibile);
            break;
        case CartellaSceltaNonScrivibile::Matrici:
            campo = QStringLiteral("Percorso matrici");
            uso = QStringLiteral("la cartella delle matrici");
            conseguenze << SenzaMatrici;
            break;
        }
        const QString nome = QStringLiteral("%1 <%2>: ").arg(campo, nomeCartella(c.cartella));
        // A missing folder is followed by what it is for, one that is there by its reason. The
        // reason comes after a colon, so its first letter is made small; an empty one stays empty.
        if (c.mancante)
            mancanti << nome + uso;
        else
            motivi << nome + c.motivo.left(1).toLower() + c.motivo.mid(1);
    }
    QStringList parti;
    const bool unaMancante = mancanti.size() == 1;
    if (!mancanti.isEmpty())
        parti << (unaMancante ? QStringLiteral("Manca la cartella scelta in Configurazione > Percorsi:")
                              : QStringLiteral("Mancano le cartelle scelte in Configurazione > Percorsi:")) +
                     QStringLiteral("\r\n\r\n") + mancanti.join(QStringLiteral(";\r\n")) +
                     QStringLiteral(".\r\n\r\n") +
                     (unaMancante
                          ? QStringLiteral("Forse si trova su un disco non collegato o non montato. Il "
                                           "programma non la crea e non vi scrive nulla: resta scelta, "
                                           "per quando ci sarà di nuovo.")
                          : QStringLiteral("Forse si trovano su un disco non collegato o non montato. "
                                           "Il programma non le crea e non vi scrive nulla: restano "
                                           "scelte, per quando ci saranno di nuovo."));
    if (!motivi.isEmpty())
        parti << (motivi.size() == 1
                      ? QStringLiteral(
                            "Impossibile scrivere nella cartella scelta in Configurazione > Percorsi.")
                      : QStringLiteral(
                            "Impossibile scrivere nelle cartelle scelte in Configurazione > Percorsi.")) +
                     QStringLiteral("\r\n\r\n") + motivi.join(QStringLiteral("\r\n"));
    if (!conseguenze.isEmpty()) {
        // One folder that is there and refuses writes is enough for the general opening, because
        // the wording about missing folders would be untrue of it. Only when all are missing does
        // their number choose between singular and plural.
        const QString finche = !motivi.isEmpty() ? NonPotra
                               : unaMancante     ? QStringLiteral("Finché manca, il programma non potrà:")
                                             : QStringLiteral("Finché mancano, il programma non potrà:");
        parti << finche + QStringLiteral("\r\n- ") + conseguenze.join(QStringLiteral(";\r\n- ")) + u'.';
    }
    return parti.join(QStringLiteral("\r\n\r\n"));
}

// The site is set in the middle of a sentence, so it should come without a full stop. The last
// line has no line break after it.
QString avvisoPiePagina(const QString &sitoEnteRegolatore, const QString &prodottoEVersione)
{
    return QStringLiteral("( 18 + ) Il gioco è vietato ai minori di 18 anni e può causare dipendenza "
                          "patologica: non esagerare ( 18 + )\r\n") +
           QStringLiteral("Consulta il sito ") + sitoEnteRegolatore +
           QStringLiteral(" per le probabilità di vincita ed ulteriori informazioni.\r\n") +
           prodottoEVersione;
}

// Date and time are read on the moment's own calendar, with no change to UTC: noon of 1 January
// 1900 is 2.5. Before day 0 the fraction still counts forward, so 18:00 of 29 December 1899 is -1
// + 0.75 = -0.25.
double dataDaMomento(const QDateTime &momento)
{
    const qint64 giorni = kGiornoZero.daysTo(momento.date());
    return double(giorni) + momento.time().msecsSinceStartOfDay() / 86400000.0;
}

qint64 minutiTrascorsi(double dataPrecedente, const QDateTime &adesso)
{
    // Rounding down, not towards zero, matches dataDaMomento for dates before day 0: -0.25 splits
    // into day -1 and 0.75 of it.
    const double giorni = std::floor(dataPrecedente);
    // Rounded because a fraction of a day is rarely exact: 10:01:00 may come back as 36059.9999
    // seconds and, if cut, fall into the minute before. A result of 86400 is harmless, as minutoDi
    // makes it the first minute of the next day.
    const auto secondi = qint64(std::llround((dataPrecedente - giorni) * 86400.0));
    const qint64 minutoPrecedente = minutoDi(kGiornoZero.addDays(qint64(giorni)), secondi);
    const qint64 minutoAdesso = minutoDi(adesso.date(), adesso.time().msecsSinceStartOfDay() / 1000);
    // Negative when the stored date lies after adesso.
    return minutoAdesso - minutoPrecedente;
}

bool aggiornamentoDovuto(int minuti, const QString &percorsoUpdateDat, const QDateTime &adesso)
{
    RecordAggiornamenti record;
    if (!record.leggi(percorsoUpdateDat))
        return true;
    // With a limit of 60 and a check at 10:00:50, the next is due from 11:00:00, since 60
    // boundaries have passed by then, though not yet a full hour.
    return minutiTrascorsi(record.data(1), adesso) >= minuti;
}

// Stops at the first name that is missing. Only existence is tested: an empty file counts as
// present.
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

// Opens the file just to learn whether it can be, and looks at no record; the QFile closes it on
// return. Any outcome other than Aperto, a missing file included, counts as not readable.
bool archivioLeggibile(const QString &archivioPath)
{
    // Records of 61 bytes, one a draw.
    QFile file;
    return apriFileRegolare(file, fileArchivio(archivioPath), EstrazioniMassimeArchivio * 61) ==
           EsitoFileRegolare::Aperto;
}
