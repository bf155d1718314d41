/*
 * Opens the print preview through its RunMe entry points, drives its commands and dialogs as a
 * user would, and checks the captions, pages, profiles and files that come of it. In most tests
 * the steps are handed to mentreMostrata before the RunMe call and run while that call is in
 * progress; what they copy into locals is compared after it returns. The print profiles in
 * gImpostazioniVP are shared by the whole program: a preview reads its page set-up from one and
 * writes changes back to it, so tests restore or set what they rely on before opening. Dialogs
 * opened by a command are answered by a SulProssimoDialogo created before the command is
 * triggered, and messages and questions by a scripted prompter.
 */
#include "AnteprimaProva.h"
#include "FileColonneProva.h"
#include "ImpostaStampanteProva.h"
#include "ProfiliProva.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/GeneraDocumento.h"
#include "print/preview/forms/VPAnteprimaVista.h"
#include "print/preview/forms/frmAnteprima.h"
#include "print/preview/forms/frmImpostaPagina.h"
#include "print/preview/mkzFunzioniVP.h"
#include "support/ParteMancante.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace {

// The profiles of a fresh installation on a machine whose printing system the program has not asked
// yet, whatever the tests before were told: a profile takes the default printer it knows of.
void profiliPredefiniti()
{
    // The answers are forgotten before the loop, not after it: a profile built while an earlier
    // test's answer was still remembered could take that test's printer.
    VPInterrogazioneStampa::dimenticaRisposte();
    // Profiles 0 to 5 are put back, so a margin or a printer that one test left in profile 3, say,
    // does not reach the next test that calls this.
    for (int p = 0; p <= 5; ++p)
        profiloPredefinito(p);
}

// A columns file in a folder of its own, with the profiles put back to their defaults. Creating
// one resets the profiles, so a test that wants its own printer or paper must set it after this
// object, as the printing tests do with Device.
struct Colonne
{
    // Declared before percorso, whose initializer asks it for a path: members are initialized in
    // the order of declaration. The folder and the file in it go away with this object, so it has
    // to outlive the previews that read the file.
    QTemporaryDir cartella;
    QString percorso = cartella.filePath(QStringLiteral("Sistema di prova.Cvc"));

    explicit Colonne(int n)
    {
        // Column k comes from colonnaProva(k) with k from 1 to n, so the same n gives the same
        // file. Tests pick n for the pages they need: 600 columns where at least four pages are
        // asserted, 3 where the contents hardly matter.
        QList<QList<int>> c;
        for (int k = 1; k <= n; ++k)
            c.append(colonnaProva(k));
        scriviFileColonne(percorso, c, 0);
        profiliPredefiniti();
    }
};

} // namespace

// With an empty name the listing is called after its file, without folder or extension: "Sistema
// di prova.Cvc" gives "Sistema di prova" both in the caption and in the heading printed on page 1.
TEST(frmAnteprima, ColumnsListingTakesTheFileNameWhenTheNameIsEmpty)
{
    Colonne c(30);
    frmAnteprima f;
    QString titolo;
    QStringList testi;
    // The steps are registered first because RunMeTabulato returns only when the preview is over.
    // Caption and page texts are copied into locals here, while the window is up, and compared
    // afterwards.
    mentreMostrata(f, [&] {
        titolo = f.windowTitle();
        testi = testiPagina(f.dati().vp, 1);
        EXPECT_TRUE(f.isMaximized());
    });
    f.RunMeTabulato(c.percorso, 3, QString());
    EXPECT_EQ(titolo, QStringLiteral("Sistema di prova (Anteprima)  - Ombracolino Corvalindo"));
    EXPECT_TRUE(testi.contains(QStringLiteral("Colonne del sistema: Sistema di prova")));
    EXPECT_EQ(f.dati().ProfiloStampa, 3);
}

// Going back from page 1 and forward from the last page leaves the page as it is. The typed page
// number is read as far as it is a number, and one outside the document is refused without moving.
TEST(frmAnteprima, PagingStopsAtBothEndsAndFindPageReadsTheLeadingNumber)
{
    Colonne c(15 * 40);
    frmAnteprima f;
    mentreMostrata(f, [&] {
        const int n = f.dati().vp.PageCount();
        // The answers below go as far as page 4, so the 600 columns must fill at least four pages.
        // A failed ASSERT here leaves only these steps, not the whole test.
        ASSERT_GE(n, 4);
        VPAnteprimaVista *v = f.vista();
        EXPECT_EQ(v->PreviewPage(), 1);
        f.azione(QStringLiteral("Indietro"))->trigger();
        EXPECT_EQ(v->PreviewPage(), 1);
        f.azione(QStringLiteral("mnuUltimaPagina"))->trigger();
        EXPECT_EQ(v->PreviewPage(), n);
        f.azione(QStringLiteral("Avanti"))->trigger();
        EXPECT_EQ(v->PreviewPage(), n);
        f.azione(QStringLiteral("Prima"))->trigger();
        f.azione(QStringLiteral("mnuPaginaSuccessiva"))->trigger();
        EXPECT_EQ(v->PreviewPage(), 2);

        struct Caso
        {
            QString risposta;
            int pagina;
        };
        // The cases run in order and each starts on the page the previous one left. "2.5" gives 2
        // and "3.5" gives 4, because a half goes to the even number. After that, n + 1 and -1 are
        // outside the document, so the preview stays on 4.
        const Caso casi[] = {{QStringLiteral("3abc"), 3},
                             {QStringLiteral("2.5"), 2},
                             {QStringLiteral("3.5"), 4},
                             {QString::number(n + 1), 4},
                             {QStringLiteral("-1"), 4},
                             {QStringLiteral("1"), 1},
                             {QString(), 1} /* 0: the first page shows */};
        PrompterScriptatoInstallato p;
        for (const Caso &k : casi) {
            // The answer is queued before the command is triggered, since Vai asks for the number,
            // and needs its answer, while trigger() is still running.
            p.prompter.rispondiTesto(k.risposta);
            f.azione(QStringLiteral("Vai"))->trigger();
            EXPECT_EQ(v->PreviewPage(), k.pagina) << k.risposta.toStdString();
        }
        EXPECT_EQ(p.prompter.domande().first().testo, QStringLiteral("Digitare il numero di pagina"));
        // Only the pages shown were drawn, not the whole document.
        QApplication::processEvents();
        EXPECT_LT(v->pagineDisegnate(), n);
    });
    f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
}

