#include "AnteprimaProva.h"
#include "ProfiliProva.h"
#include "StampaDallAnteprima.h"
#include "support/SceltaNellElenco.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "print/document/VPCostanti.h"
#include "print/document/VPDisegno.h"
#include "print/document/VPSceltaStampa.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

// "I ritardatari" printed from its preview on A5, either way round, to a printer that cannot print as
// near the paper's edges as the report's own margins and footer reach, nearer its top and bottom than
// its sides: the job holds every row of the report, no word on another, and nothing where the printer
// does not print.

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
        ASSERT_TRUE(cups.aggiungiCodaConCarte(Ufficio, {SistemaStampaProva::A4, A5}, true, {90, 60}));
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

        // The printer's edges as its driver gives them on the page: an inch and a quarter at the paper's
        // sides, 60 points at its top and bottom, which a landscape page has at its sides.
        const double lati = orizzontale ? 60 : 90, altoBasso = orizzontale ? 90 : 60;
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

namespace {

const QString Largo = QStringLiteral("Largo");
// A printer that cannot print within an inch and a quarter of the paper's sides and 60 points of its
// top and bottom: wider than the report's own margins, so that the report is laid out within them.
const SistemaStampaProva::Margini BordiLarghi{90, 60};

// Types pages in the print dialog's "Pagine".
void digita(QWidget &dialogo, const QString &pagine)
{
    auto *digitate = dialogo.findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    auto *testo = dialogo.findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    ASSERT_TRUE(digitate && testo) << "not Qt's print dialog";
    digitate->setChecked(true);
    testo->setText(pagine);
}

} // namespace

// The preview of a report for a printer that cannot print near the paper's edges shows the pages as
// that printer prints them: the pages typed in the print dialog print what the preview shows on them,
// every word where the preview puts it, and the dialog offers as many pages as the preview has.
TEST(frmAnteprimaAreaStampabile, PagesTypedFromThePreviewPrintWhatThePreviewShowsOnThem)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConCarte(Largo, {SistemaStampaProva::A4}, true, BordiLarghi));
    Stampa s(Largo, 15 * 60);
    const QString viste = s.cartella.filePath(QStringLiteral("viste.pdf"));
    s.sullAnteprima = [&](const VPDocumento &vp) {
        VPSceltaStampa scelta;
        scelta.pagine = QPageRanges::fromString(QStringLiteral("3,5-6"));
        EXPECT_TRUE(VPDisegno(vp).salvaPdf(viste, scelta));
    };
    int ultima = 0;
    s.esegui([&](QWidget &dialogo) {
        auto *a = dialogo.findChild<QSpinBox *>(QStringLiteral("to"));
        ASSERT_NE(a, nullptr);
        ultima = a->maximum();
        digita(dialogo, QStringLiteral("3,5-6"));
    });
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    ASSERT_GE(s.pagineAnteprima, 6);
    EXPECT_EQ(ultima, s.pagineAnteprima);
    ASSERT_TRUE(cups.attendiStampati(Largo));
    ASSERT_EQ(cups.lavori(Largo).size(), 1);
    expectDispostoComeIlPdf(cups.documento(Largo), viste);
    EXPECT_EQ(s.pagineDopo, s.pagineAnteprima);
}

