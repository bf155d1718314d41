/*
 * Drives the tool windows from outside: each test writes small column files, calls a form's RunMe
 * and checks its result, the file produced, the messages asked and what the window showed. RunMe
 * does not return while its window is up, so whatever must be done to the window is arranged
 * beforehand, with an AlTermine hook for the ended state or a single-shot QTimer for the working
 * one. The hooks copy labels into local variables and close the window, and most checks follow
 * once RunMe has returned. Messages go to a scripted prompter that records them, except in the
 * test that installs the Qt one.
 */
#include "AlTermine.h"
#include "AzioneModale.h"

#include "../CartellaProva.h"
#include "../FileProva.h"

#include "checking/forms/frmAccorpamento.h"
#include "checking/forms/frmAggiungiFisseMonitor.h"
#include "checking/forms/frmConfrontaColonna.h"
#include "checking/forms/frmMischiaColonne.h"
#include "checking/forms/frmSommaFile.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/Versione.h"
#include "core/forms/PrompterQt.h"
#include "support/ChiamateRegistrate.h"

#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTest>

using FileProva::colonna;

namespace {

// The base supplies the folder and its paths. With the scripted prompter in place no message box
// waits for a click, so a test that expects a question queues its answer before calling RunMe.
class FinestreStrumenti : public CartellaProva
{
protected:
    // The 11 subsets of 1..11 and one column that merges with nothing.
    QString daAccorpare()
    {
        std::vector<Colonna> colonne;
        for (Colonna c : FileProva::integrale(11))
            colonne.push_back(c);
        // It shares at most the number 11 with the subsets, so a set holding it and one of them
        // would need at least 19 numbers, beyond the 14 of the largest merge.
        colonne.push_back(colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        return file("origine.Cvc", colonne, FileProva::codaProva(0x03FF03FF, 12));
    }

    PrompterScriptatoInstallato m_prompter;
};

} // namespace

TEST_F(FinestreStrumenti, TheMergeShowsItsCountsAndReturnsThemOnceClosed)
{
    QString titolo, stato, pulsante, iniziali, accorpate, finali;
    bool restaConEsc = false;
    // The hook must exist before RunMe is called, because RunMe returns only after the hook has
    // closed the window.
    AlTermine chiudi([&](FinestraStrumento &f) {
        titolo = f.windowTitle();
        stato = f.findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
        pulsante = testoPulsante(f);
        iniziali = valoreRiga(f, 0);
        accorpate = valoreRiga(f, 1);
        finali = valoreRiga(f, 2);
        // Esc goes first and visibility is read at once: the Return that follows really closes the
        // window and would hide the answer.
        QTest::keyClick(&f, Qt::Key_Escape);
        restaConEsc = f.isVisible();
        QTest::keyClick(&f, Qt::Key_Return);
    });
    // The 5 is a marker. A successful merge must overwrite it, while the failing and stopped runs
    // below check that their own marker survives.
    double singole = 5;
    frmAccorpamento finestra;
    // At level 3 an 11-number column needs 9 of its 11 subsets, and all 11 are here, so they
    // become one record and the odd column is the second. The merged record stands for 11 single
    // columns, hence singole is 11 + 1 = 12, while the middle row shows the 2 records written.
    const double record = finestra.RunMe(daAccorpare(), percorso("accorpato.Cvc"), 3, 11, singole);
    EXPECT_EQ(record, 2);
    EXPECT_EQ(singole, 12);
    EXPECT_EQ(titolo, QStringLiteral("Accorpamento colonne (Livello 3)"));
    EXPECT_EQ(stato, QStringLiteral("Accorpamento colonne terminato!"));
    EXPECT_EQ(pulsante, QStringLiteral("Chiudi"));
    EXPECT_EQ(iniziali, QStringLiteral("12"));
    EXPECT_EQ(accorpate, QStringLiteral("2"));
    EXPECT_EQ(finali, QStringLiteral("12"));
    EXPECT_TRUE(restaConEsc) << "Esc closed the ended merge: only its Chiudi does";
    EXPECT_TRUE(m_prompter.prompter.domande().isEmpty()) << "the merge asks nothing";
}

TEST_F(FinestreStrumenti, AFailedMergeTellsWhyClosesAndKeepsTheCount)
{
    // One 11-number column under a trailer whose merge flag is 1, which is enough to be refused.
    // No hook is set, since a failed merge has to close its own window for RunMe to return.
    const QString accorpata = file("accorpata.Cvc", {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})},
                                   FileProva::codaProva(0x7FF, 11, 1));
    double singole = 5;
    frmAccorpamento finestra;
    EXPECT_EQ(finestra.RunMe(accorpata, percorso("accorpato.Cvc"), 0, 14, singole), 0);
    EXPECT_EQ(singole, 5);
    // This one is an ASSERT because first() below needs a list that is not empty.
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    const PrompterScriptato::Domanda &d = m_prompter.prompter.domande().first();
    EXPECT_EQ(d.testo, QStringLiteral("Errore!\nColonne già accorpate."));
    EXPECT_EQ(d.titolo, nomeProdotto());
    EXPECT_EQ(d.icona, int(Prompter::Critico));
    EXPECT_FALSE(QFile::exists(percorso("accorpato.Cvc")));
}