// Each command is checked on five things: the one menu entry ticked, the mode in the preview's
// data, the same mode in the view, the percentage remembered and the index of the zoom picture.
TEST(frmAnteprima, EveryZoomCommandLeavesExactlyOneCheckMark)
{
    Colonne c(3);
    frmAnteprima f;
    mentreMostrata(f, [&] {
        const QStringList voci = {QStringLiteral("mnuZoomLarghezza"), QStringLiteral("mnuZoomPaginaIntera"),
                                  QStringLiteral("mnuZoomDuePagine"), QStringLiteral("mnuZoomMiniature"),
                                  QStringLiteral("mnuZoomPerc1"),     QStringLiteral("mnuZoomPerc2"),
                                  QStringLiteral("mnuZoomPerc3"),     QStringLiteral("mnuZoomPerc4"),
                                  QStringLiteral("mnuZoomPerc5"),     QStringLiteral("mnuZoomPerc6"),
                                  QStringLiteral("mnuZoomPerc7")};
        // Returns the names of the ticked entries in the order of voci. Comparing the result with
        // a list of one name proves both that the right entry is ticked and that no other entry in
        // voci still is.
        auto segnate = [&] {
            QStringList s;
            for (const QString &v : voci)
                if (f.azione(v)->isChecked())
                    s.append(v);
            return s;
        };
        EXPECT_EQ(segnate(), QStringList{QStringLiteral("mnuZoomLarghezza")});
        struct Caso
        {
            QString comando;
            QString segnata;
            int modo, percento, immagine;
        };
        // The order matters, as the percentage outlives a change of mode: Zoom50 sets 50, Due
        // switches to mode 2 and keeps 50, and Zoom then returns to mode 0 at 50 with mnuZoomPerc2
        // ticked. Likewise 400 survives the thumbnails and the page width. The picture follows the
        // percentage and not the mode: 100 gives 16, 50 gives 14 and 400 gives 19. mnuZoomPerc7
        // comes twice because triggering a checkable action that is already ticked could untick
        // it.
        const Caso casi[] = {
            {QStringLiteral("Intera"), QStringLiteral("mnuZoomPaginaIntera"), 3, 100, 16},
            {QStringLiteral("Zoom50"), QStringLiteral("mnuZoomPerc2"), 0, 50, 14},
            {QStringLiteral("Due"), QStringLiteral("mnuZoomDuePagine"), 2, 50, 14},
            {QStringLiteral("Zoom"), QStringLiteral("mnuZoomPerc2"), 0, 50, 14},
            {QStringLiteral("mnuZoomPerc7"), QStringLiteral("mnuZoomPerc7"), 0, 400, 19},
            {QStringLiteral("mnuZoomPerc7"), QStringLiteral("mnuZoomPerc7"), 0, 400, 19},
            {QStringLiteral("mnuZoomMiniature"), QStringLiteral("mnuZoomMiniature"), 1, 400, 19},
            {QStringLiteral("Larghezza"), QStringLiteral("mnuZoomLarghezza"), 4, 400, 19},
        };
        for (const Caso &k : casi) {
            f.azione(k.comando)->trigger();
            EXPECT_EQ(segnate(), QStringList{k.segnata}) << k.comando.toStdString();
            EXPECT_EQ(f.dati().ModoZoom, k.modo) << k.comando.toStdString();
            EXPECT_EQ(f.vista()->ZoomMode(), k.modo) << k.comando.toStdString();
            EXPECT_EQ(f.dati().PercentualeZoom, k.percento) << k.comando.toStdString();
            EXPECT_EQ(f.immagineZoom(), k.immagine) << k.comando.toStdString();
        }
    });
    f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
}

// Follows a margin from the dialog into the open document, then into profile 3 when the preview
// closes, then into a second preview opened on that profile.
TEST(frmAnteprima, PageSetUpChangesStayWithTheProfileEvenWhenClosedByTheTitleBar)
{
    Colonne c(20);
    // A copy taken before the preview opens; comparing the whole record at the end shows that a
    // change to profile 3 has not spilled into profile 1.
    const ImpostazioniVP profilo1 = gImpostazioniVP[1];
    frmAnteprima f;
    mentreMostrata(f, [&] {
        SulProssimoDialogo d([](QWidget *w) {
            auto *dialogo = qobject_cast<frmImpostaPagina *>(w);
            ASSERT_NE(dialogo, nullptr);
            // The boxes are found by position, which follows the order in which the form created
            // them: 0 is the left margin, 2 the top margin and 4 the body font. A box added ahead
            // of these in the form shifts the indexes used here and in the failing report's test.
            const QList<QDoubleSpinBox *> caselle = dialogo->findChildren<QDoubleSpinBox *>();
            caselle[0]->setValue(10);   // left margin, mm
            caselle[4]->setValue(10.5); // body font
            dialogo->accept();
        });
        f.azione(QStringLiteral("ImpostaPG"))->trigger();
        // 10 mm is 10 / 25.4 * 1440 = 566.9 twips. The tolerance of 1 allows for rounding on the
        // way through the dialog and the profile.
        EXPECT_NEAR(f.dati().vp.MarginLeft(), 567, 1);
        f.close(); // the title-bar button
    });
    f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
    EXPECT_NEAR(gImpostazioniVP[3].MarginLeft, 567, 1);
    EXPECT_EQ(gImpostazioniVP[3].FontSize, 10); // 10.5 is stored as 10
    EXPECT_EQ(gImpostazioniVP[1], profilo1);    // another profile is untouched

    // The next preview of that profile opens with the changed margin.
    frmAnteprima g;
    double margine = 0;
    mentreMostrata(g, [&] { margine = g.dati().vp.MarginLeft(); });
    g.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
    EXPECT_NEAR(margine, 567, 1);
}

