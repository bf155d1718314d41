#include "StampaDallAnteprima.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPCostanti.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPageSize>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QToolTip>
#include <gtest/gtest.h>

#include <optional>

// The paper and orientation the user picks in the print dialog's Proprietà are the ones printed, on
// a printer's queue and on the dialog's PDF output alike: the report is laid out again on them for
// the print, then shown on its own page again, and the profile keeps its page. A pick the report
// cannot be laid out on is told before anything is printed.

namespace {

const QString Ufficio = QStringLiteral("Ufficio");
const SistemaStampaProva::Carta A5{"A5", "A5", 420, 595};

// What the user picks in Proprietà: a paper of the list, or a size of their own in millimetres,
// and the orientation.
struct Scelta
{
    QPageSize::PageSizeId carta;
    bool orizzontale;
    QSizeF personale = {}; // millimetres, where carta is Custom
};

// Picks the paper and the orientation in the print dialog's Proprietà and confirms them with OK.
void scegliInProprieta(QWidget &dialogo, const Scelta &scelta)
{
    sulleProprieta(dialogo, [&](QDialog &finestra) {
        auto *carte = finestra.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
        auto *orizzontale = finestra.findChild<QRadioButton *>(QStringLiteral("landscape"));
        auto *verticale = finestra.findChild<QRadioButton *>(QStringLiteral("portrait"));
        auto *pulsanti = finestra.findChild<QDialogButtonBox *>();
        ASSERT_TRUE(carte && orizzontale && verticale && pulsanti) << "not Qt's printer properties";
        int riga = -1;
        for (int i = 0; i < carte->count() && riga < 0; ++i) {
            const QVariant dato = carte->itemData(i);
            const QPageSize::PageSizeId id =
                dato.canConvert<QPageSize>() ? dato.value<QPageSize>().id() : QPageSize::Custom;
            if (id == scelta.carta)
                riga = i;
        }
        ASSERT_GE(riga, 0) << "the paper is not offered";
        carte->setCurrentIndex(riga);
        if (scelta.carta == QPageSize::Custom) {
            auto *unita = finestra.findChild<QComboBox *>(QStringLiteral("unitCombo"));
            auto *larghezza = finestra.findChild<QDoubleSpinBox *>(QStringLiteral("pageWidth"));
            auto *altezza = finestra.findChild<QDoubleSpinBox *>(QStringLiteral("pageHeight"));
            ASSERT_TRUE(unita && larghezza && altezza);
            unita->setCurrentIndex(0); // millimetres
            larghezza->setValue(scelta.personale.width());
            altezza->setValue(scelta.personale.height());
        }
        (scelta.orizzontale ? orizzontale : verticale)->click();
        QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
        EXPECT_FALSE(finestra.isVisible()) << "Proprietà stayed open";
    });
}

// The report is shown on its own page again, and the profile keeps it.
void expectPaginaPropria(const Stampa &s)
{
    EXPECT_EQ(s.cartaDopo, int(QPageSize::A4));
    EXPECT_EQ(s.orientamentoDopo, VP::Verticale);
    EXPECT_EQ(s.pagineDopo, s.pagineAnteprima);
    EXPECT_EQ(gImpostazioniVP[3].PaperSize, int(QPageSize::A4));
    EXPECT_EQ(gImpostazioniVP[3].Orientation, VP::Verticale);
}

// Every page of a printed PDF is of the size given, in points, and the whole report is there, laid
// out on it: each page numbered of as many as the file has.
void expectIntero(const QString &pdf, QSizeF formato)
{
    const QList<PaginaPdf> pagine = disposizionePdf(pdf);
    ASSERT_GT(pagine.size(), 1) << pdf.toStdString();
    for (const PaginaPdf &p : pagine) {
        EXPECT_NEAR(p.formato.width(), formato.width(), 0.6);
        EXPECT_NEAR(p.formato.height(), formato.height(), 0.6);
    }
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Colonne del sistema: Prova"))) << testo.toStdString();
    for (qsizetype n = 1; n <= pagine.size(); ++n)
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina %1 di %2").arg(n).arg(pagine.size()))) << n;
}

// Nothing was told, and the queue printed one job that asks for the paper media, the whole report on
// pages of formato, in points.
void expectStampatoSu(const SistemaStampaProva &cups, const Stampa &s, const QString &media, QSizeF formato)
{
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    const auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(cups.carta(lavori[0].id), media);
    expectIntero(cups.documento(Ufficio), formato);
}

struct Caso
{
    const char *nome;
    Scelta scelta;
    QSizeF formato;  // the page printed, in points
    QString pdfinfo; // the size pdfinfo reads of the PDF output's first page
    QString media;   // the paper a printer's job asks for
};

const Caso Casi[] = {
    {"A5 portrait",
     {QPageSize::A5, false},
     {420, 595},
     QStringLiteral("420 x 595 pts (A5)"),
     QStringLiteral("A5")},
    {"Letter landscape",
     {QPageSize::Letter, true},
     {792, 612},
     QStringLiteral("792 x 612 pts (letter)"),
     QStringLiteral("Letter")},
    {"A4 landscape",
     {QPageSize::A4, true},
     {842, 595},
     QStringLiteral("842 x 595 pts (A4)"),
     QStringLiteral("A4")},
};

} // namespace

