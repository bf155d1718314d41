/*
 * Checks the dialog that switches conditions on and off without erasing them. The first argument
 * of RunMe chooses the list: 0 shows the AND conditions and -1 the link boards, and just those
 * that have settings get a row. Each callback reads or changes the check boxes, then closes the
 * dialog; OK stores the switches, while Escape returns false and drops the changes.
 */
#include "AzioneModale.h"

#include "conditions/frmCondInGioco.h"
#include "model/clsSistema.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

TEST(frmCondInGioco, NoConditionsGivesAnEmptyListAndOkChangesNothing)
{
    for (const int modo : {0, -1}) {
        clsSistema s;
        s.setSalvato(true);
        // An impossible count, so a callback that did not run cannot look like an empty list.
        int righe = -1;
        QString titolo;
        AzioneModale azione([&](QDialog &d) {
            righe = figlio<QListWidget>(d, "lstCond")->count();
            titolo = d.windowTitle();
            QTest::keyClick(&d, Qt::Key_Return);
        });
        frmCondInGioco finestra;
        EXPECT_TRUE(finestra.RunMe(modo, s));
        EXPECT_EQ(righe, 0);
        EXPECT_EQ(titolo, "Attiva / Disattiva condizioni");
        EXPECT_TRUE(s.Salvato());
    }
}

TEST(frmCondInGioco, SpaceUnchecksFilterColumnsWhichKeepTheirSettings)
{
    clsSistema s;
    s.setCondAndPariPunti(0x20);
    s.setCondAndFiltro(1, 1, 0x1F);
    s.setCondAndFiltro(1, 2, 0x1F);
    QStringList testi;
    AzioneModale azione([&](QDialog &d) {
        auto *elenco = figlio<QListWidget>(d, "lstCond");
        for (int i = 0; i < elenco->count(); ++i)
            testi << elenco->item(i)->text();
        // Down moves from the first row to the second, so Space unchecks the filter columns and
        // leaves the first condition on.
        QTest::keyClick(elenco, Qt::Key_Down);
        QTest::keyClick(elenco, Qt::Key_Space);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    frmCondInGioco finestra;
    EXPECT_TRUE(finestra.RunMe(0, s));
    EXPECT_EQ(testi, QStringList({"Pari & Dispari", "Colonne Filtro"}));
    EXPECT_TRUE(s.CondizioniInterruttoriAND(1));
    EXPECT_FALSE(s.CondizioniInterruttoriAND(14));
    // Three answers differ after switching off: the switch and this flag turn false, while
    // CondizioniFlagAND stays true because the column is still stored.
    EXPECT_FALSE(s.CondizioniFlagVeroAND(14));
    EXPECT_TRUE(s.CondizioniFlagAND(14));
    EXPECT_EQ(s.CondAndFiltro(1, 1), 0x1F);
}

TEST(frmCondInGioco, LinkBoardsAndCancelLeavesTheSwitches)
{
    clsSistema s;
    s.setCondLinkFiltro(2, 1, 1, 0x3);
    s.setCondLinkFiltro(9, 1, 1, 0x3);
    s.setCondizioniInterruttoriLINK(9, false);
    QStringList viste;
    AzioneModale azione([&](QDialog &d) {
        auto *elenco = figlio<QListWidget>(d, "lstCond");
        for (int i = 0; i < elenco->count(); ++i)
            viste << elenco->item(i)->text() + (elenco->item(i)->checkState() == Qt::Checked
                                                    ? QStringLiteral(" [x]")
                                                    : QStringLiteral(" [ ]"));
        // Both rows are flipped, so a cancel that stored either of them would show in the last two
        // checks.
        elenco->item(0)->setCheckState(Qt::Unchecked);
        elenco->item(1)->setCheckState(Qt::Checked);
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    frmCondInGioco finestra;
    EXPECT_FALSE(finestra.RunMe(-1, s));
    EXPECT_EQ(viste, QStringList({"Quadro Link N. 2 [x]", "Quadro Link N. 9 [ ]"}));
    EXPECT_TRUE(s.CondizioniInterruttoriLINK(2));
    EXPECT_FALSE(s.CondizioniInterruttoriLINK(9));
}
