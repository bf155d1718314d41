/*
 * Opens the crossword dialog from the main window by menu command, by command line and by
 * recent-files entry, and reads its title and type box before Escape closes it. The ribbon button
 * is only checked to exist and be enabled. The file is saved first because two of the routes load
 * it.
 */
#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/clsCruciverba.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

TEST(MainCruciverba, RicevitoriaOpensTheCrosswordToolFromMenuRibbonRecentFilesAndCommandLine)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    gRecenti = {};
    PrompterScriptatoInstallato p;
    const QString file = cartella.filePath(QStringLiteral("Euro.Cvu"));
    {
        clsCruciverba euro;
        euro.setFigura(2);
        ASSERT_TRUE(SalvaSistemaCruciverba(file, true, euro));
    }
    frmMain finestra;
    RegistroAzioni &r = finestra.registro();
    EXPECT_TRUE(r.azione("mnuRicevotoriaCruciverba")->isEnabled());
    auto *ribbon = finestra.findChild<PulsanteRibbon *>(QStringLiteral("cmdCruciverba"));
    ASSERT_NE(ribbon, nullptr);
    EXPECT_TRUE(ribbon->isEnabled());

    const auto tipoAllApertura = [](const std::function<void()> &comando) {
        QString visto;
        AzioneModale azione([&](QDialog &d) {
            visto = d.windowTitle() + ": " + figlio<QComboBox>(d, "cboTipo")->currentText();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // The dialog is modal, so this returns once Escape has closed it. If none opens, visto
        // stays empty and the comparison fails.
        comando();
        return visto;
    };
    EXPECT_EQ(tipoAllApertura([&] { r.esegui("mnuRicevotoriaCruciverba"); }),
              "Cruciverba & Figure: Selezionare il tipo di Cruciverba o Figura");
    EXPECT_EQ(tipoAllApertura([&] { finestra.RigaDiComando(file); }), "Cruciverba & Figure: EURO");
    // The menu is refreshed after the list changes, so that entry 0 stands for this file.
    gRecenti[0] = file;
    finestra.AggiornaMenuRecenti();
    EXPECT_EQ(tipoAllApertura([&] { r.esegui("mnuFileRecent0"); }), "Cruciverba & Figure: EURO");
}