// Cancelling the page or printer set-up still builds the document again, while cancelling the
// print dialog builds nothing. A counter inside a builder registered for the test shows which
// happened.
TEST(frmAnteprima, CancelledPageSetUpStillRebuildsTheDocument)
{
    profiliPredefiniti();
    // The tests' printing system is nobody: the PDF output opens the print dialog all the same.
    gImpostazioniVP[1].Device = QStringLiteral("Stampa su file PDF");
    // One build calls the builder twice, so the count is 2 once the preview is open, 4 after the
    // page set-up and 6 after the printer set-up. It stays 6 after the cancelled print.
    int passi = 0;
    registraCostruttoreReport(CostruttoreReport::ProspettoSistema, [&passi](DatiAnteprima &a, bool) {
        ++passi;
        a.vp.Text(QStringLiteral("prospetto"));
    });
    clsSistema sistema;
    sistema.setNomeSistema(QStringLiteral("Alfa"));
    frmAnteprima f;
    mentreMostrata(f, [&] {
        EXPECT_EQ(passi, 2);
        EXPECT_TRUE(testiPagina(f.dati().vp, 1).contains(QStringLiteral("Pagina 1 di 1")));
        // Both set-up dialogs rebuild the document, confirmed or not; a cancelled print does nothing.
        struct Caso
        {
            QString comando;
            int passiDopo;
        };
        const Caso casi[] = {{QStringLiteral("mnuImpostaPagina"), 4},
                             {QStringLiteral("ImpostaST"), 6},
                             {QStringLiteral("Stampa"), 6}};
        for (const Caso &k : casi) {
            SulProssimoDialogo d([](QWidget *w) { static_cast<QDialog *>(w)->reject(); });
            f.azione(k.comando)->trigger();
            EXPECT_EQ(passi, k.passiDopo) << k.comando.toStdString();
        }
    });
    f.RunMeProspetto(sistema, 1);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Alfa (Anteprima)  - Ombracolino Corvalindo"));
    EXPECT_EQ(f.dati().Sistema, nullptr); // released
    // The registered builder holds a reference to passi, a local of this test. Taking it out of
    // the registry before the test ends keeps a later report of this kind from calling it when
    // passi is gone.
    registraCostruttoreReport(CostruttoreReport::ProspettoSistema, nullptr);
}

// An error thrown by the builder becomes a message and the preview stays usable: its page set-up
// can still be changed and is still kept when the window closes.
TEST(frmAnteprima, AFailingReportShowsAnErrorAndStillKeepsThePageSetUp)
{
    profiliPredefiniti();
    registraCostruttoreReport(CostruttoreReport::DebugSistema, [](DatiAnteprima &, bool) {
        throw ErroreNumerato(9, QStringLiteral("prova"), QStringLiteral("Archivio illeggibile."));
    });
    PrompterScriptatoInstallato p;
    clsSistema sistema;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        // The builder has already thrown by now, so this checks that the wait cursor is taken down
        // on the failing path too; a cursor left behind would cover the whole application.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        {
            SulProssimoDialogo d([](QWidget *w) {
                w->findChildren<QDoubleSpinBox *>()[2]->setValue(35); // top margin, mm
                static_cast<QDialog *>(w)->accept();
            });
            // Accepting the set-up builds the report again, so the builder throws a second time.
            // That is why the list below holds "Archivio illeggibile." twice before the message
            // from Stampa.
            f.azione(QStringLiteral("ImpostaPG"))->trigger();
        }
        // A report that failed has no page to print, which Stampa says.
        f.azione(QStringLiteral("Stampa"))->trigger();
        EXPECT_TRUE(f.isVisible());
        // Esc closes the preview as it closes every dialog, keeping the page set-up as Esci does.
        QApplication::setActiveWindow(&f);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        // The key goes to the widget that has the focus, as a real key press would, and to the
        // preview itself when nothing has it. The window is made active first because
        // focusWidget() depends on the active window.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
    });
    std::array<int, 12> estratti{};
    f.RunMeProspettoDebug(sistema, estratti, 1);
    EXPECT_EQ(
        p.prompter.testiMessaggi(),
        (QStringList{QStringLiteral("Archivio illeggibile."), QStringLiteral("Archivio illeggibile."),
                     QStringLiteral("Impossibile stampare il documento.\r\n\r\nArchivio illeggibile.")}));
    EXPECT_EQ(p.prompter.domande().first().titolo, QStringLiteral("Errore!"));
    // The top margin typed as 35 mm: 35 / 25.4 * 1440 = 1984.25 twips, stored as the whole number
    // 1984. It reached the profile although no page was ever built.
    EXPECT_EQ(gImpostazioniVP[1].MarginTop, 1984);
    EXPECT_EQ(f.dati().TipoStampa, 1);
    registraCostruttoreReport(CostruttoreReport::DebugSistema, nullptr);
}

