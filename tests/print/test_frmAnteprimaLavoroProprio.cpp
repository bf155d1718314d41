#include "StampaDallAnteprima.h"
#include "support/LimiteAttesa.h"
#include "support/LimiteDomandeStampa.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// A print to a printer is the program's own job, known by the number the printing system gave it:
// another program's job on the same queue is left alone, and a system that stops answering while the
// job is handed over neither holds the window nor goes untold.

namespace {

using namespace std::chrono_literals;

const QString CodaDellaStampa = QStringLiteral("Ufficio");
const QString TitoloDellaStampa = QStringLiteral("Colonne del sistema - Prova");
const QString NonStampatoSullaStampante =
    QStringLiteral("Impossibile stampare il documento sulla stampante scelta.");

// The print's progress window, where it is there.
QProgressDialog *finestraAvanzamento()
{
    for (QWidget *w : QApplication::allWidgets())
        if (auto *d = qobject_cast<QProgressDialog *>(w); d && d->objectName() == u"frmAvanzamentoStampa")
            return d;
    return nullptr;
}

QList<SistemaStampaProva::Lavoro> lavoriDellaStampa(const SistemaStampaProva &cups)
{
    QList<SistemaStampaProva::Lavoro> suoi = cups.lavori(CodaDellaStampa);
    suoi.removeIf([](const SistemaStampaProva::Lavoro &l) { return l.titolo != TitoloDellaStampa; });
    return suoi;
}

} // namespace

// Another program of the same user makes a job on the same queue while the print's pages are drawn,
// and has not handed its document yet: the print neither takes that job for its own nor cancels it, and
// the print that went is not told as failed.
TEST(frmAnteprimaLavoroProprio, AnotherJobMadeOnTheQueueWhileThePagesAreDrawnIsLeftAlone)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(CodaDellaStampa, true));
    Stampa s(CodaDellaStampa, 15 * 600);
    int altro = 0;
    QTimer durante;
    // The progress window is there once the pages are being drawn.
    QObject::connect(&durante, &QTimer::timeout, [&] {
        if (altro == 0 && finestraAvanzamento()) {
            altro = cups.accodaSenzaDocumento(CodaDellaStampa, QStringLiteral("Altro programma"));
            durante.stop();
        }
    });
    s.esegui([&](QWidget &) { durante.start(1); });
    ASSERT_GT(altro, 0) << "no job made while the pages were drawn";
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    const auto lavori = cups.lavori(CodaDellaStampa);
    const auto suo = std::find_if(lavori.begin(), lavori.end(),
                                  [altro](const SistemaStampaProva::Lavoro &l) { return l.id == altro; });
    ASSERT_NE(suo, lavori.end());
    EXPECT_LT(suo->stato, SistemaStampaProva::Annullato) << "the other program's job was cancelled";
    EXPECT_EQ(lavoriDellaStampa(cups).size(), 1);
    // The other program gives its job up; the print's prints whole.
    ASSERT_EQ(cupsCancelJob2(CUPS_HTTP_DEFAULT, CodaDellaStampa.toUtf8().constData(), altro, 0),
              IPP_STATUS_OK);
    ASSERT_TRUE(cups.attendiStampati(CodaDellaStampa));
    const auto stampati = lavoriDellaStampa(cups);
    ASSERT_EQ(stampati.size(), 1);
    EXPECT_EQ(stampati[0].stato, SistemaStampaProva::Completato);
    EXPECT_EQ(paginePdf(cups.documento(CodaDellaStampa)), s.pagineAnteprima);
}

