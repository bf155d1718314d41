/*
 * Drives the archive windows with simulated keys and clicks, then checks the widgets, the returned
 * record, the bytes of Estrazioni.dat and the global state. Since RunMe returns only when its
 * dialog closes, the code that works inside a dialog is handed to an AzioneModale beforehand, and
 * it has to leave that dialog closed. Where a manager opens an editor, a message box or a preview,
 * a second AzioneModale is nested around the click that opens it. Questions and warnings go to the
 * scripted prompter, so an answer has to be queued before the click that asks for it. The fixture
 * resets the shared currency and season globals, and the tests write the archive they start from.
 */
#include "ArchivioProva.h"
#include "AzioneModale.h"
#include "CaselleMostrate.h"
#include "TestoIntero.h"

#include "archive/CreaStatistiche.h"
#include "archive/forms/frmArchivioCrea.h"
#include "archive/forms/frmArchivioEstrazione.h"
#include "archive/forms/frmArchivioFiltro.h"
#include "archive/forms/frmArchivioGestione.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/forms/FinestraAvanzamento.h"
#include "core/forms/PrompterQt.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/IncollaEstrazione.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <optional>

namespace {

void clic(QDialog &d, const char *nome)
{
    // A mouse event, unlike a direct call of the slot, has no effect on a disabled button, so a
    // test that goes on also shows that the button was enabled.
    QTest::mouseClick(figlio<QPushButton>(d, nome), Qt::LeftButton);
}

// Takes a QString because the numbered boxes are reached by names built in a loop, such as
// txtEstrazione0 to txtEstrazione10.
QLineEdit *casella(QDialog &d, const QString &nome)
{
    // The temporary byte array lives to the end of this statement, long enough for the lookup;
    // keeping constData() in a variable first would leave the pointer dangling.
    return figlio<QLineEdit>(d, nome.toLatin1().constData());
}

// Replaces the content of a box through key events, so that the box's own checks on input run;
// setText would go round a validator. An empty testo sends no key and leaves the old content
// there, selected.
void scriviIn(QDialog &d, const QString &nome, const QString &testo)
{
    QLineEdit *c = casella(d, nome);
    c->selectAll();
    QTest::keyClicks(c, testo);
}

// Reads back the draw the manager shows: row 1 of the grid, with the ten numbers in columns 0 to 9
// and the Numerone in column 10. The cells must already be filled, as item() gives null for a cell
// without an item.
QStringList numeriMostrati(QDialog &d)
{
    QStringList v;
    auto *g = figlio<QTableWidget>(d, "Griglia");
    for (int c = 0; c < 11; ++c)
        v << g->item(1, c)->text();
    return v;
}

// Enter after the Numerone led to OK; Enter again presses it.
void confermaConInvio(QDialog &e)
{
    auto *ok = figlio<QPushButton>(e, "cmdOK");
    EXPECT_EQ(e.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    // If OK refused the draw the editor is still open, and its caller would wait for ever;
    // rejecting it lets the test go on to fail in its checks.
    if (e.isVisible())
        e.reject();
}

// Fixture of the window tests. The currency and the season range are globals that outlive a test,
// so they are set again here; the season test, for one, leaves 2010 in gArchivioFiltroDa.
class Finestre : public CartellaArchivio
{
protected:
    void SetUp() override
    {
        CartellaArchivio::SetUp();
        // The manager's prize labels are compared as text, "129,54 €" for example, so the symbol
        // and the two decimals have to be fixed.
        gValutaAbbreviata = QStringLiteral("€");
        gValutaDecimali = 2;
        // Zero is an open end of the range: with both at 0 the season dialog comes up with its two
        // boxes checked.
        gArchivioFiltroDa = 0;
        gArchivioFiltroA = 0;
    }
    // Draws 1..n, one a day from 1 January 2024, number k first.
    void archivioDi(int n)
    {
        std::vector<RecordEstrazione> v;
        // The first number is k % 20 + 1, which stays within 1 to 20: draw 1 begins with 2, draw
        // 19 with 20, draw 20 with 1. The test with two managers counts on the 2 of draw 1.
        for (int k = 1; k <= n; ++k)
            v.push_back(estrazione(k, QDate(2024, 1, 1).addDays(k - 1).day(),
                                   QDate(2024, 1, 1).addDays(k - 1).month(), 2024, {k % 20 + 1, 2, 3}, 4));
        scriviArchivio(v);
    }
    // Holds no forecast numbers until a test sets some, so pressing Evidenzia with it as it is
    // finds nothing to highlight.
    clsSistema sistema;
};

} // namespace

// Fills the editor with awkward text, presses OK and checks what the record holds for each kind of
// field: draw number, numbers, count, prizes, hour and date.
TEST_F(Finestre, TheEditorReadsItsBoxesBackByTheLeadingNumber)
{
    RecordEstrazione r = estrazione(1000, 5, 3, 2024, {11, 12, 13}, 4);
    r.Ora = 15;
    // Set up before RunMe because RunMe does not return while the dialog is open; the callback
    // runs from inside that call.
    AzioneModale azione([](QDialog &d) {
        EXPECT_EQ(figlio<QComboBox>(d, "cboOra")->currentText(), QStringLiteral("15:00"));
        EXPECT_EQ(casella(d, "txtEstrazione0")->text(), QStringLiteral("11"));
        scriviIn(d, "txtNumeroConcorso", "1e12");
        // The number boxes refuse at the key what no draw holds: "21" keeps "2", "7.6" keeps "7",
        // and "0" or "a" over a number leaves the number there.
        const char *numeri[11] = {"21", "0", "a", "", "7.6", "20", "1", "08", "-5", " 3", "19"};
        for (int i = 0; i < 11; ++i)
            scriviIn(d, QStringLiteral("txtEstrazione%1").arg(i), QString::fromLatin1(numeri[i]));
        // The prize boxes, unlike the number boxes, are given a minus sign, both decimal marks and
        // plain words; the checks after RunMe tell how such texts are read.
        scriviIn(d, "txtSoldi0", "-5");
        scriviIn(d, "txtSoldi1", "129,54");
        scriviIn(d, "txtSoldi2", "129.54");
        scriviIn(d, "txtSoldi5", "23152,35");
        scriviIn(d, "txtSoldi8", "nulla");
        figlio<QComboBox>(d, "cboOra")->setCurrentIndex(0);
        figlio<QDateEdit>(d, "calConcorso")->setDate(QDate(2025, 12, 31));
        clic(d, "cmdOK");
    });
    frmArchivioEstrazione editor;
    ASSERT_TRUE(editor.RunMe(r, false));
    // Taking only the leading 1 of "1e12" would give 1. The exponent is read, and the value is
    // then held at the largest draw number, nine nines.
    EXPECT_EQ(r.Numero, 999'999'999);
    // Slot 0 is unused, 1 to 10 are the numbers and 11 is the Numerone. The second and third boxes
    // keep their 12 and 13 because "0" and "a" were refused, and the fourth, left without a
    // number, is stored as 0.
    EXPECT_EQ(r.Numeri, (std::array<uint8_t, 12>{0, 2, 12, 13, 0, 7, 20, 1, 8, 5, 3, 19}));
    // A negative count, "-5", is stored as 0.
    EXPECT_EQ(r.NumeroniRealizzati, 0);
    // Comma and point are both taken as the decimal mark: "129,54" and "129.54" give the same
    // prize.
    EXPECT_FLOAT_EQ(r.Vincita10, 129.54f);
    EXPECT_FLOAT_EQ(r.Vincita9, 129.54f);
    // Montepremi is a double, but the text passes through single precision: 23152.35 becomes
    // 23152.349609375. A comparison with the plain double 23152.35 would fail.
    EXPECT_DOUBLE_EQ(r.Montepremi, double(23152.35f));
    // Text that does not begin with a number counts as 0.
    EXPECT_EQ(r.Vincita7Piu, 0.0f);
    // The first entry of the hour list is 07:00, and the record keeps the bare hour.
    EXPECT_EQ(r.Ora, 7);
    EXPECT_EQ(QDate(r.Anno, r.Mese, r.Giorno), QDate(2025, 12, 31));
}

TEST_F(Finestre, AddingProposesTheNextDrawAndCancellingKeepsTheDraw)
{
    // The draw proposed is one hour after the last: 22:00 on 5 March leads to 23:00 on the same
    // day, while 23:00, the last hour, leads to 07:00 on 6 March.
    const struct
    {
        int ora;
        QDate data;
        QString voce;
    } casi[] = {{23, QDate(2024, 3, 6), "07:00"}, {22, QDate(2024, 3, 5), "23:00"}};
    for (const auto &c : casi) {
        RecordEstrazione r = estrazione(1000, 5, 3, 2024, {1, 2, 3}, 4);
        r.Ora = uint8_t(c.ora);
        // Values other than zero, so that the empty prize boxes checked below prove that the old
        // draw's data was cleared and not merely absent.
        r.Montepremi = 5;
        r.NumeroniRealizzati = 2;
        AzioneModale azione([&](QDialog &d) {
            EXPECT_EQ(casella(d, "txtNumeroConcorso")->text(), QStringLiteral("1001"));
            EXPECT_EQ(figlio<QDateEdit>(d, "calConcorso")->date(), c.data);
            EXPECT_EQ(figlio<QComboBox>(d, "cboOra")->currentText(), c.voce);
            for (int i = 0; i <= 10; ++i)
                EXPECT_TRUE(casella(d, QStringLiteral("txtEstrazione%1").arg(i))->text().isEmpty());
            for (int i = 0; i <= 8; ++i)
                EXPECT_TRUE(casella(d, QStringLiteral("txtSoldi%1").arg(i))->text().isEmpty());
            // OK with the boxes left empty is accepted: an incomplete draw can be stored.
            clic(d, "cmdOK");
        });
        frmArchivioEstrazione editor;
        ASSERT_TRUE(editor.RunMe(r, true));
        EXPECT_EQ(r.Numero, 1001);
        // The 5 set above is gone; an empty box is stored as 0 and does not fall back on the
        // previous draw's value.
        EXPECT_EQ(r.Montepremi, 0.0);
        EXPECT_EQ(r.Numeri[1], 0);
    }

    RecordEstrazione r = estrazione(7, 5, 3, 2024, {1, 2, 3}, 4);
    const RecordEstrazione prima = r;
    AzioneModale annulla([](QDialog &d) {
        // A change is typed before Escape; without it, an editor that wrote its boxes back on
        // cancelling could still pass.
        scriviIn(d, "txtEstrazione0", "9");
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmArchivioEstrazione editor;
    EXPECT_FALSE(editor.RunMe(r, false));
    EXPECT_EQ(r, prima);
}

TEST_F(Finestre, EnterMovesThroughTheDrawAndTheNumeroneLeadsToOk)
{
    RecordEstrazione r = estrazione(7, 5, 3, 2024, {}, 0);
    QStringList fuochi;
    AzioneModale azione([&](QDialog &d) {
        casella(d, "txtNumeroConcorso")->setFocus();
        // Thirteen presses make the whole path: one to the date, eleven through the number boxes
        // and one to OK. The hour list is not on the path.
        for (int k = 0; k < 13; ++k) {
            // The key goes to whatever holds the focus at that moment, so one wrong step shows up
            // in the rest of the list too.
            QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            QWidget *w = d.focusWidget();
            fuochi << (w ? w->objectName() : QString());
        }
        // The last Enter only brought the focus to OK without pressing it, so the editor is still
        // open and has to be closed here.
        clic(d, "cmdAnnulla");
    });
    frmArchivioEstrazione editor;
    editor.RunMe(r, false);
    QStringList attesi = {"calConcorso"};
    for (int i = 0; i <= 10; ++i)
        attesi << QStringLiteral("txtEstrazione%1").arg(i);
    attesi << "cmdOK";
    EXPECT_EQ(fuochi, attesi);
}

// The number boxes read whole and take what is typed, at the platform's font and at the larger
// type of a desktop.
TEST_F(Finestre, TheDrawEditorShowsEveryBoxWholeAndStoresWhatIsTyped)
{
    const QStringList memorizzati{"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "18"};
    QStringList modificati = memorizzati;
    // 13 becomes 3: a single digit over two shows that the typed text replaces the old one instead
    // of joining it.
    modificati[2] = QStringLiteral("3");
    // The Numerone, 20, is also the first of the ten numbers. That is allowed; only a repeat among
    // the ten is refused.
    const QStringList digitati{"20", "19", "8", "17", "16", "15", "14", "13", "12", "10", "20"};
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        const CarattereApplicazione carattere(punti);
        scriviArchivio({estrazione(40, 5, 3, 2024, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 18)});
        QStringList dopoModifica, dopoAggiunta;
        AzioneModale gestione([&](QDialog &d) {
            // Polls while events are handled, so the clicks begin only once the manager shows the
            // archive's last draw.
            QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("40"));
            {
                // The inner action must exist before the click, which returns only after the
                // editor has closed. The block ends its life before the action for the next editor
                // is set up.
                AzioneModale modifica(
                    [&](QDialog &e) {
                        controllaCaselle(e, memorizzati);
                        digitaEstrazione(e, modificati);
                        controllaCaselle(e, modificati);
                        confermaConInvio(e);
                    },
                    &d);
                clic(d, "cmdModifica");
            }
            // Read from the manager's grid after the editor has closed, so the comparison covers
            // the whole way from the boxes through the record to the display.
            dopoModifica = numeriMostrati(d);
            {
                AzioneModale aggiungi(
                    [&](QDialog &e) {
                        // A new draw starts with eleven empty boxes, not with the numbers of the
                        // draw shown in the manager.
                        controllaCaselle(e, QStringList(11, QString()));
                        digitaEstrazione(e, digitati);
                        controllaCaselle(e, digitati);
                        confermaConInvio(e);
                    },
                    &d);
                clic(d, "cmdAggiungi");
            }
            dopoAggiunta = numeriMostrati(d);
            clic(d, "cmdAnnulla");
        });
        frmArchivioGestione finestra;
        finestra.RunMe(sistema);
        EXPECT_EQ(dopoModifica, modificati);
        EXPECT_EQ(dopoAggiunta, digitati);
    }
}

// Archivi > Gestione archivio > "Aggiungi nuova estrazione": the boxes refuse at the key what no
// draw holds, so the draw stored is the one the boxes show.
TEST_F(Finestre, TheDrawBoxesRefuseAtTheKeyWhatNoDrawHolds)
{
    scriviArchivio({estrazione(40, 5, 3, 2024, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 18)});
    const QStringList digitati{"25", "0", "-3", "7.5", "a1", "20", "12", "13", "1 4", "99", "21"};
    // In "25" the 5 is refused since 25 is over 20, which leaves 2. "0" leaves the box empty, "-3"
    // loses its sign, "7.5" stays at 7 because 75 is too high, "1 4" loses the space and becomes
    // 14, and "99" keeps one 9.
    const QStringList mostrati{"2", "", "3", "7", "1", "20", "12", "13", "14", "9", "2"};
    QStringList nellaGriglia;
    AzioneModale gestione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("40"));
        {
            AzioneModale aggiungi(
                [&](QDialog &e) {
                    digitaEstrazione(e, digitati);
                    controllaCaselle(e, mostrati);
                    confermaConInvio(e);
                },
                &d);
            clic(d, "cmdAggiungi");
        }
        nellaGriglia = numeriMostrati(d);
        clic(d, "cmdAnnulla");
    });
    frmArchivioGestione finestra;
    finestra.RunMe(sistema);
    // OK raises no warning: the numbers left among the ten are all different, the empty box does
    // not count as a repeat, and the Numerone may equal the first number, 2.
    EXPECT_TRUE(prompter.domande().isEmpty());
    // The grid shows an empty entry as 0.
    EXPECT_EQ(nellaGriglia, (QStringList{"2", "0", "3", "7", "1", "20", "12", "13", "14", "9", "2"}));
}