// The merged file has replaced the old one, but the system did not confirm its folder on disk:
// the tool still ends with its counts, and the user is warned that the file may not survive a
// power cut.
TEST_F(FinestreStrumenti, AMergeWhoseFolderIsNotConfirmedOnDiskEndsAndWarns)
{
    const QString origine = daAccorpare();
    FileProva::scrivi(percorso("accorpato.Cvc"), "vecchio");
    ChiamateRegistrate registro;
    // The fault hits the sync of the folder, which comes after the new file has taken the old
    // one's place. That is why the run still counts 2 records, the message is a warning and not an
    // error, and the old text is gone.
    registro.guasta(QStringLiteral("fsync cartella"), EIO);
    QString stato;
    AlTermine chiudi([&](FinestraStrumento &f) {
        stato = f.findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
        QTest::keyClick(&f, Qt::Key_Return);
    });
    double singole = 5;
    frmAccorpamento finestra;
    EXPECT_EQ(finestra.RunMe(origine, percorso("accorpato.Cvc"), 3, 11, singole), 2);
    EXPECT_EQ(stato, QStringLiteral("Accorpamento colonne terminato!"));
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    const PrompterScriptato::Domanda &d = m_prompter.prompter.domande().first();
    EXPECT_EQ(d.testo, "Il file <" + percorso("accorpato.Cvc") +
                           "> è stato salvato, ma il sistema non conferma di averlo registrato su disco: "
                           "dopo un'interruzione di corrente potrebbe ricomparire il file precedente.");
    EXPECT_EQ(d.titolo, QStringLiteral("Attenzione!"));
    EXPECT_EQ(d.icona, int(Prompter::Avviso));
    EXPECT_NE(FileProva::leggi(percorso("accorpato.Cvc")), "vecchio");
}

// Esc while the merge works neither stops it nor closes its window: its button and the close box do.
TEST_F(FinestreStrumenti, TheMergeStopsOnItsButtonOrTheCloseBoxButNotOnEsc)
{
    // All 184,756 ten-number subsets of 1..20, that is C(20,10), so that the merge is still
    // working when the timer below fires.
    const QString grande =
        file("grande.Cvc", FileProva::integrale(20), FileProva::codaProva(0x03FF03FF, 184756));
    enum class Gesto { Pulsante, Chiusura };
    // Both gestures must end alike: 0 returned, singole still 7 and the old file intact. The
    // destination is written again on each turn so that the second gesture does not rest on the
    // first.
    for (Gesto gesto : {Gesto::Pulsante, Gesto::Chiusura}) {
        const char *nome = gesto == Gesto::Pulsante ? "cmdStop" : "close box";
        FileProva::scrivi(percorso("accorpato.Cvc"), "vecchio");
        // Both flags start at the failing value, so a timer that never reaches the window cannot
        // let the test pass.
        bool annullataConEsc = true, apertaDopoEsc = false;
        // Fires while RunMe is running, when the tool's window is the active modal one. A failed
        // ASSERT in here leaves just the lambda, not the test.
        QTimer::singleShot(60, [&] {
            auto *f = qobject_cast<FinestraStrumento *>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            ASSERT_FALSE(f->concluso()) << "the merge ended too soon to be stopped";
            QTest::keyClick(f, Qt::Key_Escape);
            // Read between Esc and the gesture, so that a cancellation seen here can have come
            // from Esc alone.
            annullataConEsc = f->annullato();
            apertaDopoEsc = f->isVisible();
            if (gesto == Gesto::Pulsante)
                QTest::mouseClick(f->findChild<QPushButton *>(QStringLiteral("cmdStop")), Qt::LeftButton);
            else
                f->close();
        });
        double singole = 7;
        frmAccorpamento finestra;
        EXPECT_EQ(finestra.RunMe(grande, percorso("accorpato.Cvc"), 10, 14, singole), 0) << nome;
        EXPECT_FALSE(annullataConEsc) << "Esc stopped the merge";
        EXPECT_TRUE(apertaDopoEsc) << "Esc closed the merge's window";
        EXPECT_FALSE(finestra.isVisible()) << nome;
        EXPECT_EQ(singole, 7) << nome;
        EXPECT_EQ(FileProva::leggi(percorso("accorpato.Cvc")), "vecchio") << nome;
    }
}

