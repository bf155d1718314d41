#include "AzioneModale.h"
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "support/TemporaneiImpossibili.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

// With neither the data folder nor the system's temporary location taking a file, every Ricevitoria
// command whose document needs one says why, naming the folders and their reasons, and leaves the
// program as it was: none ends it, none names a function.
TEST(MainFileTemporanei, EveryToolWhoseDocumentNeedsATemporaryFileSaysWhyItCannot)
{
    QTemporaryDir cartella;
    gMatriciPath = cartella.path() + '/';
    gPathDefault = cartella.path() + '/';
    gMatriciMinimoNonFissi = 3;
    scriviIndiceProva(cartella.path(), MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 4)});
    PrompterScriptatoInstallato p;
    frmMain finestra;
    const TemporaneiImpossibili impossibili;
    const auto esegui = [&finestra](const char *id) {
        EXPECT_TRUE(finestra.registro().esegui(QString::fromLatin1(id))) << id;
    };
    const struct
    {
        const char *comando;
        std::function<void()> esegui;
    } casi[] = {
        {"Ricevitoria > Cruciverba & Figure", [&] { esegui("mnuRicevotoriaCruciverba"); }},
        {"Ricevitoria > Ridotti Immediati", [&] { esegui("mnuRicevotoriaRidottiImmediati"); }},
        {"Ricevitoria > Sistemi da Banco, the forecast generator",
         [&] {
             AzioneModale banco([](QDialog &d) {
                 QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni1"), Qt::LeftButton);
                 QTest::keyClick(&d, Qt::Key_Escape);
             });
             esegui("mnuRicevotoriaBanco");
         }},
    };
    for (const auto &c : casi) {
        p.prompter.azzera();
        c.esegui();
        EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{impossibili.messaggio()}) << c.comando;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.comando;
    }
}