// "Modifica" and "Aggiungi nuova estrazione": a paste is taken whole or not at all, over the
// stored draw's numbers as in the empty boxes of a new draw.
TEST_F(Finestre, TheDrawBoxesTakeAPasteWholeOrNotAtAll)
{
    scriviArchivio({estrazione(40, 5, 3, 2024, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 18)});
    const QStringList incollati{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"};
    // The manager and its archive are the same in both rounds; only the starting content of the
    // editor differs.
    for (const char *comando : {"cmdModifica", "cmdAggiungi"}) {
        SCOPED_TRACE(comando);
        QStringList nellaGriglia;
        AzioneModale gestione([&](QDialog &d) {
            QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("40"));
            {
                AzioneModale editor(
                    [&](QDialog &e) {
                        expectIncollaEstrazione(e, incollati);
                        // The helper has to end with the pasted numbers in the boxes, since this
                        // OK stores what it leaves and the grid is compared with it.
                        clic(e, "cmdOK");
                    },
                    &d);
                clic(d, comando);
            }
            nellaGriglia = numeriMostrati(d);
            clic(d, "cmdAnnulla");
        });
        frmArchivioGestione finestra;
        finestra.RunMe(sistema);
        EXPECT_EQ(nellaGriglia, incollati);
    }
}