TEST_F(FinestreStrumenti, TheComparisonAsksBeforeReplacingAndShowsItsRows)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const QString memoria = file("memoria.Cvc", {a}, FileProva::codaProva(0x3FF, 1));
    // The 1,200 equal columns share no number with the one in memory, so at guarantee 8 it covers
    // none of them. The last column is the one in memory itself, with all 10 numbers in common,
    // and is covered.
    std::vector<Colonna> colonne(1200, colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    colonne.push_back(a);
    const QString disco = file("disco.Cvc", colonne, FileProva::codaProva(0x03FF0000, 1201));
    const QString destinazione = percorso("scoperte.Cvc");
    FileProva::scrivi(destinazione, "vecchio");

    // No: the window closes and nothing is read or written.
    m_prompter.prompter.rispondiMessaggio(Prompter::No);
    frmConfrontaColonna no;
    no.RunMe(memoria, disco, destinazione, 8);
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_EQ(m_prompter.prompter.domande()[0].testo,
              QStringLiteral("Sostituire il file <") + destinazione + QStringLiteral("> ?"));
    EXPECT_EQ(FileProva::leggi(destinazione), "vecchio");

    // The refusal left the old file in place, so the same destination raises the question again,
    // this time answered with yes.
    m_prompter.prompter.rispondiMessaggio(Prompter::Si);
    QString titolo;
    QStringList righe;
    int barra = 0;
    AlTermine chiudi([&](FinestraStrumento &f) {
        titolo = f.windowTitle();
        for (int r = 0; r < 4; ++r)
            righe << valoreRiga(f, r);
        barra = f.findChild<QProgressBar *>(QStringLiteral("Barra"))->value();
        // Unlike the merge, an ended comparison closes on Esc. If it did not, RunMe would not
        // return.
        QTest::keyClick(&f, Qt::Key_Escape);
    });
    frmConfrontaColonna si;
    si.RunMe(memoria, disco, destinazione, 8);
    EXPECT_EQ(titolo, QStringLiteral("Confronto colonne a garanzia 8 terminato."));
    // One column in memory, 1,201 on disk and 1,200 left uncovered. The counts are shown with the
    // Italian thousands dot.
    EXPECT_EQ(righe, QStringList({"1", "1.201", "1.200", "1.200"}));
    EXPECT_EQ(barra, 100);
    // A column takes 4 bytes and the trailer as much as three columns: (1,200 + 3) * 4 = 4,812
    // bytes. Equal uncovered columns are therefore all written, not reduced to one.
    EXPECT_EQ(FileProva::leggi(destinazione).size(), (1200 + 3) * 4);
}

