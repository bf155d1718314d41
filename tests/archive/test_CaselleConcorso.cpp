/*
 * Opens the draw editor and the weekly-data window, types eleven numbers by keyboard, and checks
 * before and after typing that each number box can be read whole. What runs inside a window is
 * handed to an AzioneModale made before the call that opens it. The stored numbers are compared
 * once that window has closed, from lists copied out of the grid or from gDati.
 */
#include "ArchivioProva.h"
#include "AzioneModale.h"
#include "TestoIntero.h"

#include "archive/forms/frmArchivioGestione.h"
#include "archive/forms/frmDatiSettimanali.h"
#include "core/CartellaDati.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// The draw's number boxes of the draw editor and of the weekly-data window, as a user sees and
// types them: each whole on screen and its number readable, at the application's font and at the
// larger type of a desktop.

namespace {

// Boxes count from 0 to 10; the last holds the Numerone.
QLineEdit *casella(QDialog &d, int i)
{
    return figlio<QLineEdit>(d, QStringLiteral("txtEstrazione%1").arg(i).toLatin1().constData());
}

// What keeps the user from reading the box, empty when nothing does: the box hidden, cut by a
// parent or the window's edge, lower than its text, or narrower inside than its number.
QString difetto(const QLineEdit &c)
{
    if (!c.isVisible())
        return QStringLiteral("hidden");
    const QWidget *finestra = c.window();
    // Both rectangles are in window coordinates, so cutting by each ancestor in turn, the window
    // included, leaves what can be seen. A box 30 wide at x 90 in a window 100 wide shows 10 of
    // its 30.
    const QRect intera(c.mapTo(finestra, QPoint(0, 0)), c.size());
    QRect mostrata = intera;
    for (const QWidget *w = c.parentWidget(); w; w = w->isWindow() ? nullptr : w->parentWidget())
        mostrata &= QRect(w->mapTo(finestra, QPoint(0, 0)), w->size());
    const auto descrivi = [](const QRect &r) {
        return QStringLiteral("%1x%2@%3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
    };
    if (mostrata != intera)
        return QStringLiteral("shows ") + descrivi(mostrata) + QStringLiteral(" of ") + descrivi(intera);
    const QFontMetrics metriche(c.font());
    if (c.height() < metriche.height())
        return QStringLiteral("%1 high for text %2 high").arg(c.height()).arg(metriche.height());
    const QSizeF spazio = spazioTestoCasella(c);
    // The width must exceed the text's, while an equal height is enough. An empty box still needs
    // some width, its text measuring 0.
    if (spazio.width() <= metriche.horizontalAdvance(c.text()) || spazio.height() < metriche.height())
        return QStringLiteral("room %1x%2 for \"%3\" %4x%5")
            .arg(spazio.width())
            .arg(spazio.height())
            .arg(c.text())
            .arg(metriche.horizontalAdvance(c.text()))
            .arg(metriche.height());
    return {};
}

// Expects rather than asserts, so one run names every faulty box. Pending events are handled
// first, since a layout still waiting would give old geometry.
void attendiInteraOgniCasella(QDialog &d, const QStringList &testi)
{
    QApplication::processEvents();
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(casella(d, i)->text().toStdString(), testi.value(i).toStdString()) << "box " << i;
        EXPECT_EQ(difetto(*casella(d, i)).toStdString(), "") << "box " << i;
    }
}

// Types the numbers, Enter after each, as the user does: from the first box, clicked unless the
// window opened with the focus there.
void digita(QDialog &d, const QStringList &numeri)
{
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    if (d.focusWidget() != casella(d, 0))
        QTest::mouseClick(casella(d, 0), Qt::LeftButton);
    QApplication::processEvents();
    for (int i = 0; i < numeri.size(); ++i) {
        // Enter must have moved the focus on by itself, as only the first box is ever clicked.
        // Nothing clears a box either: typing 3 over 13 has to leave 3. A failed assertion leaves
        // this function only; the caller goes on.
        ASSERT_EQ(d.focusWidget(), casella(d, i));
        QTest::keyClicks(d.focusWidget(), numeri[i]);
        QTest::keyClick(d.focusWidget(), Qt::Key_Return);
    }
}

// Enter after the Numerone led to OK; Enter again presses it.
void confermaConInvio(QDialog &e)
{
    auto *ok = figlio<QPushButton>(e, "cmdOK");
    EXPECT_EQ(e.focusWidget(), ok);
    QTest::keyClick(ok, Qt::Key_Return);
    // A window that did not close on OK is dismissed here, or the test would wait on it.
    if (e.isVisible())
        e.reject();
}

// The numbers of the draw on show, from the grid's second row, whose eleven cells must all exist.
QStringList numeriMostrati(QDialog &d)
{
    QStringList v;
    auto *g = figlio<QTableWidget>(d, "Griglia");
    for (int c = 0; c < 11; ++c)
        v << g->item(1, c)->text();
    return v;
}

// The two lists differ in every position, so a box left untouched is noticed. The typed one is
// unsorted and has a one-digit number, so a reordering would show too.
const QStringList kMemorizzati{"11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "18"};
const QStringList kDigitati{"20", "19", "8", "17", "16", "15", "14", "13", "12", "10", "20"};

class CaselleConcorso : public CartellaArchivio, public ::testing::WithParamInterface<double>
{
protected:
    void SetUp() override
    {
        // The base prepares the archive first; the filters are globals, reset so no other test's
        // values remain.
        CartellaArchivio::SetUp();
        gArchivioFiltroDa = 0;
        gArchivioFiltroA = 0;
        scriviArchivio({estrazione(40, 5, 3, 2024, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 18)});
    }

    // The size of the application's font for the test; 0 keeps the platform's.
    double punti() const { return GetParam() > 0 ? GetParam() : QApplication::font().pointSizeF(); }
};

} // namespace

TEST_P(CaselleConcorso, TheDrawEditorShowsEveryBoxWholeAndStoresWhatIsTyped)
{
    // Set before any window is built and held until the test ends.
    const CarattereApplicazione carattere(punti());
    QStringList dopoModifica, dopoAggiunta;
    clsSistema sistema;
    AzioneModale gestione([&](QDialog &d) {
        // Waits until the stored draw is on show before touching it.
        QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("40"));
        {
            // The inner block ends this action before the grid is read and the next one is made.
            AzioneModale modifica(
                [&](QDialog &e) {
                    attendiInteraOgniCasella(e, kMemorizzati);
                    QStringList nuovi = kMemorizzati;
                    nuovi[2] = QStringLiteral("3");
                    digita(e, nuovi);
                    attendiInteraOgniCasella(e, nuovi);
                    confermaConInvio(e);
                },
                &d);
            QTest::mouseClick(figlio<QPushButton>(d, "cmdModifica"), Qt::LeftButton);
        }
        dopoModifica = numeriMostrati(d);
        {
            AzioneModale aggiungi(
                [&](QDialog &e) {
                    attendiInteraOgniCasella(e, QStringList(11, QString()));
                    digita(e, kDigitati);
                    attendiInteraOgniCasella(e, kDigitati);
                    confermaConInvio(e);
                },
                &d);
            QTest::mouseClick(figlio<QPushButton>(d, "cmdAggiungi"), Qt::LeftButton);
        }
        dopoAggiunta = numeriMostrati(d);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton);
    });
    frmArchivioGestione finestra;
    finestra.RunMe(sistema);
    QStringList attesi = kMemorizzati;
    attesi[2] = QStringLiteral("3");
    EXPECT_EQ(dopoModifica, attesi);
    EXPECT_EQ(dopoAggiunta, kDigitati);
}

