/*
 * Drives the real main window to check that the menu items of the And conditions and their ribbon
 * buttons open the right editor. A command runs its editor modally, so each test first installs an
 * AzioneModale whose callback works on the dialog and closes it, then triggers the command and
 * looks at the outcome. The items stay disabled until the system has a forecast, which
 * rendiSviluppabile supplies.
 */
#include "AzioneModale.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class ComandiCondizioniAnd : public testing::Test
{
protected:
    // The window is a member, so it has already been built when this body runs; the globals set
    // here are those the commands find later.
    ComandiCondizioniAnd()
    {
        gPathDefault = cartella.path() + '/';
        gRecenti = {};
        gArchivioPresente = true;
    }

    // Gives positions 1 to 12 a forecast, then refreshes the window, since the items are enabled
    // by that refresh and not by the setters.
    void rendiSviluppabile()
    {
        for (int n = 1; n <= 12; ++n)
            finestra.sistema().setPronostico(n, 1);
        finestra.AggiornaStato();
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

// Each item of Progetto > Quadro condizioni And, the title of the editor it opens and the
// SISTEMA ribbon that runs it.
const struct
{
    const char *voce;
    const char *titolo;
    int ribbon;
} kVoci[] = {
    {"mnuProgettoAndFiltroArchivio", "Filtro Archivio", 2},
    {"mnuProgettoAndPD", "Pari & Dispari", 3},
    {"mnuProgettoAndMeta", "I & II Metà", 4},
    {"mnuProgettoAndConsecutivita", "Consecutività", 5},
    {"mnuProgettoAndInterruzioni", "Interruzioni", 6},
    {"mnuProgettoAndVortice", "Vortice Pari/Dispari Diretto e Inverso", 7},
    {"mnuProgettoAndParSim", "Paralleli & Simmetrie", 8},
    {"mnuProgettoAndResti", "Resti", 9},
    {"mnuProgettoAndSommaNumeri", "Somma Numeri", 10},
    {"mnuProgettoAndSommaCifra", "Somma numeri in cifra 1", 11},
    {"mnuProgettoAndSommaPercentuali", "Somma Percentuali", 12},
    {"mnuProgettoAndPresenzeSu", "Presenze su Posizione", 13},
    {"mnuProgettoAndPosizioniPD", "Posizioni Pari & Dispari", 14},
    {"mnuProgettoAndSequele", "Sequele/Gruppi condizionati", 15},
    {"mnuProgettoAndDistanze", "Distanze", 16},
    {"mnuProgettoAndBaricentro", "Baricentro (MIN 5 - MAX 7)", 17},
};

} // namespace

TEST_F(ComandiCondizioniAnd, EveryItemAndItsRibbonOpenTheirEditorOnlyWhenEnabled)
{
    for (const auto &v : kVoci)
        EXPECT_FALSE(finestra.registro().esegui(v.voce)) << v.voce << " runs with no forecast";
    rendiSviluppabile();
    for (const auto &v : kVoci) {
        for (const bool daRibbon : {false, true}) {
            // Stays empty if no editor opens, so the title comparison also catches a command that
            // ran without showing its dialog.
            QString titolo;
            AzioneModale azione([&](QDialog &d) {
                titolo = d.windowTitle();
                // Escape rejects the dialog, so one editor's turn confirms no setting that the
                // next would find.
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            if (daRibbon) {
                // The button's name is built from the table's number: 3 gives cmdCond3, the button
                // for Pari & Dispari.
                auto *pulsante =
                    finestra.findChild<PulsanteRibbon *>(QStringLiteral("cmdCond%1").arg(v.ribbon));
                // Stops the test here, because the click below would use a null pointer.
                ASSERT_NE(pulsante, nullptr);
                QTest::mouseClick(pulsante, Qt::LeftButton);
            } else {
                EXPECT_TRUE(finestra.registro().esegui(v.voce)) << v.voce;
            }
            // The archive filter's title tells the draws when there are some: here there are none.
            EXPECT_EQ(titolo, QString::fromUtf8(v.titolo)) << v.voce << (daRibbon ? " from the ribbon" : "");
        }
    }
}

TEST_F(ComandiCondizioniAnd, AConfirmedEditorRefreshesTheStateAndTheRibbonShowsTheSetting)
{
    rendiSviluppabile();
    QAction *voce = finestra.registro().azione("mnuProgettoAndPD");
    ASSERT_NE(voce, nullptr);
    EXPECT_FALSE(voce->isChecked());
    {
        AzioneModale azione([](QDialog &d) {
            auto *selettore = d.findChild<MkzPunti *>(QStringLiteral("MkzPuntiPari"));
            // Clicks near the top left corner of the box numbered 4, then OK confirms the dialog.
            QTest::mouseClick(selettore->findChild<QWidget *>(QStringLiteral("cmdPre_4")), Qt::LeftButton,
                              Qt::NoModifier, QPoint(3, 3));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        EXPECT_TRUE(finestra.registro().esegui("mnuProgettoAndPD"));
    }
    // The points are a bit mask: box 4 sets bit 4, and 1 << 4 is 0x10.
    EXPECT_EQ(finestra.sistema().CondAndPariPunti(), 0x10);
    EXPECT_TRUE(voce->isChecked());
    EXPECT_TRUE(finestra.findChild<PulsanteRibbon *>(QStringLiteral("cmdCond3"))->font().bold());
    // A confirmed editor also leaves the system with changes to save.
    EXPECT_FALSE(finestra.sistema().Salvato());
}