// Checks with a count of drawn pages that the view paints what is visible and not the whole
// document, for each way of laying out the pages, and that page numbers out of range are brought
// back to the nearest end.
TEST(VPAnteprimaVista, DrawsOnlyThePagesOnScreen)
{
    // Declared before the view, and so destroyed after it, because the view is given its address.
    VPDocumento d;
    d.StartDoc();
    for (int i = 1; i <= 60; ++i) {
        // The first page comes with StartDoc, so NewPage is called only from the second text on.
        // The 60 texts then make 60 pages, the number the last checks count on.
        if (i > 1)
            d.NewPage();
        d.Text(QStringLiteral("pagina %1").arg(i));
    }
    d.EndDoc();
    VPAnteprimaVista v;
    v.resize(600, 800);
    v.setDocumento(&d);
    struct Caso
    {
        int modo;
        bool tutte;
        int minime, massime;
    };
    // minime and massime bound the pages painted by one grab(). Thumbnails get a wide range, 2 to
    // 30, since their number depends on how many fit in 600 x 800. With all pages in a row one or
    // two may show, as the window can straddle a page break.
    const Caso casi[] = {{VPAnteprimaVista::ModoPaginaIntera, false, 1, 1},
                         {VPAnteprimaVista::ModoDuePagine, false, 2, 2},
                         {VPAnteprimaVista::ModoMiniature, false, 2, 30},
                         {VPAnteprimaVista::ModoLarghezza, false, 1, 1},
                         {VPAnteprimaVista::ModoPaginaIntera, true, 1, 2}};
    for (const Caso &c : casi) {
        v.setZoomMode(c.modo);
        v.setTutteLePagine(c.tutte);
        // The counter only grows, so it is read before each grab() and the difference is what that
        // single painting drew. grab() paints at once, without waiting for the event loop.
        const int prima = v.pagineDisegnate();
        v.grab();
        EXPECT_GE(v.pagineDisegnate() - prima, c.minime) << c.modo << c.tutte;
        EXPECT_LE(v.pagineDisegnate() - prima, c.massime) << c.modo << c.tutte;
    }
    // All pages in a row: going to page 40 scrolls to it, and still draws only what shows.
    v.setPreviewPage(40);
    // The last case left the view showing whole pages in a row, so page 40 has 39 pages above it.
    // A position beyond 15,000 needs only about 385 pixels for each, well under the height of a
    // whole page in this window.
    EXPECT_GT(v.verticalScrollBar()->value(), 30 * 500);
    const int prima = v.pagineDisegnate();
    v.grab();
    EXPECT_LE(v.pagineDisegnate() - prima, 2);
    // The view itself clamps: 999 becomes 60 and 0 becomes 1. The preview's Vai command behaves
    // differently, staying on the current page when the number is too high.
    v.setPreviewPage(999);
    EXPECT_EQ(v.PreviewPage(), 60);
    v.setPreviewPage(0);
    EXPECT_EQ(v.PreviewPage(), 1);
}

// Stand-ins for the shop tools' documents: the preview reads only their names and, for the
// crossword, its layout kind, Numerone and work file.
class clsSistemaRid
{
public:
    QString NomeSistema() const { return QStringLiteral("Rid"); }
};
// An empty class is enough for a document the preview only passes by reference. These types stand
// outside the unnamed namespace because they must be the very ones named in the signatures of the
// RunMe methods.
class clsMatrici
{
};
class clsBancoBase
{
public:
    QString NomeSistema() const { return QStringLiteral("Banco"); }
};
class clsBancoSistemi
{
};
class clsBancoGenerati
{
};
class clsBancoTipo1
{
};
class clsBancoTipo2
{
};
class clsCruciverba
{
public:
    QString NomeSistema() const { return QStringLiteral("Cruci"); }
    int32_t Figura() const { return 2; }
    int32_t Numerone() const { return 12; }
    // No test here creates this file, so the crossword reports have nothing to list. The tests
    // that open them install a scripted prompter to receive the message that says so.
    QString TempFile() const { return QStringLiteral("/tmp/cruci.tmp"); }
};