// A draw that repeats a number is a typing slip: OK says so and stores nothing; an incomplete draw,
// or a Numerone among the ten, is stored as typed.
TEST_F(Finestre, OkOnADrawThatRepeatsANumberStoresNothing)
{
    const struct
    {
        const char *nome;
        QStringList digitati;
        // Without a value the draw must be refused; otherwise this is the expected content of
        // Numeri, slot 0 unused and missing numbers as 0.
        std::optional<std::array<uint8_t, 12>> memorizzati;
    } casi[] = {
        {"repeated", {"5", "9", "12", "9", "1", "2", "5", "3", "4", "6"}, std::nullopt},
        {"incomplete", {"1", "2", "3"}, std::array<uint8_t, 12>{0, 1, 2, 3}},
        {"Numerone among the numbers",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "10"},
         std::array<uint8_t, 12>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        // The prompter is shared by the three cases; without clearing it, the warning of the first
        // would be counted in the next two.
        prompter.azzera();
        RecordEstrazione r = estrazione(7, 5, 3, 2024, {}, 0);
        const RecordEstrazione prima = r;
        bool apertaDopoOk = false;
        AzioneModale azione([&](QDialog &e) {
            digitaEstrazione(e, c.digitati);
            clic(e, "cmdOK");
            // Noted before the editor is closed. After a refusal it is still open and must be
            // cancelled, or RunMe would not return; after an accepted draw there is nothing left
            // to click.
            apertaDopoOk = e.isVisible();
            if (apertaDopoOk)
                clic(e, "cmdAnnulla");
        });
        frmArchivioEstrazione editor;
        const bool memorizzata = editor.RunMe(r, false);

        if (!c.memorizzati) {
            // An assertion and not an expectation, because the next line reads the first element.
            ASSERT_EQ(prompter.domande().size(), 1);
            const PrompterScriptato::Domanda &d = prompter.domande()[0];
            // Both 5 and 9 are repeated. The warning names 9 because its second appearance, in the
            // fourth box, comes before that of 5, in the seventh.
            EXPECT_EQ(d.testo, QStringLiteral("Il numero 9 è ripetuto nell'estrazione: correggere i numeri "
                                              "prima di memorizzarla."));
            EXPECT_EQ(d.titolo, QStringLiteral("ATTENZIONE!"));
            EXPECT_EQ(d.pulsanti, int(Prompter::SoloOk));
            EXPECT_EQ(d.icona, int(Prompter::Avviso));
        } else {
            EXPECT_EQ(prompter.domande().size(), 0);
        }
        EXPECT_EQ(apertaDopoOk, !c.memorizzati);
        EXPECT_EQ(memorizzata, c.memorizzati.has_value());
        // After a refusal followed by Annulla, the record must hold the numbers it had before
        // RunMe.
        EXPECT_EQ(r.Numeri, c.memorizzati.value_or(prima.Numeri));
    }
}

