/*
 * Drives three selection dialogs against one crossword and checks that it holds a single
 * association at a time. A confirmed choice clears the one made before it, and Associazione tells
 * which is set: 1 for Zodiaco, 2 for Umore, 3 for Mercante. The steps share the crossword c, so
 * their order matters.
 */
#include "AzioneModale.h"

#include "print/slips/forms/frmSelezioneMercante.h"
#include "print/slips/forms/frmSelezioneUmore.h"
#include "print/slips/forms/frmSelezioneZodiaco.h"
#include "shop/crossword/clsCruciverba.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>

TEST(AssociazioniCruciverba, EachDialogWritesTheCrosswordThroughItsCheckedSettersOnlyOnOk)
{
    clsCruciverba c;
    c.setUmore(4);
    // Builds the action to run on the dialog while RunMeCruciverba is waiting. It captures by
    // value because it is called after scegli has returned.
    auto scegli = [](int voce, const char *pulsante) {
        return [=](QDialog &d) {
            figlio<QComboBox>(d, "cboSegno")->setCurrentIndex(voce);
            QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
        };
    };
    {
        AzioneModale a(scegli(3, "cmdAnnulla"));
        EXPECT_FALSE(frmSelezioneZodiaco().RunMeCruciverba(c));
    }
    // Entry 3 was picked before cancelling, yet the Umore set at the start is still the
    // association.
    EXPECT_EQ(c.Associazione(), 2);
    {
        AzioneModale a(scegli(3, "cmdOK"));
        EXPECT_TRUE(frmSelezioneZodiaco().RunMeCruciverba(c));
    }
    EXPECT_EQ(c.Zodiaco(), 3);
    EXPECT_EQ(c.Umore(), 0);
    EXPECT_EQ(c.Associazione(), 1);
    {
        AzioneModale a(scegli(12, "cmdOK"));
        EXPECT_TRUE(frmSelezioneMercante().RunMeCruciverba(c));
    }
    EXPECT_EQ(c.Zodiaco(), 0);
    EXPECT_EQ(c.Mercante(), 12);
    EXPECT_EQ(c.Associazione(), 3);
    {
        AzioneModale a(scegli(9, "cmdOK"));
        EXPECT_TRUE(frmSelezioneUmore().RunMeCruciverba(c));
    }
    EXPECT_EQ(c.Umore(), 9);
    EXPECT_EQ(c.Mercante(), 0);
}