// Runs every row of a table through one RunMe method and compares the report kind, the profile and
// the caption seen while the preview was up. Afterwards the preview must hold no pointer to the
// caller's objects.
TEST(frmAnteprima, EveryEntryFixesItsKindProfileAndCaption)
{
    profiliPredefiniti();
    // The archive reports read their rankings; all-zero statistics are enough to open.
    QTemporaryDir archivio;
    gArchivioPath = archivio.path() + QLatin1Char('/');
    // The files get 20 * 16 = 320 and 190 * 16 = 3,040 zero bytes. The sizes matter, not the
    // contents: the archive reports need both files to open.
    for (const auto &[nome, record] : {std::pair{"Ambate.dat", 20}, std::pair{"Ambi.dat", 190}}) {
        QFile f(archivio.filePath(QLatin1String(nome)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(record * 16, '\0'));
    }
    clsSistema sistema;
    sistema.setNomeSistema(QStringLiteral("Alfa"));
    clsSistemaRid rid;
    clsMatrici matrici;
    clsBancoBase banco;
    clsBancoSistemi sistemi;
    clsBancoGenerati generati;
    clsBancoTipo1 tipo1;
    clsBancoTipo2 tipo2;
    clsCruciverba cruciverba;
    QTableWidget griglia(2, 2);
    // The table reports take their caption from this property as it stands, trailing space
    // included, which is why the expected caption ends in a space as well.
    griglia.setProperty("Tag", QStringLiteral("Numeri PARI "));
    // Starts with a space, and the system captions end with one before it, so the full caption has
    // two spaces ahead of the dash. Some table and "Spoglio" captions go without this suffix.
    const QString PN = QStringLiteral(" - Ombracolino Corvalindo");
    struct Caso
    {
        std::function<void(frmAnteprima &)> entra;
        int tipo, profilo;
        QString titolo;
    };
    // The kind alone does not identify a report. Kind 0 is the system report with profile 1, the
    // same with its columns with profile 2 and the columns listing with profile 3; kinds 13 and 17
    // are also told apart by profile. A new entry point needs a row here.
    const Caso casi[] = {
        {[&](frmAnteprima &f) { f.RunMeProspetto(sistema, 1); }, 0, 1,
         QStringLiteral("Alfa (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoColonne(sistema, 2); }, 0, 2,
         QStringLiteral("Alfa (Anteprima) ") + PN},
        {[&](frmAnteprima &f) {
             f.RunMeProspettoDebug(sistema, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 1);
         },
         1, 1, QStringLiteral("Alfa (Anteprima debug) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleAnalisi(griglia, 1, QString()); }, 2, 1,
         QStringLiteral("Numeri PARI ")},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleAnalisiIRitardatari(); }, 3, 1,
         QStringLiteral("I RITARDATARI") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleAnalisiTabelloni(); }, 4, 1,
         QStringLiteral("TABELLONE ANALITICO") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleAnalisiINumeriCaldi(); }, 5, 1,
         QStringLiteral("I NUMERI CALDI") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleAnalisiPrevisioni(); }, 6, 1,
         QStringLiteral("PREVISIONI ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleAnalisiPicchetti(); }, 7, 1,
         QStringLiteral("PICCHETTO") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleEstrazione(QStringLiteral("Estrazione N. 5"), {}); },
         8, 1, QStringLiteral("ESTRAZIONI") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleSpoglio(ListaStampa{}, QStringLiteral("Beta")); }, 9,
         1, QStringLiteral("Spoglio sistema [Beta]")},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleSpoglioGlobale({QStringLiteral("riga")}); }, 11, 1,
         QStringLiteral("Spoglio")},
        {[&](frmAnteprima &f) { f.RunMeProspettoTabelleMatrici(griglia); }, 12, 1,
         QStringLiteral("Numeri PARI ")},
        {[&](frmAnteprima &f) { f.RunMeProspettoRid(rid, matrici); }, 13, 1,
         QStringLiteral("Rid (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoColonneRid(rid, matrici); }, 13, 2,
         QStringLiteral("Rid (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoBanco(banco, griglia); }, 14, 1,
         QStringLiteral("Banco (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoBancoCedole(banco, sistemi, generati, tipo1); }, 15, 1,
         QStringLiteral("Banco (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoRAutoCedole(banco, sistemi, generati, tipo2); }, 16, 1,
         QStringLiteral("Banco (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoCruciverba(cruciverba); }, 17, 1,
         QStringLiteral("Cruci (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeTabulatoCruciverba(cruciverba); }, 17, 3,
         QStringLiteral("Cruci (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeProspettoCruciverbaCedole(cruciverba); }, 18, 1,
         QStringLiteral("Cruci (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeTabulato(QStringLiteral("/tmp/Gamma.Cvc"), 3, QString()); }, 0, 3,
         QStringLiteral("Gamma (Anteprima) ") + PN},
        // Profiles that no report uses build nothing.
        {[&](frmAnteprima &f) { f.RunMeTabulato(QStringLiteral("/tmp/Gamma.Cvc"), 4, QStringLiteral("G")); },
         0, 4, QStringLiteral("G (Anteprima) ") + PN},
        {[&](frmAnteprima &f) { f.RunMeTabulato(QStringLiteral("/tmp/Gamma.Cvc"), 9, QStringLiteral("G")); },
         0, 9, QStringLiteral("G (Anteprima) ") + PN},
    };
    for (const Caso &c : casi) {
        PrompterScriptatoInstallato p; // reports without a builder yet say so, and the preview still opens
        frmAnteprima f;
        QString titolo;
        // Neither -1 is a value the table expects, so a preview that never opened fails the
        // comparison instead of matching by chance.
        int tipo = -1, profilo = -1;
        mentreMostrata(f, [&] {
            titolo = f.windowTitle();
            tipo = f.dati().TipoStampa;
            profilo = f.dati().ProfiloStampa;
        });
        c.entra(f);
        EXPECT_EQ(titolo, c.titolo);
        EXPECT_EQ(tipo, c.tipo) << c.titolo.toStdString();
        EXPECT_EQ(profilo, c.profilo) << c.titolo.toStdString();
        if (c.profilo > 3) {
            // Profiles 4 and 9 have no report to build: the preview opens with no pages and
            // without a message, unlike a builder that fails.
            EXPECT_EQ(f.dati().vp.PageCount(), 0);
            EXPECT_TRUE(p.prompter.domande().isEmpty()); // nothing to build is no error
        }
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        // The system, crossword and bank objects belong to the caller, here locals of the test.
        // The preview holds them only while it runs, so its pointers must be null once the RunMe
        // method has returned.
        EXPECT_EQ(f.dati().Sistema, nullptr);
        EXPECT_EQ(f.dati().Cruciverba, nullptr);
        EXPECT_EQ(f.dati().Banco, nullptr);
    }
}

// The tests' printing system is nobody: a profile that prints to the PDF output opens the print
// dialog all the same, needing no printing system.
TEST(frmAnteprima, PrintingGoesToThePrinterChosenInTheDialog)
{
    Colonne c(15 * 30);
    // Set after Colonne, whose constructor puts the profiles back to their defaults.
    gImpostazioniVP[3].Device = QStringLiteral("Stampa su file PDF");
    struct Caso
    {
        int da, a; // 0: every page
    };
    // The first pass prints every page, the second pages 2 to 3. Each writes its own file,
    // stampa0.pdf and stampa2.pdf, so the check that the file exists cannot be met by the pass
    // before.
    for (const Caso &k : {Caso{0, 0}, Caso{2, 3}}) {
        const QString pdf = c.cartella.filePath(QStringLiteral("stampa%1.pdf").arg(k.da));
        frmAnteprima f;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([&](QWidget *w) {
                auto *dialogo = qobject_cast<QPrintDialog *>(w);
                // These steps run inside the print dialog's own event loop. If this ASSERT fails,
                // the lambda ends before accept() and nothing is printed.
                ASSERT_NE(dialogo, nullptr);
                // The user picks printing to a PDF file, names it, and may choose the pages.
                auto *stampanti = dialogo->findChild<QComboBox *>(QStringLiteral("printers"));
                ASSERT_NE(stampanti, nullptr);
                stampanti->setCurrentIndex(stampanti->findText(QStringLiteral("PDF"), Qt::MatchContains));
                auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("filename"));
                ASSERT_NE(nome, nullptr);
                nome->setText(pdf);
                if (k.da > 0) {
                    auto *intervallo = dialogo->findChild<QRadioButton *>(QStringLiteral("printRange"));
                    ASSERT_NE(intervallo, nullptr);
                    intervallo->setChecked(true);
                    dialogo->findChild<QSpinBox *>(QStringLiteral("from"))->setValue(k.da);
                    dialogo->findChild<QSpinBox *>(QStringLiteral("to"))->setValue(k.a);
                }
                dialogo->accept();
            });
            f.azione(QStringLiteral("mnuStampa"))->trigger();
        });
        f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
        ASSERT_TRUE(QFile::exists(pdf));
        // The pages went to the printer numbered as the preview showed them.
        const int n = f.dati().vp.PageCount();
        // More than three pages are needed so that the range 2 to 3 leaves out a page on each side
        // of it.
        ASSERT_GT(n, 3);
        QProcess testo;
        testo.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!testo.waitForFinished(30000))
            SALTA_SENZA_PARTE("pdftotext (poppler-utils)") << "it is not installed";
        const QString letto = QString::fromUtf8(testo.readAllStandardOutput());
        for (int p = 1; p <= n; ++p) {
            // With pages 2 to 3 picked, "Pagina 2 di n" must be in the text and "Pagina 1 di n"
            // must not. The total stays that of the whole document, not 2. The " di " after the
            // number keeps page 1 from being found in "Pagina 11 di n".
            const bool stampata = k.da == 0 || (p >= k.da && p <= k.a);
            EXPECT_EQ(letto.contains(QStringLiteral("Pagina %1 di %2").arg(p).arg(n)), stampata) << p;
        }
    }
}

// Missing ranking files stop this report before its window shows, with a single message. A report
// whose builder fails is different: there the preview opens all the same.
TEST(frmAnteprima, AnArchiveReportWithoutItsRankingsDoesNotOpen)
{
    profiliPredefiniti();
    QTemporaryDir vuota;
    gArchivioPath = vuota.path() + QLatin1Char('/');
    PrompterScriptatoInstallato p;
    frmAnteprima f;
    // The steps only set this flag, so it stays false when the preview is never shown.
    bool mostrata = false;
    mentreMostrata(f, [&] { mostrata = true; });
    f.RunMeProspettoTabelleAnalisiIRitardatari();
    EXPECT_FALSE(mostrata);
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{QStringLiteral("Impossibile leggere gli archivi.")});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Printing to a file proposes a file in the user's documents named after the report and its
// system (the home folder when there is no documents folder), and the proposed file is written.
TEST(frmAnteprima, PrintingToAFileProposesTheReportsNameInTheDocuments)
{
    Colonne c(30);
    gImpostazioniVP[3].Device = QStringLiteral("Stampa su file PDF");
    for (const bool conDocumenti : {true, false}) {
        // Gives each pass a home folder of its own. The ASSERT below makes sure the documents
        // folder lies inside it before anything is created or printed, so the test cannot write
        // among the real user's documents.
        CasaProvvisoria casa;
        const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        ASSERT_TRUE(documenti.startsWith(casa.percorso())) << documenti.toStdString();
        if (conDocumenti) {
            ASSERT_TRUE(QDir().mkpath(documenti));
        }
        // The system is named "Sistema: prova/1" below. The colon and the slash each become an
        // underscore while the spaces stay, which gives "Sistema_ prova_1". In the second pass the
        // documents folder is not created, so the same name is expected in the home folder.
        const QString atteso = (conDocumenti ? documenti : casa.percorso()) +
                               QStringLiteral("/Colonne del sistema - Sistema_ prova_1.pdf");
        QString proposto;
        frmAnteprima f;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([&](QWidget *w) {
                auto *dialogo = qobject_cast<QPrintDialog *>(w);
                ASSERT_NE(dialogo, nullptr);
                EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Stampa"));
                auto *stampanti = dialogo->findChild<QComboBox *>(QStringLiteral("printers"));
                ASSERT_NE(stampanti, nullptr);
                stampanti->setFocus();
                // End moves to the last entry of the list by keyboard, as a user would, and the
                // next check makes sure that this entry is the PDF output.
                QTest::keyClick(stampanti, Qt::Key_End);
                EXPECT_EQ(stampanti->currentText(), QStringLiteral("Stampa su file (PDF)"));
                auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("filename"));
                ASSERT_NE(nome, nullptr);
                // Read before the dialog is confirmed and left unedited, so the file checked at
                // the end is the one the program proposed.
                proposto = nome->text();
                confermaStampa(dialogo);
            });
            premiStampa(f);
        });
        f.RunMeTabulato(c.percorso, 3, QStringLiteral("Sistema: prova/1"));
        EXPECT_EQ(proposto, atteso);
        EXPECT_TRUE(QFile::exists(atteso));
    }
}