// The preview is laid out for its printer, which cannot print within 80 points of the paper's edges; a
// printer chosen in the print dialog that cannot print within 150 points of the paper's top and bottom
// has the report laid out within what it prints, on shorter pages: pages typed are then told not to be the
// pages seen, naming the printer, and nothing prints; every page prints, laid out for it. The preview keeps
// its pages, laid out for its printer.
TEST(frmAnteprimaAreaStampabile, APrinterChosenInTheDialogThatLaysTheReportOutAnewPrintsNoPagesPickedUnseen)
{
    const QString ufficio = QStringLiteral("Ufficio"), stretto = QStringLiteral("Stretto");
    for (const bool digitate : {true, false}) {
        SCOPED_TRACE(digitate ? "pages typed" : "every page");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConCarte(ufficio, {SistemaStampaProva::A4}, true, {80, 80}));
        ASSERT_TRUE(cups.aggiungiCodaConCarte(stretto, {SistemaStampaProva::A4}, false, {90, 150}));
        Stampa s(ufficio, 15 * 60);
        s.esegui([&](QWidget &dialogo) {
            auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
            ASSERT_NE(stampanti, nullptr);
            stampanti->setCurrentIndex(stampanti->findText(stretto));
            ASSERT_EQ(stampanti->currentText(), stretto);
            if (digitate)
                digita(dialogo, QStringLiteral("2-3"));
        });
        ASSERT_TRUE(cups.attendiStampati(stretto));
        EXPECT_EQ(s.pagineDopo, s.pagineAnteprima);
        if (digitate) {
            expectAltrePagine(s.prompter.prompter.testiMessaggi(),
                              QStringLiteral("Sulla stampante <Stretto>"));
            EXPECT_TRUE(cups.lavori(stretto).isEmpty());
            continue;
        }
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_EQ(cups.lavori(stretto).size(), 1);
        const QList<PaginaPdf> pagine = disposizionePdf(cups.documento(stretto));
        ASSERT_GT(pagine.size(), s.pagineAnteprima)
            << "laid out within the wider edges, the report is longer";
        const QString testo = testoPdf(cups.documento(stretto));
        for (qsizetype n = 1; n <= pagine.size(); ++n)
            EXPECT_TRUE(testo.contains(QStringLiteral("Pagina %1 di %2").arg(n).arg(pagine.size()))) << n;
        for (const PaginaPdf &p : pagine)
            for (const PaginaPdf::Parola &parola : p.parole)
                EXPECT_TRUE(QRectF(90, 150, p.formato.width() - 180, p.formato.height() - 300)
                                .contains(parola.riquadro))
                    << parola.testo.toStdString() << " where the printer does not print";
    }
}

namespace {

// Answers each message with OK, and lets the test read the preview behind it meanwhile.
class PrompterDietro final : public Prompter
{
public:
    std::function<void()> dietro;
    QStringList testi;

    Risposta messaggio(const QString &testo, Pulsanti, Icona, const QString &, int) override
    {
        testi.append(testo);
        if (dietro)
            dietro();
        return Ok;
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString apriFile(const QString &, const QString &, const QString &) override { return {}; }
    QString salvaFile(const QString &, const QString &, const QString &) override { return {}; }
    QStringList apriFileMultipli(const QString &, const QString &, const QString &) override { return {}; }
};

// Picks the printer in the preview's Imposta stampante and confirms it.
void scegliStampante(frmAnteprima &f, const QString &stampante)
{
    SulProssimoDialogo d([&](QWidget *w) {
        auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("cboStampante"));
        auto *ok = w->findChild<QPushButton *>(QStringLiteral("cmdOK"));
        if (!stampanti || !ok) {
            ADD_FAILURE() << "not the printer set-up";
            static_cast<QDialog *>(w)->reject();
            return;
        }
        scegliNellElenco(*stampanti, stampante);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    f.azione(QStringLiteral("ImpostaST"))->trigger();
}

} // namespace

// The message that the pages picked are not the preview's, on a printer chosen in the print dialog that
// lays the report out anew, comes over the preview's own pages, not over the ones that printer would get.
TEST(frmAnteprimaAreaStampabile, TheMessageOfOtherPagesComesOverThePreviewsOwnPages)
{
    const QString ufficio = QStringLiteral("Ufficio"), stretto = QStringLiteral("Stretto");
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConCarte(ufficio, {SistemaStampaProva::A4}, true, {80, 80}));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(stretto, {SistemaStampaProva::A4}, false, {90, 150}));
    Stampa s(ufficio, 15 * 60);
    PrompterDietro prompter;
    Prompter::set(&prompter);
    const auto ripristina = qScopeGuard([&s] { Prompter::set(&s.prompter.prompter); });
    const VPDocumento *vp = nullptr;
    QList<size_t> viste, dietro;
    s.sullAnteprima = [&](const VPDocumento &documento) {
        vp = &documento;
        for (int n = 1; n <= documento.PageCount(); ++n)
            viste.append(documento.improntaPagina(n));
    };
    prompter.dietro = [&] {
        for (int n = 1; n <= vp->PageCount(); ++n)
            dietro.append(vp->improntaPagina(n));
    };
    s.esegui([&](QWidget &dialogo) {
        auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
        ASSERT_NE(stampanti, nullptr);
        stampanti->setCurrentIndex(stampanti->findText(stretto));
        ASSERT_EQ(stampanti->currentText(), stretto);
        digita(dialogo, QStringLiteral("2-3"));
    });
    expectAltrePagine(prompter.testi, QStringLiteral("Sulla stampante <Stretto>"));
    EXPECT_FALSE(prompter.testi.value(0).contains(QStringLiteral(" in %1 pagine ").arg(viste.size())))
        << "the printer's pages are the preview's";
    EXPECT_EQ(dietro, viste) << "behind the message the preview shows other pages than its own";
    EXPECT_TRUE(cups.lavori(stretto).isEmpty());
}