// On the program's own message box Enter closes the warning and leaves the user on the second of
// the two boxes, its text selected: what is typed there replaces it, and OK then stores the draw.
TEST_F(Finestre, AfterTheRepeatWarningTheUserTypesOverTheSecondBox)
{
    RecordEstrazione r = estrazione(7, 5, 3, 2024, {}, 0);
    QString avviso;
    bool apertaDopoOk = false;
    // The real prompter is needed here: the focus and the selection after the warning depend on a
    // true message box opening and closing over the editor.
    PrompterQt reale;
    Prompter::set(&reale);
    AzioneModale azione([&](QDialog &e) {
        digitaEstrazione(e, {"3", "3"});
        {
            AzioneModale risposta(
                [&](QDialog &box) {
                    // The cast relies on the action being limited to dialogs of class QMessageBox,
                    // by the name passed below.
                    avviso = static_cast<QMessageBox &>(box).text();
                    QTest::keyClick(&box, Qt::Key_Return);
                },
                &e, "QMessageBox");
            clic(e, "cmdOK");
        }
        apertaDopoOk = e.isVisible();
        // Boxes are numbered from 0, so txtEstrazione1 is the second of the two that hold 3.
        EXPECT_EQ(e.focusWidget(), figlio<QLineEdit>(e, "txtEstrazione1"));
        // Typed without selecting anything first. Were the 3 not already selected, the 4 would
        // make 34, the box would refuse it and the second OK would warn again.
        QTest::keyClicks(e.focusWidget(), QStringLiteral("4"));
        clic(e, "cmdOK");
    });
    frmArchivioEstrazione editor;
    const bool memorizzata = editor.RunMe(r, false);
    // Put back before the checks, and before the local prompter goes out of scope while still in
    // use.
    Prompter::set(&prompter);
    EXPECT_EQ(avviso, QStringLiteral("Il numero 3 è ripetuto nell'estrazione: correggere i numeri "
                                     "prima di memorizzarla."));
    EXPECT_TRUE(apertaDopoOk);
    EXPECT_TRUE(memorizzata);
    EXPECT_EQ(r.Estratto(1), 3);
    EXPECT_EQ(r.Estratto(2), 4);
}