// "Imposta stampante" is a set-up: its buttons read OK and Annulla, and it prints nothing and asks
// nothing, not even when it is given the PDF output and the file a print would propose is there
// already. The printer and the page chosen stay with the profile.
TEST(frmAnteprima, ThePrinterSetUpPrintsNothingAsksNothingAndKeepsTheChoice)
{
    Colonne c(30);
    CasaProvvisoria casa;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(QDir().mkpath(documenti));
    // This is the very name a print of "Prova" would propose. With the file already there, a
    // set-up that printed would either ask about replacing it or change its contents, and both are
    // checked below.
    const QString esistente = documenti + QStringLiteral("/Colonne del sistema - Prova.pdf");
    {
        QFile vecchio(esistente);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    // The profile starts with no printer and in portrait, the opposite of what the dialog will
    // choose, so PDF output and landscape found at the end can only come from the set-up.
    gImpostazioniVP[3].Device.clear();
    gImpostazioniVP[3].Orientation = VP::Verticale;
    PrompterScriptatoInstallato p;
    QStringList pulsanti;
    bool orizzontale = false;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        SulProssimoDialogo d([&](QWidget *w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Imposta stampante"));
            auto &impostazione = *static_cast<QDialog *>(w);
            pulsanti = pulsantiImpostazione(impostazione);
            scegliPdfOrizzontale(impostazione, "cmdOK");
        });
        auto *barra = f.findChild<QToolBar *>();
        ASSERT_NE(barra, nullptr);
        // Clicks the toolbar button itself, so the way from the button to the action is covered
        // too and not just the action.
        QTest::mouseClick(barra->widgetForAction(f.azione(QStringLiteral("ImpostaST"))), Qt::LeftButton);
        orizzontale = f.dati().vp.PageWidth() > f.dati().vp.PageHeight();
    });
    f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
    EXPECT_EQ(pulsanti, (QStringList{QStringLiteral("OK"), QStringLiteral("Annulla")}));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_TRUE(orizzontale); // the document was built anew on the page chosen
    EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Stampa su file PDF"));
    EXPECT_EQ(gImpostazioniVP[3].Orientation, VP::Orizzontale);
    // Nothing was printed: the documents hold the old file alone, as it was.
    EXPECT_EQ(QDir(documenti).entryList(QDir::Files), QStringList{QFileInfo(esistente).fileName()});
    QFile vecchio(esistente);
    ASSERT_TRUE(vecchio.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchio.readAll(), QByteArray("vecchio"));
}

