#include "AnteprimaProva.h"
#include "ProfiliProva.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "print/document/VPCostanti.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

// "I ritardatari" printed from its preview on A5, either way round, to a printer that cannot print
// near the paper's edges: the job holds every row of the report, no word on another, and nothing
// where the printer does not print.

namespace {

const QString Ufficio = QStringLiteral("Ufficio");
const SistemaStampaProva::Carta A5{"A5", "A5", 420, 595};

// The archive's statistics as the report reads them: number n (pair k) the n-th (k-th) record, its
// delay 100 less the record, so that the report lists them in order.
void statistiche(const QTemporaryDir &cartella)
{
    for (const auto &[nome, righe] : {std::pair{"Ambate.dat", 20}, std::pair{"Ambi.dat", 190}}) {
        QByteArray dati;
        for (int r = 1; r <= righe; ++r) {
            // Delay, longest delay, frequency, cycle.
            uchar record[16];
            qToLittleEndian<qint32>(200 - r, record);
            qToLittleEndian<qint32>(300, record + 4);
            qToLittleEndian<qint32>(10, record + 8);
            qToLittleEndian<float>(4, record + 12);
            dati.append(reinterpret_cast<const char *>(record), 16);
        }
        QFile f(cartella.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(dati), dati.size());
    }
}

} // namespace

TEST(frmAnteprimaAreaStampabile, IRitardatariPrintsReadableWithinWhatThePrinterPrints)
{
    QTemporaryDir archivio;
    gArchivioPath = archivio.path() + QLatin1Char('/');
    statistiche(archivio);
    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "A5 landscape" : "A5");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConCarte(Ufficio, {SistemaStampaProva::A4, A5}, true));
        profiloPredefinito(1);
        gImpostazioniVP[1].Device = Ufficio;
        gImpostazioniVP[1].PaperSize = QPageSize::A5;
        gImpostazioniVP[1].Orientation = orizzontale ? VP::Orizzontale : VP::Verticale;
        CasaProvvisoria casa;
        PrompterScriptatoInstallato prompter;
        frmAnteprima f;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([](QWidget *w) { premiInvioSulDialogo(*w); });
            premiStampa(f);
        });
        f.RunMeProspettoTabelleAnalisiIRitardatari();
        EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        ASSERT_EQ(cups.lavori(Ufficio).size(), 1);

        // The printer's edges as its driver gives them on the page: a quarter of an inch at the
        // paper's sides, half an inch at its top and bottom, which a landscape page has at its sides.
        const double lati = orizzontale ? 36 : 18, altoBasso = orizzontale ? 18 : 36;
        const QList<PaginaPdf> pagine = disposizionePdf(cups.documento(Ufficio));
        ASSERT_FALSE(pagine.isEmpty());
        QStringList parole;
        for (qsizetype n = 0; n < pagine.size(); ++n) {
            const PaginaPdf &p = pagine[n];
            EXPECT_NEAR(p.formato.width(), orizzontale ? 595 : 420, 0.6);
            const QRectF stampabile(lati, altoBasso, p.formato.width() - 2 * lati,
                                    p.formato.height() - 2 * altoBasso);
            for (qsizetype i = 0; i < p.parole.size(); ++i) {
                const PaginaPdf::Parola &a = p.parole[i];
                parole.append(a.testo);
                EXPECT_TRUE(stampabile.contains(a.riquadro))
                    << "page " << n + 1 << ": \"" << a.testo.toStdString() << "\" at " << a.riquadro.x()
                    << "," << a.riquadro.y() << " where the printer does not print";
                for (qsizetype j = i + 1; j < p.parole.size(); ++j) {
                    const QRectF comune = a.riquadro.intersected(p.parole[j].riquadro);
                    EXPECT_FALSE(comune.width() > 0.5 && comune.height() > 0.5)
                        << "page " << n + 1 << ": \"" << a.testo.toStdString() << "\" is printed on \""
                        << p.parole[j].testo.toStdString() << "\"";
                }
            }
        }
        // Every number with its delay, and the first twenty pairs with theirs.
        for (int r = 1; r <= 20; ++r) {
            EXPECT_TRUE(parole.contains(QString::number(r))) << r;
            EXPECT_TRUE(parole.contains(QStringLiteral("(%1)").arg(200 - r))) << r;
        }
        for (const char *ambo : {"1-2", "1-3", "1-20", "2-3"})
            EXPECT_TRUE(parole.contains(QLatin1String(ambo))) << ambo;
        EXPECT_TRUE(parole.contains(QStringLiteral("NUMERI")) && parole.contains(QStringLiteral("AMBI")));
    }
}

// A report that reaches the paper's very edge cannot be laid out within what the printer prints: that
// is told before anything prints, with the question whether to print it all the same. No prints
// nothing, Sì prints it as the preview shows it; the preview keeps its pages either way.
TEST(frmAnteprimaAreaStampabile, AReportPastWhatThePrinterPrintsIsToldAndAskedBeforePrinting)
{
    registraCostruttoreReport(CostruttoreReport::ProspettoSistema, [](DatiAnteprima &a, bool) {
        a.vp.Text(QStringLiteral("Prospetto"));
        a.vp.DrawRectangle(0, 0, a.vp.PageWidth(), 500);
    });
    const QString domanda =
        QStringLiteral("La stampante <Ufficio> non stampa così vicino ai bordi del foglio: "
                       "parte del documento cadrebbe dove non stampa e andrebbe persa."
                       "\r\n\r\nStamparlo comunque?");
    for (const bool stampa : {false, true}) {
        SCOPED_TRACE(stampa ? "Sì" : "No");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
        profiloPredefinito(1);
        gImpostazioniVP[1].Device = Ufficio;
        CasaProvvisoria casa;
        PrompterScriptatoInstallato prompter;
        prompter.prompter.rispondiMessaggio(stampa ? Prompter::Si : Prompter::No);
        clsSistema sistema;
        sistema.setNomeSistema(QStringLiteral("Prova"));
        frmAnteprima f;
        int pagine = 0;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([](QWidget *w) { premiInvioSulDialogo(*w); });
            premiStampa(f);
            pagine = f.dati().vp.PageCount();
        });
        f.RunMeProspetto(sistema, 1);
        EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList{domanda});
        EXPECT_EQ(pagine, 1);
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        ASSERT_EQ(cups.lavori(Ufficio).size(), qsizetype(stampa ? 1 : 0));
        if (stampa) {
            EXPECT_TRUE(testoPdf(cups.documento(Ufficio)).contains(QStringLiteral("Prospetto")));
        }
    }
    registraCostruttoreReport(CostruttoreReport::ProspettoSistema, nullptr);
}