// On a printer's queue (one that cannot print near the paper's edges and has these papers), the job
// asks for the paper picked and gets the page picked, every page of the report laid out on it.
TEST(frmAnteprimaFoglioScelto, ThePaperAndOrientationPickedReachThePrintersJob)
{
    for (const Caso &k : Casi) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConCarte(
            Ufficio, {SistemaStampaProva::A4, A5, SistemaStampaProva::Letter}, true));
        Stampa s(Ufficio);
        s.esegui([&](QWidget &dialogo) { scegliInProprieta(dialogo, k.scelta); });
        expectStampatoSu(cups, s, k.media, k.formato);
        expectPaginaPropria(s);
    }
}

// The print dialog's PDF output writes its file on the page picked, laid out on it.
TEST(frmAnteprimaFoglioScelto, ThePaperAndOrientationPickedReachThePdfOutput)
{
    for (const Caso &k : Casi) {
        SCOPED_TRACE(k.nome);
        Stampa s(QStringLiteral("Stampa su file PDF"));
        const QString pdf = s.cartella.filePath(QStringLiteral("scelto.pdf"));
        s.esegui([&](QWidget &dialogo) {
            sulFile(dialogo, pdf);
            scegliInProprieta(dialogo, k.scelta);
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        EXPECT_EQ(formatoPdf(pdf), k.pdfinfo);
        expectIntero(pdf, k.formato);
        expectPaginaPropria(s);
    }
}

// A paper smaller than the report is laid out on, or a size of the user's own that is no standard
// paper, is told before anything is printed, with the question whether to print on the report's own
// page: No prints nothing, Sì prints the whole report on it.
TEST(frmAnteprimaFoglioScelto, APickTheReportCannotTakeIsToldAndAskedBeforePrinting)
{
    struct Rifiuto
    {
        const char *nome;
        Scelta scelta;
        QString motivo;
    };
    const QString domanda =
        QStringLiteral("\r\n\r\nStamparlo su carta A4 in orientamento verticale, come nell'anteprima?");
    const Rifiuto rifiuti[] = {
        {"A6",
         {QPageSize::A6, false},
         QStringLiteral("Il documento non può essere impaginato su carta A6, più piccola del formato A5.")},
        {"a size of the user's own",
         {QPageSize::Custom, true, {170, 240}},
         QStringLiteral("Il documento non può essere impaginato su carta di formato personalizzato "
                        "(170 x 240 mm).")},
    };
    for (const Rifiuto &r : rifiuti) {
        for (const bool stampa : {false, true}) {
            SCOPED_TRACE(std::string(r.nome) + (stampa ? ", Sì" : ", No"));
            Stampa s(QStringLiteral("Stampa su file PDF"));
            const QString pdf = s.cartella.filePath(QStringLiteral("rifiutato.pdf"));
            s.prompter.prompter.rispondiMessaggio(stampa ? Prompter::Si : Prompter::No);
            s.esegui([&](QWidget &dialogo) {
                sulFile(dialogo, pdf);
                scegliInProprieta(dialogo, r.scelta);
            });
            EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList{r.motivo + domanda});
            if (stampa) {
                EXPECT_EQ(paginePdf(pdf), s.pagineAnteprima);
                expectIntero(pdf, {595, 842});
            } else {
                EXPECT_FALSE(QFile::exists(pdf));
            }
            expectPaginaPropria(s);
        }
    }
}

// Only Proprietà confirmed with OK are the user's paper. On a printer that lacks the report's paper
// (an A3 report on an A4 printer) Qt's dialog puts the printer on A4 by itself: Proprietà closed with
// Annulla, at once or after another paper was picked there, leave the report told and refused as
// without Proprietà, nothing printed.
TEST(frmAnteprimaFoglioScelto, ProprietaClosedWithAnnullaAreNoPaperPicked)
{
    const struct
    {
        const char *nome;
        std::optional<QPageSize::PageSizeId> prima; // a paper picked before Annulla
    } casi[] = {{"closed at once", std::nullopt}, {"A5 picked, then Annulla", QPageSize::A5}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConCarte(Ufficio, {SistemaStampaProva::A4, A5}, true));
        Stampa s(Ufficio);
        gImpostazioniVP[3].PaperSize = QPageSize::A3;
        s.esegui([&](QWidget &dialogo) {
            sulleProprieta(dialogo, [&](QDialog &finestra) {
                auto *carte = finestra.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
                auto *pulsanti = finestra.findChild<QDialogButtonBox *>();
                ASSERT_TRUE(carte && pulsanti) << "not Qt's printer properties";
                if (c.prima)
                    carte->setCurrentIndex(carte->findText(QPageSize(*c.prima).name()));
                QTest::mouseClick(pulsanti->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                EXPECT_FALSE(finestra.isVisible()) << "Proprietà stayed open";
            });
        });
        EXPECT_EQ(
            s.prompter.prompter.testiMessaggi(),
            QStringList{QStringLiteral("Impossibile stampare il documento sulla stampante scelta.\r\n\r\n"
                                       "La stampante <Ufficio> non può stampare su carta A3 in "
                                       "orientamento verticale.")});
        EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
        EXPECT_EQ(s.cartaDopo, int(QPageSize::A3));
        EXPECT_EQ(gImpostazioniVP[3].PaperSize, int(QPageSize::A3));
    }
}

// Laid out on another paper the report holds other pages than the preview showed under the numbers
// picked there: the last pages of the preview, which A3 has no more, or its first ones, which A3 fills
// otherwise. That is told, naming where the report was laid out and how to see its pages there, and
// nothing is printed.
TEST(frmAnteprimaFoglioScelto, PagesPickedThatAnotherPaperLaysOutAnewAreToldAndNotPrinted)
{
    for (const bool ultime : {true, false}) {
        SCOPED_TRACE(ultime ? "the preview's last pages" : "its first pages");
        Stampa s(QStringLiteral("Stampa su file PDF"), 15 * 100);
        const QString pdf = s.cartella.filePath(QStringLiteral("intervallo.pdf"));
        s.esegui([&](QWidget &dialogo) {
            sulFile(dialogo, pdf);
            auto *intervallo = dialogo.findChild<QRadioButton *>(QStringLiteral("printRange"));
            auto *da = dialogo.findChild<QSpinBox *>(QStringLiteral("from"));
            auto *a = dialogo.findChild<QSpinBox *>(QStringLiteral("to"));
            ASSERT_TRUE(intervallo && da && a);
            intervallo->setChecked(true);
            a->setValue(ultime ? s.pagineAnteprima : 2);
            da->setValue(ultime ? s.pagineAnteprima : 1);
            scegliInProprieta(dialogo, {QPageSize::A3, false});
        });
        expectAltrePagine(s.prompter.prompter.testiMessaggi(),
                          QStringLiteral("Nel file PDF, su carta A3 in orientamento verticale,"));
        EXPECT_FALSE(QFile::exists(pdf));
        expectPaginaPropria(s);
    }
}

namespace {

// The tip the user reads resting the pointer on the middle of a field.
QString suggerimentoSu(QWidget &campo)
{
    const QPoint centro = campo.rect().center();
    QWidget *sotto = campo.childAt(centro);
    if (!sotto)
        sotto = &campo;
    const QPoint dove = sotto->mapFrom(&campo, centro);
    QToolTip::hideText();
    QHelpEvent evento(QEvent::ToolTip, dove, sotto->mapToGlobal(dove));
    QApplication::sendEvent(sotto, &evento);
    return QToolTip::text();
}

} // namespace

// What Proprietà offers that the report would not follow is off there, its tip saying why over the
// box and over each of its fields, on whichever of its pages: the margins (the report has its own)
// and, on the dialog's PDF output, the pages a sheet and the job's options, its scheduling, billing,
// priority and banner pages (the program writes the file, which no printing system queues); a
// printer's pages a sheet and job options, which its printing system follows, stay on.
TEST(frmAnteprimaFoglioScelto, ProprietaTurnsOffWhatTheReportWouldNotFollowSayingWhy)
{
    const QString margini = QStringLiteral("I margini del report si impostano in Imposta pagina.");
    const QString perFoglio = QStringLiteral("Il file PDF ha una pagina del report per foglio.");
    const QString processo = QStringLiteral("Le opzioni del processo valgono per le stampanti: il file PDF "
                                            "è scritto dal programma, non messo in coda.");
    for (const bool suFile : {false, true}) {
        SCOPED_TRACE(suFile ? "PDF output" : "printer");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConMargini(Ufficio, true));
        Stampa s(Ufficio);
        QStringList spenti, altriSuggerimenti;
        int campi = 0;
        s.esegui([&](QWidget &dialogo) {
            if (suFile)
                sulFile(dialogo, s.cartella.filePath(QStringLiteral("spenti.pdf")));
            sulleProprieta(dialogo, [&](QDialog &finestra) {
                auto *schede = finestra.findChild<QTabWidget *>();
                ASSERT_NE(schede, nullptr) << "not Qt's printer properties";
                for (int scheda = 0; scheda < schede->count(); ++scheda) {
                    if (!schede->isTabEnabled(scheda))
                        continue;
                    schede->setCurrentIndex(scheda);
                    for (QGroupBox *riquadro : finestra.findChildren<QGroupBox *>()) {
                        if (!riquadro->isVisibleTo(&finestra) || riquadro->isEnabled())
                            continue;
                        spenti.append(riquadro->toolTip());
                        for (QWidget *campo : riquadro->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                            if (!campo->isVisibleTo(&finestra))
                                continue;
                            ++campi;
                            if (const QString letto = suggerimentoSu(*campo); letto != spenti.last())
                                altriSuggerimenti.append(campo->objectName() + QStringLiteral(": ") + letto);
                        }
                    }
                }
            });
        });
        EXPECT_GE(campi, suFile ? 16 : 4)
            << "the margins' four fields, the pages a sheet's and the job options' ones";
        EXPECT_EQ(altriSuggerimenti, QStringList());
        EXPECT_EQ(spenti,
                  (suFile ? QStringList{margini, perFoglio, processo, processo} : QStringList{margini}));
    }
}

