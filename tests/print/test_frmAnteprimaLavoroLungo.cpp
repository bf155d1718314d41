#include "StampaDallAnteprima.h"
#include "support/PuntatoreCampionato.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include "core/forms/FinestraAvanzamento.h"

#include <QFile>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

// A print of several hundred pages shows that it works from the print dialog's Stampa to its end: the
// wait cursor all the time, the pages' progress as they are drawn, and the preview repainting
// meanwhile. The progress has Annulla: on the PDF output it leaves the file as it was.

namespace {

using namespace std::chrono_literals;

const QString Ufficio = QStringLiteral("Ufficio");

// What the user sees while the print goes on.
struct Attesa
{
    QList<bool> letture;      // of the cursor from Stampa on: true where it was the wait cursor
    bool avanzamento = false; // the progress window showed
    bool annullabile = false; // with Annulla
    int pagine = 0;           // the preview's pages
};

// Prints the listing of s from its preview, pressing Enter in the print dialog once sulDialogo has
// set it, and reads the cursor from then until the print ends. The progress window shows at once;
// annulla presses its Annulla as it first shows. Writing over a file is confirmed.
Attesa stampa(Stampa &s, const std::function<void(QWidget &)> &sulDialogo, bool annulla = false)
{
    Attesa a;
    const auto prima = FinestraAvanzamento::attesaPrimaDiMostrarsi();
    FinestraAvanzamento::setAttesaPrimaDiMostrarsi(0ms);
    frmAnteprima f;
    std::optional<PuntatoreCampionato> puntatore;
    QTimer vista;
    QObject::connect(&vista, &QTimer::timeout, [&] {
        // Qt's print dialog asks before it writes over a file.
        if (auto *domanda = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            QTest::mouseClick(domanda->button(QMessageBox::Yes), Qt::LeftButton);
            return;
        }
        auto *finestra = f.findChild<QProgressDialog *>(QStringLiteral("frmAvanzamentoStampa"));
        if (!finestra || !finestra->isVisible())
            return;
        a.avanzamento = true;
        auto *pulsante = finestra->findChild<QPushButton *>();
        a.annullabile = pulsante && pulsante->isVisible();
        if (annulla && a.annullabile)
            QTest::mouseClick(pulsante, Qt::LeftButton);
    });
    mentreMostrata(f, [&] {
        a.pagine = f.dati().vp.PageCount();
        SulProssimoDialogo d([&](QWidget *w) {
            sulDialogo(*w);
            vista.start(5);
            premiInvioSulDialogo(*w);
            puntatore.emplace();
        });
        premiStampa(f);
        if (puntatore)
            puntatore->fine();
        vista.stop();
    });
    f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
    FinestraAvanzamento::setAttesaPrimaDiMostrarsi(prima);
    if (puntatore)
        a.letture = puntatore->letture();
    return a;
}

// The readings the wait cursor is missing from while the print went on: every one before the last
// with the wait cursor. After that the print has ended, bar the few readings the window thread makes
// on its way back to the test.
int senzaAttesa(const QList<bool> &letture)
{
    return int(std::count(letture.begin(), letture.begin() + (letture.lastIndexOf(true) + 1), false));
}

constexpr int Colonne = 15 * 1700;

} // namespace

TEST(frmAnteprimaLavoroLungo, APrintOfSeveralHundredPagesShowsTheWaitCursorAndItsProgressAllTheTime)
{
    for (const bool suFile : {true, false}) {
        SCOPED_TRACE(suFile ? "the PDF output" : "a printer");
        std::optional<SistemaStampaProva> cups;
        if (!suFile) {
            cups.emplace();
            if (!cups->avviato())
                SALTA_SENZA_PARTE("printing system of the test's own (cupsd)")
                    << cups->motivo().toStdString();
            ASSERT_TRUE(cups->aggiungiCoda(Ufficio, true));
        }
        Stampa s(suFile ? QStringLiteral("Stampa su file PDF") : Ufficio, Colonne);
        const QString pdf = s.cartella.filePath(QStringLiteral("lungo.pdf"));
        const Attesa a = stampa(s, [&](QWidget &dialogo) {
            if (suFile)
                sulFile(dialogo, pdf);
        });
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
        ASSERT_GE(a.pagine, 200) << "not several hundred pages";
        EXPECT_TRUE(a.letture.contains(true)) << "no wait cursor read while the print went on";
        EXPECT_EQ(senzaAttesa(a.letture), 0) << "readings without the wait cursor, of " << a.letture.size();
        EXPECT_LE(a.letture.size() - a.letture.lastIndexOf(true) - 1, 3) << "the wait cursor left early";
        EXPECT_TRUE(a.avanzamento) << "no progress shown, or the preview held";
        EXPECT_TRUE(a.annullabile);
        if (suFile) {
            EXPECT_EQ(paginePdf(pdf), a.pagine);
        } else {
            ASSERT_TRUE(cups->attendiStampati(Ufficio));
            EXPECT_EQ(cups->lavori(Ufficio).size(), 1);
        }
    }
}

// Annulla while the PDF output is written leaves the file that was there as it was, and says nothing.
TEST(frmAnteprimaLavoroLungo, AnnullaWhileThePdfIsWrittenLeavesTheOldFile)
{
    Stampa s(QStringLiteral("Stampa su file PDF"), Colonne);
    const QString pdf = s.cartella.filePath(QStringLiteral("vecchio.pdf"));
    {
        QFile vecchio(pdf);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("vecchio");
    }
    const Attesa a = stampa(
        s, [&](QWidget &dialogo) { sulFile(dialogo, pdf); }, true);
    EXPECT_TRUE(a.avanzamento);
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    QFile letto(pdf);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    EXPECT_EQ(letto.readAll(), QByteArray("vecchio"));
}

// Annulla while a printer's print goes on stops it: nothing prints, and a job already made is
// cancelled; nothing is said.
TEST(frmAnteprimaLavoroLungo, AnnullaOnAPrintersPrintPrintsNothing)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    Stampa s(Ufficio, Colonne);
    const Attesa a = stampa(
        s, [](QWidget &) {}, true);
    EXPECT_TRUE(a.avanzamento);
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), QStringList());
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    for (const auto &l : cups.lavori(Ufficio))
        EXPECT_EQ(l.stato, SistemaStampaProva::Annullato);
    EXPECT_FALSE(QFile::exists(cups.documento(Ufficio)));
}