TEST_P(CaselleConcorso, TheWeeklyDataShowEveryBoxWholeAndStoreWhatIsTyped)
{
    const CarattereApplicazione carattere(punti());
    gDati.Azzera();
    for (int i = 1; i <= 11; ++i)
        gDati.setColonnaVincente(i, kMemorizzati[i - 1].toInt());
    // No weekly data saved earlier is left on disk, so the window should show the numbers just set
    // in gDati.
    QFile::remove(percorsoDatiSettimanali());
    AzioneModale azione([](QDialog &d) {
        attendiInteraOgniCasella(d, kMemorizzati);
        digita(d, kDigitati);
        attendiInteraOgniCasella(d, kDigitati);
        // Here Enter after the last box leads to the next field, not to a button as in the draw
        // editor.
        EXPECT_EQ(d.focusWidget(), figlio<QLineEdit>(d, "txtPicchettoDesc"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdSalva"), Qt::LeftButton);
    });
    frmDatiSettimanali finestra;
    ASSERT_TRUE(finestra.RunMe());
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(gDati.ColonnaVincente(i), kDigitati[i - 1].toInt()) << i;
}

INSTANTIATE_TEST_SUITE_P(Caratteri, CaselleConcorso, ::testing::Values(0.0, 12.0),
                         [](const ::testing::TestParamInfo<double> &caso) {
                             // Every size above 0 gets the same name, so a third value needs its
                             // own: GoogleTest refuses duplicates.
                             return caso.param > 0 ? std::string("A12Punti") : std::string("Piattaforma");
                         });