// Imposta stampante on a printer that cannot print within 90 points of the paper's sides lays the report
// out within them for that printer alone: Imposta pagina then shows the report's own margins, confirmed
// they stay the profile's, and back on a printer that prints nearer the edges the report prints within
// its own margins.
TEST(frmAnteprimaAreaStampabile, APrintersWideEdgesLeaveTheReportsOwnMarginsAsTheyWere)
{
    registraCostruttoreReport(CostruttoreReport::ProspettoSistema,
                              [](DatiAnteprima &a, bool) { a.vp.Text(QStringLiteral("Contenuto")); });
    const auto senzaCostruttore =
        qScopeGuard([] { registraCostruttoreReport(CostruttoreReport::ProspettoSistema, nullptr); });
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCodaConCarte(Ufficio, {SistemaStampaProva::A4}, true, {18, 36}));
    ASSERT_TRUE(cups.aggiungiCodaConCarte(Largo, {SistemaStampaProva::A4}, false, BordiLarghi));
    profiloPredefinito(1);
    gImpostazioniVP[1].Device = Ufficio;
    const ImpostazioniVP prima = gImpostazioniVP[1];
    ASSERT_EQ(prima.MarginLeft, 1440);
    CasaProvvisoria casa;
    PrompterScriptatoInstallato prompter;
    clsSistema sistema;
    sistema.setNomeSistema(QStringLiteral("Prova"));
    frmAnteprima f;
    double sinistroSulLargo = 0;
    QList<double> mostrati;
    ImpostazioniVP dopoLaPagina;
    mentreMostrata(f, [&] {
        scegliStampante(f, Largo);
        sinistroSulLargo = f.dati().vp.MarginLeft();
        {
            SulProssimoDialogo d([&](QWidget *w) {
                for (const QDoubleSpinBox *margine : w->findChildren<QDoubleSpinBox *>().mid(0, 4))
                    mostrati.append(margine->value());
                static_cast<QDialog *>(w)->accept();
            });
            f.azione(QStringLiteral("ImpostaPG"))->trigger();
        }
        dopoLaPagina = gImpostazioniVP[1];
        scegliStampante(f, Ufficio);
        SulProssimoDialogo d([](QWidget *w) { premiInvioSulDialogo(*w); });
        premiStampa(f);
    });
    f.RunMeProspetto(sistema, 1);
    EXPECT_EQ(sinistroSulLargo, 90 * VP::TwipsPerPunto) << "the report was not laid out for the printer";
    ASSERT_EQ(mostrati.size(), 4);
    for (const double mm : mostrati)
        EXPECT_NEAR(mm, 25.4, 0.01) << "Imposta pagina shows the printer's edges as the report's margins";
    for (const ImpostazioniVP &r : {dopoLaPagina, gImpostazioniVP[1]}) {
        EXPECT_EQ(r.MarginLeft, prima.MarginLeft);
        EXPECT_EQ(r.MarginRight, prima.MarginRight);
        EXPECT_EQ(r.MarginTop, prima.MarginTop);
        EXPECT_EQ(r.MarginBottom, prima.MarginBottom);
    }
    EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList());
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    ASSERT_EQ(cups.lavori(Ufficio).size(), 1);
    const QList<PaginaPdf> pagine = disposizionePdf(cups.documento(Ufficio));
    ASSERT_EQ(pagine.size(), 1);
    bool trovato = false;
    for (const PaginaPdf::Parola &parola : pagine[0].parole)
        if (parola.testo == QStringLiteral("Contenuto")) {
            trovato = true;
            EXPECT_NEAR(parola.riquadro.left(), 72, 1) << "not at the report's own left margin";
        }
    EXPECT_TRUE(trovato);
}
