#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(OpzioniDalMenu, ConfigurazioneOpensTheOptionsDialogAndItsOkReachesTheSettings)
{
    PrompterScriptatoInstallato p;
    gCostoColonna = 1.0F;
    frmMain finestra;
    QAction *configurazione = finestra.registro().azione(QStringLiteral("mnuStrumentiConfigurazione"));
    ASSERT_NE(configurazione, nullptr);
    EXPECT_TRUE(configurazione->isEnabled());
    EXPECT_EQ(configurazione->shortcut(), QKeySequence(Qt::Key_F3));
    bool aperta = false;
    AzioneModale a([&](QDialog &d) {
        aperta = true;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configurazione"));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy pointer is gone once it shows";
        auto *costo = figlio<QLineEdit>(d, "txtCostoColonna");
        costo->setFocus();
        QTest::keyClick(costo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(costo, QStringLiteral("1,25"));
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    configurazione->trigger();
    EXPECT_TRUE(aperta);
    EXPECT_EQ(gCostoColonna, 1.25F);
}