// An archive file that exists but has no bytes is not an error: the manager opens on a built-in
// first draw. A file that does not exist is treated differently, as the next test shows.
TEST_F(Finestre, TheManagerOpensOnTheFirstDrawOfAnEmptyArchive)
{
    scrivi(QStringLiteral("Estrazioni.dat"), QByteArray());
    AzioneModale azione([](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("1"));
        EXPECT_EQ(numeriMostrati(d),
                  (QStringList{"3", "4", "5", "8", "9", "13", "15", "16", "17", "20", "10"}));
        EXPECT_EQ(figlio<QLabel>(d, "lblData")->text(), QStringLiteral("lunedì 21 gennaio 2013 12:00"));
        // The first value is a count and is shown bare; the others are sums, with a point for the
        // thousands, a comma for the decimals and the currency symbol.
        EXPECT_EQ(figlio<QLabel>(d, "lblVal0")->text(), QStringLiteral("0"));
        EXPECT_EQ(figlio<QLabel>(d, "lblVal2")->text(), QStringLiteral("129,54 €"));
        EXPECT_EQ(figlio<QLabel>(d, "lblVal5")->text(), QStringLiteral("23.152,35 €"));
        EXPECT_EQ(figlio<QLabel>(d, "lblVal1")->text(), QStringLiteral("0,00 €"));
        // Elimina is disabled with this one draw in the archive.
        EXPECT_FALSE(figlio<QPushButton>(d, "cmdElimina")->isEnabled());
        clic(d, "cmdAnnulla");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    // The window was left with Annulla, yet the file now holds the first draw: it does not take an
    // OK to write it.
    EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")), ArchivioEstrazioni::EstrazionePrimaria().codifica());
}

// No action is set up, so RunMe has to return by itself after its message; a window waiting for
// the user would hang the test. The missing file must not be created either.
TEST_F(Finestre, AMissingArchiveClosesTheManagerWithItsMessage)
{
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    EXPECT_EQ(prompter.testiMessaggi(),
              QStringList{QStringLiteral("Attenzione! Impossibile leggere l'archivio estrazioni")});
    EXPECT_FALSE(QFileInfo::exists(archivio()));
}

TEST_F(Finestre, ArrowsMoveAndStopAtTheEndsAndOkWithoutChangesWritesNothing)
{
    archivioDi(50);
    const QByteArray prima = leggi(QStringLiteral("Estrazioni.dat"));
    QStringList numeri;
    AzioneModale azione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("50"));
        // The arrows are first (0), previous (1), next (2) and last (3). From draw 50 they lead to
        // 1, 2, 3, 50, 49 and 1, and the final "previous" has nowhere to go and stays on 1.
        const char *pulsanti[] = {"cmdFreccia0", "cmdFreccia2", "cmdFreccia2", "cmdFreccia3",
                                  "cmdFreccia1", "cmdFreccia0", "cmdFreccia1"};
        for (const char *p : pulsanti) {
            clic(d, p);
            numeri << figlio<QLabel>(d, "lblNumero")->text();
        }
        // Highlighting concerns only the display, so it must not count as a change that OK would
        // save.
        clic(d, "cmdEvidenzia");
        clic(d, "cmdOK");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    EXPECT_EQ(numeri, (QStringList{"1", "2", "3", "50", "49", "1", "1"}));
    EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")), prima);
    // The archive was written without its statistics, so their absence after OK shows that no
    // rebuild ran.
    EXPECT_FALSE(StatisticheComplete(gArchivioPath));
    EXPECT_FALSE(gestione.archivio().Modificato());
}

TEST_F(Finestre, AnAddedDrawIsWrittenAndTheStatisticsRebuiltOnOk)
{
    archivioDi(3);
    // Cleared so that finding it true at the end can only come from this run's rebuild.
    gArchivioCreato = false;
    AzioneModale azione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("3"));
        AzioneModale editor(
            [](QDialog &e) {
                // Only the first number and the Numerone are typed; the rest stay empty, which OK
                // accepts.
                scriviIn(e, "txtEstrazione0", "11");
                scriviIn(e, "txtEstrazione10", "12");
                clic(e, "cmdOK");
            },
            &d);
        clic(d, "cmdAggiungi");
        EXPECT_EQ(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("4"));
        EXPECT_EQ(numeriMostrati(d).value(0), QStringLiteral("11"));
        EXPECT_TRUE(figlio<QPushButton>(d, "cmdElimina")->isEnabled());
        clic(d, "cmdOK");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    const QByteArray scritto = leggi(QStringLiteral("Estrazioni.dat"));
    // Records have a fixed length, so the size gives the number of draws; it also guards the read
    // of the fourth record below.
    ASSERT_EQ(scritto.size(), 4 * RecordEstrazione::Lunghezza);
    // The fourth record starts after three whole ones. Box txtEstrazione10, the Numerone, ends up
    // in Numeri[11].
    const RecordEstrazione nuova =
        RecordEstrazione::leggi(scritto.constData() + 3 * RecordEstrazione::Lunghezza);
    EXPECT_EQ(nuova.Numero, 4);
    EXPECT_EQ(nuova.Numeri[1], 11);
    EXPECT_EQ(nuova.Numeri[11], 12);
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_TRUE(gArchivioCreato);
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));
}

// A rewrite that fails on OK tells why, and the window stays with every change for OK to try again:
// here the archive folder went away while the manager was open, and came back.
TEST_F(Finestre, ARewriteThatFailsOnOkSaysWhyAndKeepsTheChangesForAnotherTry)
{
    archivioDi(3);
    QStringList numeri;
    bool apertaDopoIlRifiuto = false;
    AzioneModale azione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("3"));
        // Queued before the click, because Elimina asks for confirmation at once.
        prompter.rispondiMessaggio(Prompter::Si);
        clic(d, "cmdElimina");
        // Takes the archive file away with its folder, so the OK that follows has nowhere to
        // write.
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        clic(d, "cmdOK");
        apertaDopoIlRifiuto = d.isVisible();
        // Going to the first and then to the last draw shows which draws the window still holds
        // while nothing is on disk: 1 and 2, without the deleted 3.
        clic(d, "cmdFreccia0");
        numeri << figlio<QLabel>(d, "lblNumero")->text();
        clic(d, "cmdFreccia3");
        numeri << figlio<QLabel>(d, "lblNumero")->text();
        // With the folder back, the same window and the same pending changes are enough for the
        // second OK.
        ASSERT_TRUE(QDir().mkpath(dir.path()));
        clic(d, "cmdOK");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    EXPECT_TRUE(apertaDopoIlRifiuto);
    EXPECT_EQ(numeri, (QStringList{"1", "2"})) << "the draw deleted stays deleted";
    // Two messages in all: the confirmation and the failed save. The OK that succeeds adds none.
    EXPECT_EQ(
        prompter.testiMessaggi(),
        (QStringList{QStringLiteral("Confermi l'eliminazione?"),
                     "Attenzione! Impossibile creare l'archivio estrazioni <" + archivio() +
                         ">.\r\nLe funzioni di statistica e controllo storico saranno "
                         "disabilitate!\r\n\r\nLa cartella non esiste.\r\n\r\nLe modifiche restano nella "
                         "finestra: premere OK per riprovare a salvarle, Annulla per abbandonarle."}));
    EXPECT_EQ(gestione.result(), QDialog::Accepted);
    // Three draws less the one deleted: the change made before the failure is the one finally
    // written.
    EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")).size(), 2 * RecordEstrazione::Lunghezza);
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_TRUE(gArchivioCreato) << "the statistics are built from the archive written";
}