// The overwrite question comes alone, before the tool's window: No leaves no window behind and
// the file as it was.
TEST_F(FinestreStrumenti, TheOverwriteQuestionComesBeforeTheWindow)
{
    const QString origine =
        file("origine.Cvc", {colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}, FileProva::codaProva(0x3FF, 1));
    const QString destinazione = percorso("mischiato.Cvc");
    FileProva::scrivi(destinazione, "vecchio");
    // The scripted prompter shows no box, so the real one is installed here to see what is on
    // screen while the question is up.
    PrompterQt reale;
    Prompter::set(&reale);
    frmMischiaColonne finestra;
    // Starts as true, so the check below also fails if the box never appears and the action never
    // runs.
    bool finestraSotto = true;
    {
        AzioneModale domanda(
            [&](QDialog &box) {
                finestraSotto = finestra.isVisible();
                // The button is found by its text, which includes the ampersand that marks its
                // shortcut letter.
                for (QAbstractButton *b : static_cast<QMessageBox &>(box).buttons())
                    if (b->text() == QStringLiteral("&No"))
                        QTest::mouseClick(b, Qt::LeftButton);
            },
            nullptr, "QMessageBox");
        finestra.RunMe(origine, destinazione);
    }
    // The fixture's prompter goes back before reale, a local object, is destroyed; otherwise the
    // installed pointer would outlive it.
    Prompter::set(&m_prompter.prompter);
    EXPECT_FALSE(finestraSotto) << "the progress window was up under the question";
    EXPECT_FALSE(finestra.isVisible());
    EXPECT_EQ(FileProva::leggi(destinazione), "vecchio");
}

TEST_F(FinestreStrumenti, AToolRefusesADestinationThatIsItsSourceWithoutAsking)
{
    const QString origine = daAccorpare();
    const QByteArray prima = FileProva::leggi(origine);
    frmMischiaColonne finestra;
    // The destination exists, yet the refusal is the one message recorded: the check against the
    // sources comes before the overwrite question, for which no answer is queued.
    finestra.RunMe(origine, origine);
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_TRUE(
        m_prompter.prompter.domande()[0].testo.contains(QStringLiteral("è anche un file di origine")));
    EXPECT_EQ(m_prompter.prompter.domande()[0].titolo, QStringLiteral("Errore"));
    EXPECT_EQ(FileProva::leggi(origine), prima);
}

TEST_F(FinestreStrumenti, ErrorsShowTheirTextUnderErrore)
{
    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // One column over the limit of 30,000. The trailer declares just 1, so the refusal shows that
    // the columns are counted from the records in the file and not taken from the trailer.
    const QString memoria =
        file("memoria.Cvc", std::vector<Colonna>(30001, a), FileProva::codaProva(0x3FF, 1));
    frmConfrontaColonna finestra;
    finestra.RunMe(memoria, memoria, percorso("scoperte.Cvc"), 10);
    ASSERT_EQ(m_prompter.prompter.domande().size(), 1);
    EXPECT_EQ(m_prompter.prompter.domande()[0].testo,
              QStringLiteral("Troppe colonne in memoria! (MAX 30.000)"));
    EXPECT_EQ(m_prompter.prompter.domande()[0].titolo, QStringLiteral("Errore"));
    EXPECT_FALSE(QFile::exists(percorso("scoperte.Cvc")));
}

TEST_F(FinestreStrumenti, EscCancelsTheOtherToolsWhileTheyWork)
{
    const QString grande =
        file("grande.Cvc", FileProva::integrale(20), FileProva::codaProva(0x03FF03FF, 184756));
    // Long enough to be stopped: 30,000 columns of 14 numbers to compare at 7.
    std::vector<Colonna> colonne(30000);
    // The fixed seed gives the same columns on each run. Their number is exactly the limit, so the
    // comparison accepts them and starts.
    std::mt19937 caso(8);
    for (Colonna &c : colonne)
        c = FileProva::casuale(caso, 14);
    const QString memoria = file("memoria.Cvc", colonne, FileProva::codaProva(0x3FF, 1));
    bool fermato = false;
    QTimer::singleShot(40, [&fermato] {
        auto *f = qobject_cast<FinestraStrumento *>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        // Noted before Esc is sent, because Esc also closes a comparison that has ended and the
        // two cases would look the same afterwards.
        fermato = !f->concluso();
        QTest::keyClick(f, Qt::Key_Escape);
    });
    frmConfrontaColonna finestra;
    finestra.RunMe(memoria, grande, percorso("scoperte.Cvc"), 7);
    EXPECT_TRUE(fermato) << "the comparison ended too soon to be stopped";
    EXPECT_FALSE(QFile::exists(percorso("scoperte.Cvc")));
}