// The printing system falls silent as a report of several hundred pages is handed over: its link, of
// 100 kB/s, holds everything from a moment when part of the document has gone through (answers held,
// every new connection closed at once, as by a server that is being restarted), or its scheduler stops
// (SIGSTOP) as the hand-over begins. The preview's events go on all the while; the user is told once the
// program's bound has passed since the system was last heard of, naming the printer, and not a bound
// later; the job is cancelled by its number once the system goes on, the cancel asked again until then.
TEST(frmAnteprimaLavoroProprio, ASystemSilentInTheHandOverIsToldAtTheBoundAndTheWindowAnswers)
{
    for (const bool risposteTrattenute : {true, false}) {
        SCOPED_TRACE(risposteTrattenute ? "answers held" : "scheduler stopped");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(CodaDellaStampa, true));
        std::optional<SistemaStampaSpezzato> linea;
        if (risposteTrattenute) {
            linea.emplace(cups.indirizzo(), 100'000);
            ASSERT_TRUE(linea->inAscolto()) << linea->motivo().toStdString();
            ASSERT_TRUE(cups.attendiRisposta());
        }
        // The program's own bound, which a system that is only slow never meets.
        const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
        Stampa s(CodaDellaStampa, 15 * 1700);
        bool inConsegna = false, fermato = false;
        int ultimoValore = -1;
        QElapsedTimer dalSilenzio, battito;
        qint64 detto = -1, pausaMassima = 0;
        s.prompter.prompter.allaDomanda([&](const PrompterScriptato::Domanda &) {
            if (detto < 0 && dalSilenzio.isValid())
                detto = dalSilenzio.elapsed();
        });
        QTimer vista;
        QObject::connect(&vista, &QTimer::timeout, [&] {
            if (dalSilenzio.isValid()) {
                pausaMassima = std::max(pausaMassima, battito.restart());
                return;
            }
            const QProgressDialog *d = finestraAvanzamento();
            if (!d)
                return;
            // The hand-over shows its progress from none again, once the pages are drawn: what the system
            // has taken of the document.
            inConsegna = inConsegna || d->value() < ultimoValore;
            ultimoValore = d->value();
            if (risposteTrattenute && inConsegna && d->value() >= d->maximum() * 6 / 10) {
                linea->trattieni(true);
                fermato = true;
            } else if (!risposteTrattenute && !fermato && d->value() >= d->maximum() * 95 / 100) {
                // As the last pages are drawn: the hand-over meets the scheduler stopped.
                ASSERT_TRUE(cups.blocca());
                fermato = true;
                return;
            }
            // The system has been silent since then, or since the hand-over began.
            if (fermato && inConsegna) {
                dalSilenzio.start();
                battito.start();
            }
        });
        s.esegui([&](QWidget &) { vista.start(5); });
        vista.stop();
        ASSERT_TRUE(dalSilenzio.isValid()) << "the print ended before the system fell silent";
        // The system goes on once the program has found it gone as it cancels the job.
        if (risposteTrattenute) {
            const int rifiutate = linea->rifiutate();
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return linea->rifiutate() > rifiutate; }, int(LimiteAttesa.count())))
                << "the job was never cancelled";
            linea->trattieni(false);
        } else {
            ASSERT_TRUE(cups.ripartiDaBlocco());
        }
        const QStringList messaggi = s.prompter.prompter.testiMessaggi();
        ASSERT_EQ(messaggi.size(), 1) << messaggi.join(u'|').toStdString();
        EXPECT_TRUE(messaggi[0].startsWith(NonStampatoSullaStampante +
                                           QStringLiteral("\r\n\r\nIl sistema di stampa non risponde: la "
                                                          "stampa per la stampante <Ufficio> non è stata "
                                                          "consegnata.")))
            << messaggi[0].toStdString();
        EXPECT_TRUE(alLimiteStretto(detto));
        EXPECT_LT(pausaMassima, 1000) << "the window held its events";
        // The job, which the system has made, is the program's: cancelled by its number.
        EXPECT_TRUE(cups.attendiAnnullati(CodaDellaStampa, TitoloDellaStampa))
            << "a job of the print's is left in the queue";
        EXPECT_FALSE(QFile::exists(cups.documento(CodaDellaStampa)));
    }
}