// Two runs of the program with Gestione archivio open on one archive: the first saves its draw 2, the
// second then its own draw 2, typed otherwise. The second is asked which one to keep; Annulla leaves
// its draw in its window and the first's on disk. Renumbered 3, as the draw after, its OK keeps both
// draws and says so.
TEST_F(Finestre, TwoRunsSaveADrawEachAndBothAreKeptOrTheSecondIsAsked)
{
    archivioDi(1);
    const QStringList numeriPrima{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20"};
    const QStringList numeriSeconda{"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "1"};
    // Two managers in one process stand for two copies of the program. They are opened before
    // either saves, so both start from the archive with one draw.
    frmArchivioGestione prima;
    frmArchivioGestione seconda;
    for (frmArchivioGestione *g : {&prima, &seconda}) {
        // Shown without RunMe, which would block on the first window and never let the second
        // open.
        g->show();
        QTRY_COMPARE(figlio<QLabel>(*g, "lblNumero")->text(), QStringLiteral("1"));
    }
    const auto nellEditor = [](QDialog &gestione, const char *comando,
                               const std::function<void(QDialog &)> &azione) {
        // The editor is singled out by its class name, since two manager windows exist at the same
        // time.
        AzioneModale editor(azione, nullptr, "frmArchivioEstrazione");
        clic(gestione, comando);
    };
    nellEditor(prima, "cmdAggiungi", [&](QDialog &e) {
        digitaEstrazione(e, numeriPrima);
        confermaConInvio(e);
    });
    // Writes draw 2 to disk while the second manager still works from the archive as it was when
    // opened.
    clic(prima, "cmdOK");
    ASSERT_FALSE(prima.isVisible());

    nellEditor(seconda, "cmdAggiungi", [&](QDialog &e) {
        digitaEstrazione(e, numeriSeconda);
        confermaConInvio(e);
    });
    // Answers the question that the next OK raises, because both windows hold a draw 2 with
    // different numbers.
    prompter.rispondiMessaggio(Prompter::Annulla);
    clic(seconda, "cmdOK");
    ASSERT_TRUE(seconda.isVisible()) << "Annulla closed the window";
    EXPECT_EQ(figlio<QLabel>(seconda, "lblNumero")->text(), QStringLiteral("2"));
    EXPECT_EQ(numeriMostrati(seconda), numeriSeconda);
    const QByteArray dellaPrima = leggi(QStringLiteral("Estrazioni.dat"));
    ASSERT_EQ(dellaPrima.size(), 2 * RecordEstrazione::Lunghezza);
    // The second record on disk begins with 1, as the first manager typed it; the second manager's
    // draw begins with 11.
    EXPECT_EQ(RecordEstrazione::leggi(dellaPrima.constData() + RecordEstrazione::Lunghezza).Numeri[1], 1);

    nellEditor(seconda, "cmdModifica", [](QDialog &e) {
        // With 3 as its number the draw no longer clashes with the stored draw 2, so the two sets
        // of changes can be merged without a question.
        scriviIn(e, "txtNumeroConcorso", "3");
        clic(e, "cmdOK");
    });
    clic(seconda, "cmdOK");
    EXPECT_FALSE(seconda.isVisible());
    const QByteArray scritto = leggi(QStringLiteral("Estrazioni.dat"));
    ASSERT_EQ(scritto.size(), 3 * RecordEstrazione::Lunghezza);
    QList<int> numeri;
    QList<int> primiEstratti;
    for (int k = 0; k < 3; ++k) {
        const RecordEstrazione r =
            RecordEstrazione::leggi(scritto.constData() + k * RecordEstrazione::Lunghezza);
        numeri << r.Numero;
        primiEstratti << r.Numeri[1];
    }
    EXPECT_EQ(numeri, (QList<int>{1, 2, 3}));
    // Draw 1 begins with 2 because archivioDi gives it 1 % 20 + 1.
    EXPECT_EQ(primiEstratti, (QList<int>{2, 1, 11})) << "the first run's draw 2, the second's draw 3";
    const QString altraCopia =
        "L'archivio estrazioni <" + archivio() +
        "> è stato salvato da un'altra copia del programma dopo essere stato aperto qui.";
    const QStringList messaggi = prompter.testiMessaggi();
    ASSERT_EQ(messaggi.size(), 2);
    // Only the beginning is compared, up to the number of the draw in dispute; the rest of the
    // question is left open.
    EXPECT_TRUE(messaggi[0].startsWith(altraCopia +
                                       "\r\n\r\nLe estrazioni aggiunte, modificate o eliminate là "
                                       "si uniscono a quelle di questa finestra, ma l'estrazione N. 2 "))
        << qPrintable(messaggi[0]);
    EXPECT_EQ(messaggi[1], altraCopia +
                               "\r\n\r\nLe estrazioni salvate là sono state unite a quelle di questa "
                               "finestra: l'archivio le contiene tutte.");
}

TEST_F(Finestre, DeletingAsksFirstAndAnnullaForgetsEveryChange)
{
    archivioDi(5);
    const QByteArray prima = leggi(QStringLiteral("Estrazioni.dat"));
    // The answers are used in the order they are queued: No for the first press of Elimina, Si for
    // the second.
    prompter.rispondiMessaggio(Prompter::No);
    prompter.rispondiMessaggio(Prompter::Si);
    QStringList numeri;
    AzioneModale azione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("5"));
        clic(d, "cmdFreccia0");
        clic(d, "cmdElimina");
        numeri << figlio<QLabel>(d, "lblNumero")->text();
        clic(d, "cmdElimina");
        numeri << figlio<QLabel>(d, "lblNumero")->text();
        clic(d, "cmdAnnulla");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    // After No the window stays on draw 1. After Si that draw is gone and the window shows the
    // last one, which keeps its number 5.
    EXPECT_EQ(numeri, (QStringList{"1", "5"}));
    // The deletion took place in the manager's memory, five draws down to four, while the file,
    // compared below, still has its old bytes.
    EXPECT_EQ(gestione.archivio().NumeroEstrazioni(), 4);
    EXPECT_EQ(prompter.testiMessaggi(), (QStringList{QStringLiteral("Confermi l'eliminazione?"),
                                                     QStringLiteral("Confermi l'eliminazione?")}));
    EXPECT_EQ(leggi(QStringLiteral("Estrazioni.dat")), prima);
}

TEST_F(Finestre, TheForecastIsHighlightedInTheDrawAndAnEmptyForecastSaysSo)
{
    scriviArchivio({estrazione(1, 1, 1, 2024, {3, 5, 7, 21}, 5)});
    sistema.setPronostico(5, 1);
    sistema.setPronostico(7, 2);
    AzioneModale azione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("1"));
        auto *g = figlio<QTableWidget>(d, "Griglia");
        // Opening the manager with a forecast is not enough to mark the numbers; they stay plain
        // until the button is pressed.
        EXPECT_FALSE(g->item(1, 1)->font().bold());
        clic(d, "cmdEvidenzia");
        // The forecast numbers 5 and 7 are in columns 1 and 2, and the last column is the
        // Numerone, again 5. Columns 4 to 9 belong to numbers the draw lacks and stay plain.
        const bool attesi[11] = {false, true, true, false, false, false, false, false, false, false, true};
        for (int c = 0; c < 11; ++c) {
            EXPECT_EQ(g->item(1, c)->font().bold(), attesi[c]) << c;
            EXPECT_EQ(g->item(1, c)->background().color() == QColor(0, 192, 0), attesi[c]) << c;
        }
        // A stored number above 20 is shown as it is; the limit applies to typing in the editor,
        // not to reading the archive.
        EXPECT_EQ(g->item(1, 3)->text(), QStringLiteral("21"));
        clic(d, "cmdAnnulla");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    // A fresh sistema has no forecast numbers, so the same button gives a message instead of
    // marking cells.
    clsSistema vuoto;
    AzioneModale azione2([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("1"));
        clic(d, "cmdEvidenzia");
        clic(d, "cmdAnnulla");
    });
    frmArchivioGestione altra;
    altra.RunMe(vuoto);
    EXPECT_EQ(prompter.testiMessaggi(),
              QStringList{QStringLiteral("Il pronostico del sistema non contiene numeri attivi!")});
}