TEST_F(FinestreStrumenti, JoiningAddingAndShufflingShowTheirRowsAndClosingTexts)
{
    const QString origine = daAccorpare();
    struct Caso
    {
        const char *nome;
        std::function<void()> esegui;
        QString titolo;
        QStringList righe;
    };
    int32_t senzaUguali = 1;
    // Indexed by the number itself, hence 21 entries for numbers up to 20. Here 20 is the one
    // number to add.
    std::array<int16_t, 21> segni{};
    segni[20] = 1;
    // The sum reads two files of 12 columns, 24 in all, and keeps 12 once equal ones are dropped.
    // Adding 20 gives 11 columns of 11 numbers, worth 11 single columns each, and leaves the one
    // that already holds 20 unchanged: 11 * 11 + 1 = 122.
    const Caso casi[] = {
        {"somma",
         [&] {
             frmSommaFile(nullptr).RunMe(percorso("somma.Cvc"), {origine, origine}, senzaUguali);
         },
         QStringLiteral("Somma file terminata."),
         {"2", "24", "24", "12", "12"}},
        {"fisse",
         [&] { frmAggiungiFisseMonitor(nullptr).RunMe(origine, percorso("fisse.Cvc"), segni); },
         QStringLiteral("Aggiunta fisse terminata."),
         {"1", "12", "12", "12", "122"}},
        {"mischia",
         [&] { frmMischiaColonne(nullptr).RunMe(origine, percorso("mischia.Cvc")); },
         QStringLiteral("Swap colonne terminato."),
         {"12", "12"}},
    };
    for (const Caso &caso : casi) {
        QString titolo;
        QStringList righe;
        AlTermine chiudi([&](FinestraStrumento &f) {
            titolo = f.windowTitle();
            // Goes on until a row label is missing, so a row added to a window or lost from it
            // changes the list's length and fails the comparison.
            for (int r = 0; f.findChild<QLabel *>(QStringLiteral("lblNum%1").arg(r)); ++r)
                righe << valoreRiga(f, r);
            QTest::keyClick(&f, Qt::Key_Return);
        });
        caso.esegui();
        EXPECT_EQ(titolo, caso.titolo) << caso.nome;
        EXPECT_EQ(righe, caso.righe) << caso.nome;
    }
}