// Proprietà opens on the paper and orientation the report prints on, not on the printer's own first
// paper: confirmed untouched, the job asks for the report's paper, every page whole on it.
TEST(frmAnteprimaFoglioScelto, ProprietaConfirmedUntouchedKeepTheReportsPaper)
{
    const SistemaStampaProva::Carta A3{"A3", "A3", 842, 1191};
    const struct
    {
        const char *nome;
        QPageSize::PageSizeId carta;
        int orientamento;
        QString media;
        QSizeF formato;
    } casi[] = {{"A3", QPageSize::A3, VP::Verticale, QStringLiteral("A3"), {842, 1191}},
                {"A5 landscape", QPageSize::A5, VP::Orizzontale, QStringLiteral("A5"), {595, 420}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConCarte(Ufficio, {SistemaStampaProva::A4, A3, A5}, true));
        Stampa s(Ufficio);
        gImpostazioniVP[3].PaperSize = c.carta;
        gImpostazioniVP[3].Orientation = c.orientamento;
        QString mostrata;
        bool orizzontale = false;
        s.esegui([&](QWidget &dialogo) {
            sulleProprieta(dialogo, [&](QDialog &finestra) {
                auto *carte = finestra.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
                auto *girata = finestra.findChild<QRadioButton *>(QStringLiteral("landscape"));
                auto *pulsanti = finestra.findChild<QDialogButtonBox *>();
                ASSERT_TRUE(carte && girata && pulsanti) << "not Qt's printer properties";
                mostrata = carte->currentText();
                orizzontale = girata->isChecked();
                QTest::mouseClick(pulsanti->button(QDialogButtonBox::Ok), Qt::LeftButton);
            });
        });
        EXPECT_EQ(mostrata, QPageSize(c.carta).name());
        EXPECT_EQ(orizzontale, c.orientamento == VP::Orizzontale);
        expectStampatoSu(cups, s, c.media, c.formato);
        EXPECT_EQ(s.pagineDopo, s.pagineAnteprima);
    }
}