// "Imposta stampante" opens on the printer the preview's pages go to, as the slips' set-up does:
// a profile with no printer of its own goes to the default printer, and on a machine with none
// to the PDF output. Annulla leaves the profile as it was.
TEST(frmAnteprima, ThePrinterSetUpOpensOnThePrinterInUse)
{
    Colonne c(30);
    gImpostazioniVP[3].Device.clear();
    // The expected name depends on the machine: with a default printer the set-up must open on it,
    // without one on the PDF output. The test can therefore run on both.
    const QString predefinita = QPrinterInfo::defaultPrinterName();
    const QString attesa = predefinita.isEmpty() ? QStringLiteral("Stampa su file PDF") : predefinita;
    QString mostrata;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        SulProssimoDialogo d([&](QWidget *w) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Imposta stampante"));
            // If the box is not found, mostrata stays empty and the comparison after the run
            // fails, since the expected name is never empty.
            if (auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("cboStampante")))
                mostrata = stampanti->currentText();
            static_cast<QDialog *>(w)->reject();
        });
        auto *barra = f.findChild<QToolBar *>();
        ASSERT_NE(barra, nullptr);
        QTest::mouseClick(barra->widgetForAction(f.azione(QStringLiteral("ImpostaST"))), Qt::LeftButton);
    });
    f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
    EXPECT_EQ(mostrata, attesa);
    // The profile still has no printer of its own: the name shown in the box was only where the
    // pages would go, and a cancelled set-up must not store it.
    EXPECT_EQ(gImpostazioniVP[3].Device, QString());
}

// The profile's printer cannot be checked (the tests' own printing system is nobody): the printer
// set-up opens on it, as stored, and says why; confirmed with nothing changed, it and the page set-up
// leave the profile's printer as stored.
TEST(frmAnteprima, SetUpsConfirmedUnchangedKeepAPrinterThatCannotBeChecked)
{
    Colonne c(20);
    for (const char *comando : {"ImpostaST", "mnuImpostaPagina"}) {
        SCOPED_TRACE(comando);
        // Set again for each command, so the second one does not depend on what the first left in
        // the profile.
        gImpostazioniVP[3].Device = QStringLiteral("Ufficio");
        QString mostrata, riga;
        frmAnteprima f;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([&](QWidget *w) {
                if (auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("cboStampante")))
                    mostrata = stampanti->currentText();
                // The line is read only when it is visible: text kept in a hidden label is not
                // something the user was told, and riga then stays empty.
                if (auto *linea = w->findChild<QLabel *>(QStringLiteral("lblStampante"));
                    linea && linea->isVisible())
                    riga = linea->text();
                static_cast<QDialog *>(w)->accept();
            });
            f.azione(QString::fromLatin1(comando))->trigger();
        });
        f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
        // Only the printer set-up is checked for the printer's name and the reason. string_view
        // compares the characters, where == on two const char pointers would compare addresses.
        if (std::string_view(comando) == "ImpostaST") {
            EXPECT_EQ(mostrata, QStringLiteral("Ufficio"));
            EXPECT_EQ(riga, QStringLiteral("Nessun sistema di stampa è in funzione su questo computer."));
        }
        EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Ufficio"));
    }
}

// The tip is read from the button made for the action in the toolbar, as that is the widget the
// pointer rests on.
TEST(frmAnteprima, TheWholePageButtonsTipReadsVisualizza)
{
    Colonne c(15);
    QString suggerimento;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        auto *barra = f.findChild<QToolBar *>();
        ASSERT_NE(barra, nullptr);
        QWidget *pulsante = barra->widgetForAction(f.azione(QStringLiteral("Intera")));
        ASSERT_NE(pulsante, nullptr);
        // The tip the user reads when the pointer rests on the button.
        const QPoint centro = pulsante->rect().center();
        // Sending the help event directly shows the tip without moving the pointer or waiting for
        // the hover delay. The text is read straight after, before the tip can go away.
        QHelpEvent evento(QEvent::ToolTip, centro, pulsante->mapToGlobal(centro));
        QApplication::sendEvent(pulsante, &evento);
        suggerimento = QToolTip::text();
    });
    f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
    EXPECT_EQ(suggerimento, QStringLiteral("Visualizza la pagina intera"));
}

// A first start on a machine without printers: every print profile, loaded from an empty store as
// the start-up loads them, is on portrait A4, and every report opens on it, the crossword's among
// them: its document is 595 x 842 points, as a PDF reads it, and its page set-up shows "A4".
TEST(frmAnteprima, AFirstStartPrintsEveryReportOnA4)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers: the first start takes the default printer's paper";
    static QTemporaryDir archivio; // the store outlives the test, as later tests may still write
    // Both formats are redirected, and before anything is loaded, because setPath affects only the
    // QSettings objects created after it. The profiles are then read from an empty store and not
    // from the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, archivio.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, archivio.path());
    gImpostazioniVP = {};
    // Record 0 gets the set-up of a new document before the profiles are loaded, and the order
    // matters: the next test covers profiles loaded without this step, whose paper nobody has set.
    VPLeggiImpostazioniPredefinite(gImpostazioniVP[0]);
    CaricaImpostazioni();
    for (size_t p = 0; p < gImpostazioniVP.size(); ++p) {
        EXPECT_EQ(gImpostazioniVP[p].PaperSize, int(QPageSize::A4)) << "profile " << p;
        EXPECT_EQ(gImpostazioniVP[p].Orientation, int(VP::Verticale)) << "profile " << p;
    }

    clsSistema sistema;
    sistema.setNomeSistema(QStringLiteral("Alfa"));
    clsCruciverba cruciverba;
    const struct
    {
        const char *nome;
        std::function<void(frmAnteprima &)> entra;
    } casi[] = {
        {"system report", [&](frmAnteprima &f) { f.RunMeProspetto(sistema, 1); }},
        {"system report with columns", [&](frmAnteprima &f) { f.RunMeProspettoColonne(sistema, 2); }},
        {"columns listing",
         [&](frmAnteprima &f) { f.RunMeTabulato(QStringLiteral("/tmp/Gamma.Cvc"), 3, {}); }},
        {"crossword report", [&](frmAnteprima &f) { f.RunMeProspettoCruciverba(cruciverba); }},
        {"crossword listing", [&](frmAnteprima &f) { f.RunMeTabulatoCruciverba(cruciverba); }},
        {"crossword coupons", [&](frmAnteprima &f) { f.RunMeProspettoCruciverbaCedole(cruciverba); }},
    };
    for (const auto &c : casi) {
        PrompterScriptatoInstallato prompter; // the empty crossword's reports say why they are empty
        frmAnteprima f;
        QSizeF punti;
        QString carta;
        mentreMostrata(f, [&] {
            // Page sizes are in twips, 20 to the point: a width of 11,900 gives 595 and a height
            // of 16,840 gives 842.
            punti = QSizeF(f.dati().vp.PageWidth(), f.dati().vp.PageHeight()) / 20;
            SulProssimoDialogo d([&carta](QWidget *w) {
                auto *box = w->findChild<QComboBox *>(QStringLiteral("cboCarta"));
                ASSERT_NE(box, nullptr);
                carta = box->currentText();
                qobject_cast<QDialog *>(w)->reject();
            });
            f.azione(QStringLiteral("ImpostaPG"))->trigger();
        });
        // Runs the report's entry point with the steps above already waiting; it returns when the
        // preview has closed.
        c.entra(f);
        EXPECT_EQ(punti, QSizeF(595, 842)) << c.nome;
        EXPECT_EQ(carta, QStringLiteral("A4")) << c.nome;
    }
}