// Every tool's window is wide enough for the title bar to show its whole title, the one it works under
// and the one it ends with, in the title bar's font (the common window systems draw it bold) at the
// desktops' usual types, and still fits the smallest screen with a frame.
TEST_F(FinestreStrumenti, EveryToolWindowIsWideEnoughForItsWholeTitle)
{
    const QString origine = daAccorpare();
    // Same settings as in the test above; here only the titles and widths matter, not the counts.
    int32_t senzaUguali = 1;
    std::array<int16_t, 21> segni{};
    segni[20] = 1;
    double singole = 0;
    struct Caso
    {
        const char *nome;
        std::function<void(const QString &)> esegui;
        const char *titoloAlLavoro;
        const char *titoloFinale;
    };
    const Caso casi[] = {
        {"accorpamento", [&](const QString &d) { frmAccorpamento().RunMe(origine, d, 0, 14, singole); },
         "Accorpamento colonne (Livello 0)", "Accorpamento colonne (Livello 0)"},
        {"confronto", [&](const QString &d) { frmConfrontaColonna().RunMe(origine, origine, d, 8); },
         "Confronto colonne a garanzia 8 in corso...", "Confronto colonne a garanzia 8 terminato."},
        {"somma",
         [&](const QString &d) {
             frmSommaFile(nullptr).RunMe(d, {origine, origine}, senzaUguali);
         },
         "Somma file in corso...", "Somma file terminata."},
        {"fisse", [&](const QString &d) { frmAggiungiFisseMonitor(nullptr).RunMe(origine, d, segni); },
         "Aggiunta fisse in corso...", "Aggiunta fisse terminata."},
        {"mischia", [&](const QString &d) { frmMischiaColonne(nullptr).RunMe(origine, d); },
         "Swap colonne in corso...", "Swap colonne terminato."},
    };
    const QFont prima = QApplication::font();
    // The font belongs to the whole application, so it is put back on leaving the test, or later
    // tests would measure their windows with the last size tried here.
    const auto ripristina = qScopeGuard([prima] { QApplication::setFont(prima); });
    // The larger of the size hint and the minimum size is the width the window asks for, whatever
    // size the platform has actually given it.
    const auto larghezza = [](const QWidget &f) { return f.sizeHint().expandedTo(f.minimumSize()).width(); };
    for (const int punti : {9, 10, 12}) {
        QFont carattere = prima;
        carattere.setPointSize(punti);
        QApplication::setFont(carattere);
        // Asked for again after each setFont, since the title font may follow the application's.
        QFont barra = QApplication::font("QTitleBar");
        barra.setBold(true);
        const QFontMetrics metriche(barra);
        for (const Caso &caso : casi) {
            const QString dove = QStringLiteral("%1 at %2 points").arg(caso.nome).arg(punti);
            QString titoloAlLavoro;
            int alLavoro = 0;
            // With no delay it runs the first time the tool lets events through, while the working
            // title is still up. If no modal window is active then, the title stays empty and its
            // check fails.
            QTimer::singleShot(0, [&] {
                if (QWidget *f = QApplication::activeModalWidget()) {
                    titoloAlLavoro = f->windowTitle();
                    alLavoro = larghezza(*f);
                }
            });
            QString titoloFinale;
            int finale = 0;
            AlTermine chiudi([&](FinestraStrumento &f) {
                titoloFinale = f.windowTitle();
                finale = larghezza(f);
                QTest::keyClick(&f, Qt::Key_Return);
            });
            // Tool and size make a new file name for each run. A repeated name would raise the
            // overwrite question, and no answer is queued for it.
            caso.esegui(percorso(QStringLiteral("%1-%2.Cvc").arg(caso.nome).arg(punti)));
            EXPECT_EQ(titoloAlLavoro, QString::fromUtf8(caso.titoloAlLavoro)) << qPrintable(dove);
            EXPECT_GE(alLavoro, metriche.horizontalAdvance(titoloAlLavoro)) << qPrintable(dove);
            EXPECT_EQ(titoloFinale, QString::fromUtf8(caso.titoloFinale)) << qPrintable(dove);
            EXPECT_GE(finale, metriche.horizontalAdvance(titoloFinale)) << qPrintable(dove);
            // The 10 pixels are the allowance for the frame, within a screen 800 pixels wide.
            EXPECT_LE(finale + 10, 800) << qPrintable(dove);
        }
    }
}

// A destination no file can be made at is told with its reason, whichever tool writes it.
TEST_F(FinestreStrumenti, ADestinationThatCannotBeWrittenIsToldWithItsReason)
{
    const QString origine = daAccorpare();
    // The folder "manca" is not created, so no file can be opened at this path.
    const QString destinazione = percorso("manca/uscita.Cvc");
    int32_t senzaUguali = 1;
    std::array<int16_t, 21> segni{};
    segni[20] = 1;
    double singole = 0;
    // The comparison sets a file against itself, which covers each column and leaves nothing to
    // write, and still it has to report the destination.
    const std::pair<const char *, std::function<void()>> casi[] = {
        {"accorpamento", [&] { frmAccorpamento().RunMe(origine, destinazione, 3, 11, singole); }},
        {"confronto", [&] { frmConfrontaColonna().RunMe(origine, origine, destinazione, 8); }},
        {"somma",
         [&] {
             frmSommaFile(nullptr).RunMe(destinazione, {origine, origine}, senzaUguali);
         }},
        {"fisse", [&] { frmAggiungiFisseMonitor(nullptr).RunMe(origine, destinazione, segni); }},
        {"mischia", [&] { frmMischiaColonne(nullptr).RunMe(origine, destinazione); }},
    };
    for (const auto &[nome, esegui] : casi) {
        // Clears what the previous tool asked, so that the list compared below holds this tool's
        // messages alone.
        m_prompter.prompter.azzera();
        esegui();
        // Comparing the whole list also proves that nothing else was asked. No hook closes the
        // windows, so each tool must close its own after the error.
        EXPECT_EQ(m_prompter.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Impossibile scrivere il file <") + destinazione +
                              QStringLiteral(">.\r\n\r\nLa cartella non esiste.")})
            << nome;
        EXPECT_FALSE(QFile::exists(destinazione)) << nome;
    }
}