TEST_F(Finestre, PrintingADrawHandsThePreviewItsTitleAndNumbers)
{
    scriviArchivio({estrazione(8, 5, 3, 2024, {3, 5, 7, 21}, 5)});
    AzioneModale azione([&](QDialog &d) {
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("8"));
        AzioneModale anteprima(
            [](QDialog &a) {
                auto &dati = qobject_cast<frmAnteprima *>(&a)->dati();
                EXPECT_EQ(dati.Testo, QStringLiteral("Estrazione N. 8 di martedì 5 marzo 2024 12:00"));
                EXPECT_EQ(dati.TipoStampa, 8);
                // The columns follow the record: 1 to 10 for the numbers, 11 for the Numerone. The
                // 21 in the fourth place reaches the preview unchanged.
                EXPECT_EQ(dati.Tabella(0, 1), 3);
                EXPECT_EQ(dati.Tabella(0, 4), 21);
                EXPECT_EQ(dati.Tabella(0, 11), 5);
                // Closes the preview, so that the click on Stampa returns and the manager can be
                // cancelled.
                a.reject();
            },
            &d);
        clic(d, "cmdStampa");
        clic(d, "cmdAnnulla");
    });
    frmArchivioGestione gestione;
    gestione.RunMe(sistema);
}

// Three rebuilds in a row: one that succeeds, one that cannot write a table and one that cannot
// read the archive. The order matters, as the second needs a table made by the first.
TEST_F(Finestre, TheRebuildWindowRunsToItsEndOrSaysWhy)
{
    archivioDi(3);
    frmArchivioCrea crea;
    EXPECT_TRUE(crea.RunMe());
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    // The first table cannot take its place (a folder holds its name), then the archive is gone.
    const QString avviso =
        QStringLiteral("Attenzione! Impossibile elaborare l'archivio estrazioni.\r\nLe "
                       "funzioni di statistica e controllo storico saranno disabilitate!\r\n\r\n");
    // The removal succeeds only because the rebuild above created the table; a folder of the same
    // name then blocks the new file.
    ASSERT_TRUE(QFile::remove(percorso(QStringLiteral("Ambate.dat"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ambate.dat")));
    frmArchivioCrea rifiutata;
    EXPECT_FALSE(rifiutata.RunMe());
    EXPECT_FALSE(gArchivioCreato);
    // The obstacle is cleared, so the next failure can only come from the missing archive.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("Ambate.dat")));
    QFile::remove(archivio());
    frmArchivioCrea fallita;
    EXPECT_FALSE(fallita.RunMe());
    EXPECT_FALSE(gArchivioCreato);
    EXPECT_FALSE(StatisticheComplete(gArchivioPath)) << "the old files are deleted first";
    // Both failures begin with the same warning and end with their own cause, in the order they
    // happened. The successful rebuild left no message.
    EXPECT_EQ(
        prompter.testiMessaggi(),
        (QStringList{avviso + "Impossibile scrivere il file <" + percorso("Ambate.dat") +
                         ">.\r\n\r\nLa destinazione non è un file: è una cartella, una periferica o una "
                         "pipe.",
                     avviso + "Impossibile leggere l'archivio estrazioni <" + archivio() +
                         ">.\r\n\r\nIl file non esiste."}));
}

// The rebuild's window comes on the screen only for a wait a user can read: a rebuild that ends
// before the wait of the program's progress windows shows nothing; one that outlasts it, and has as
// long again to go, shows the window at its own size until it ends.
TEST_F(Finestre, TheRebuildWindowShowsOnlyForAWaitLongEnoughToRead)
{
    // Installed on the application, it sees the events of all its objects and keeps the size of
    // the rebuild window at each showing. Returning false lets the events through, so it does not
    // alter what it watches.
    class Comparse : public QObject
    {
    public:
        QList<QSize> dimensioni;

    protected:
        bool eventFilter(QObject *oggetto, QEvent *evento) override
        {
            // Other widgets get Show events too, the window's own children among them; the class
            // name keeps them out.
            if (evento->type() == QEvent::Show && oggetto->inherits("frmArchivioCrea"))
                dimensioni << static_cast<QWidget *>(oggetto)->size();
            return false;
        }
    };
    const std::chrono::milliseconds attesa = FinestraAvanzamento::attesaPrimaDiMostrarsi();
    // The wait is a setting shared by the whole program. The guard puts it back even if the test
    // leaves early.
    const auto ripristina = qScopeGuard([attesa] { FinestraAvanzamento::setAttesaPrimaDiMostrarsi(attesa); });

    archivioDi(3);
    {
        // The filter goes away with this block, so the second part starts with an empty list and a
        // single filter.
        Comparse comparse;
        qApp->installEventFilter(&comparse);
        frmArchivioCrea crea;
        EXPECT_TRUE(crea.RunMe());
        EXPECT_TRUE(comparse.dimensioni.isEmpty())
            << "a rebuild of three draws, over at once, showed its window";
    }

    archivioDi(20000);
    // A wait of 1 ms against 20,000 draws puts the rebuild well past the threshold, whatever the
    // default wait is.
    FinestraAvanzamento::setAttesaPrimaDiMostrarsi(std::chrono::milliseconds(1));
    Comparse comparse;
    qApp->installEventFilter(&comparse);
    frmArchivioCrea crea;
    EXPECT_TRUE(crea.RunMe());
    // Comparing with a list of one size checks two things at once: that the window was shown a
    // single time, and how large it was.
    EXPECT_EQ(comparse.dimensioni, QList<QSize>{crea.sizeHint().expandedTo(crea.minimumSize())})
        << "a rebuild of 20,000 draws, past a wait of 1 ms, shows its window once, at its own size";
    EXPECT_FALSE(crea.isVisible()) << "the window goes with the work";
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));
}

TEST_F(Finestre, TheSeasonDialogChangesTheRangeOnlyWhenOkChangedIt)
{
    // The list of years ends with the current one, so the expected entries are computed and the
    // test does not age.
    const int anno = QDate::currentDate().year();
    QStringList anni;
    for (int a = 2013; a <= anno; ++a)
        anni << QString::number(a);
    auto lista = [](QComboBox *c) {
        QStringList v;
        for (int i = 0; i < c->count(); ++i)
            v << c->itemText(i);
        return v;
    };

    {
        AzioneModale azione([&](QDialog &d) {
            EXPECT_TRUE(figlio<QCheckBox>(d, "chkDaA0")->isChecked());
            EXPECT_TRUE(figlio<QCheckBox>(d, "chkDaA1")->isChecked());
            EXPECT_EQ(figlio<QComboBox>(d, "cboDaA0")->currentText(), QStringLiteral("2013"));
            EXPECT_EQ(figlio<QComboBox>(d, "cboDaA1")->currentText(), QString::number(anno));
            EXPECT_EQ(lista(figlio<QComboBox>(d, "cboDaA0")), anni);
            clic(d, "cmdOK");
        });
        frmArchivioFiltro filtro;
        // OK was pressed but nothing had changed, so RunMe returns false: its result means a new
        // range, not merely OK.
        EXPECT_FALSE(filtro.RunMe());
    }
    {
        AzioneModale azione([&](QDialog &d) {
            // The click unchecks the box, which makes the lower end a real limit; the year is
            // picked only afterwards.
            QTest::mouseClick(figlio<QCheckBox>(d, "chkDaA0"), Qt::LeftButton);
            figlio<QComboBox>(d, "cboDaA0")->setCurrentIndex(2);
            clic(d, "cmdOK");
        });
        frmArchivioFiltro filtro;
        EXPECT_TRUE(filtro.RunMe());
        // Index 2 in a list that starts at 2013 is 2015. The upper end, still checked, stays at 0
        // and so open.
        EXPECT_EQ(gArchivioFiltroDa, 2015);
        EXPECT_EQ(gArchivioFiltroA, 0);
    }
    {
        gArchivioFiltroDa = 2010;
        AzioneModale azione([&](QDialog &d) {
            EXPECT_EQ(figlio<QComboBox>(d, "cboDaA0")->currentText(), QStringLiteral("2010"));
            // A stored year that comes before the list is put in front of it, so the dialog can
            // show the range in force instead of moving it to 2013.
            EXPECT_EQ(lista(figlio<QComboBox>(d, "cboDaA0")), QStringList{"2010"} + anni);
            // A change is made before Escape, so the test shows that cancelling drops it.
            figlio<QComboBox>(d, "cboDaA1")->setCurrentIndex(0);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        frmArchivioFiltro filtro;
        EXPECT_FALSE(filtro.RunMe());
        EXPECT_EQ(gArchivioFiltroDa, 2010);
    }
}