// A profile's paper that nobody set, or one no page size has, opens the crossword listing on A4,
// not on Letter (QPageSize's 0); a Letter the user chose stays Letter, in the preview and in its
// page set-up.
TEST(frmAnteprima, APaperNobodySetOpensOnA4AndAChosenLetterStaysLetter)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has printers: a new document takes the default printer's paper";
    // Being static also lets the first case below use it in a lambda that captures nothing.
    static QTemporaryDir vuoto; // the store outlives the test, as later tests may still write
    const QSizeF a4(595, 842), lettera(612, 792);
    const struct
    {
        const char *nome;
        std::function<void()> profilo;
        QSizeF punti;
        int carta;
    } casi[] = {
        {"profiles loaded before record 0 held a new document's set-up",
         [] {
             QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, vuoto.path());
             QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, vuoto.path());
             // Every record is zeroed and, unlike at a first start, record 0 is not filled before
             // loading. A paper left at 0 would read as Letter, so this case shows that an unset
             // paper is told apart from a chosen one.
             gImpostazioniVP = {};
             CaricaImpostazioni();
         },
         a4, int(QPageSize::A4)},
        {"a paper code no page size has",
         [] {
             // Only profile 3 is prepared, since the crossword listing opens on that one.
             profiloPredefinito(3);
             gImpostazioniVP[3].PaperSize = 999;
         },
         a4, int(QPageSize::A4)},
        {"Letter as the user chose it",
         [] {
             profiloPredefinito(3);
             gImpostazioniVP[3].PaperSize = int(QPageSize::Letter);
         },
         lettera, int(QPageSize::Letter)},
    };
    clsCruciverba cruciverba;
    for (const auto &c : casi) {
        c.profilo();
        PrompterScriptatoInstallato prompter; // the empty crossword's listing says why it is empty
        frmAnteprima f;
        QSizeF punti;
        // Starts at -1 and not 0, because 0 is Letter: a box that was never read must not look
        // like a Letter found in it.
        int carta = -1;
        mentreMostrata(f, [&] {
            punti = QSizeF(f.dati().vp.PageWidth(), f.dati().vp.PageHeight()) / 20;
            SulProssimoDialogo d([&carta](QWidget *w) {
                auto *box = w->findChild<QComboBox *>(QStringLiteral("cboCarta"));
                ASSERT_NE(box, nullptr);
                carta = box->currentData().toInt();
                // Accepted, not cancelled, so that the paper shown is written to the profile. In
                // the case of code 999 the profile must then hold A4.
                qobject_cast<QDialog *>(w)->accept();
            });
            f.azione(QStringLiteral("ImpostaPG"))->trigger();
        });
        f.RunMeTabulatoCruciverba(cruciverba);
        EXPECT_EQ(punti, c.punti) << c.nome;
        EXPECT_EQ(carta, c.carta) << c.nome;
        EXPECT_EQ(gImpostazioniVP[3].PaperSize, c.carta) << c.nome << ": the profile keeps what was shown";
    }
}

// A page set-up whose paper box has nothing chosen leaves the paper as it was.
TEST(frmAnteprima, APageSetUpWithNoPaperChosenKeepsThePaper)
{
    Colonne c(20);
    // Two papers are needed, because each catches a different slip. An empty choice read as 0
    // would turn A4 into Letter, and one replaced by a default of A4 would turn Letter into A4.
    for (const QPageSize::PageSizeId carta : {QPageSize::A4, QPageSize::Letter}) {
        gImpostazioniVP[3].PaperSize = int(carta);
        frmAnteprima f;
        int dopo = -1;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([](QWidget *w) {
                auto *box = w->findChild<QComboBox *>(QStringLiteral("cboCarta"));
                ASSERT_NE(box, nullptr);
                // Index -1 leaves the box without a current entry, so its currentData() is an
                // invalid QVariant, which toInt() turns into 0, the code of Letter.
                box->setCurrentIndex(-1);
                qobject_cast<QDialog *>(w)->accept();
            });
            f.azione(QStringLiteral("ImpostaPG"))->trigger();
            // Read after trigger() has returned, so the set-up has been accepted and applied; the
            // profile is checked separately once the preview has closed.
            dopo = f.dati().vp.PaperSize();
        });
        f.RunMeTabulato(c.percorso, 3, QStringLiteral("Prova"));
        EXPECT_EQ(dopo, int(carta)) << qPrintable(QPageSize::name(carta));
        EXPECT_EQ(gImpostazioniVP[3].PaperSize, int(carta)) << qPrintable(QPageSize::name(carta));
    }
}
