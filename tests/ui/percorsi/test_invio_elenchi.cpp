// Enter in a dialog's list, where the user has just chosen with the arrows, presses the dialog's
// default button, and the dialog answers with that choice: at the platform's own theme, and on a
// desktop of the test's own under GNOME's theme, whose Enter would open the list as Space does.
#ifdef CV_DESKTOP_X
#include "DesktopX.h"
#endif

#include "AzioneModale.h"

#include "support/ParteMancante.h"

#include "checking/forms/frmAccorpamentoLivello.h"
#include "core/forms/InvioNegliElenchi.h"
#include "engine/forms/frmGeneratore.h"
#include "model/clsSistema.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class InvioNegliElenchi : public testing::Test
{
protected:
    void SetUp() override
    {
#ifdef CV_DESKTOP_X
        if (!desktopXMancante().isEmpty())
            SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
#endif
        installaInvioNegliElenchi();
    }
};

// On the dialog once it is on the screen: the list named takes the keyboard, the arrow moves its
// choice, and Enter is pressed there. An Enter that opened the list instead fails, and the dialog
// is closed.
std::function<void(QDialog &)> scegliEInvia(const char *nome, Qt::Key freccia, int volte)
{
    return [=](QDialog &dialogo) {
        auto *elenco = figlio<QComboBox>(dialogo, nome);
        ASSERT_NE(elenco, nullptr);
        elenco->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < volte; ++i)
            QTest::keyClick(elenco, freccia);
        QTest::keyClick(elenco, Qt::Key_Return);
        if (elenco->view()->isVisible()) {
            ADD_FAILURE() << "Enter in " << nome << " opened its list instead of pressing the dialog's OK";
            elenco->hidePopup();
            dialogo.reject();
        }
    };
}

} // namespace

// In "Selezionare il livello di Accorpamento" both lists, and the Picchetto of "Generatore colonne",
// whose answer goes to the system.
TEST_F(InvioNegliElenchi, EnterInADialogsListPressesItsOkWithTheChoiceMade)
{
    const auto accorpamento = [] {
        int massimo = 0;
        const int livello = frmAccorpamentoLivello().RunMe(massimo);
        return QStringLiteral("livello %1, massimo %2").arg(livello).arg(massimo);
    };
    const auto generatore = [] {
        clsSistema sistema;
        sistema.setGeneratorePicchetto(0);
        frmGeneratore().RunMe(sistema);
        return QStringLiteral("picchetto %1").arg(sistema.GeneratorePicchetto());
    };
    const struct
    {
        const char *elenco;
        Qt::Key freccia;
        int volte;
        std::function<QString()> risposta;
        QString attesa;
    } casi[] = {
        {"cmbLivello", Qt::Key_Down, 3, accorpamento, QStringLiteral("livello 3, massimo 14")},
        {"cmbNumeri", Qt::Key_Up, 2, accorpamento, QStringLiteral("livello 0, massimo 12")},
        {"cboPicchetto", Qt::Key_Down, 2, generatore, QStringLiteral("picchetto 2")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.elenco);
        const AzioneModale invio(scegliEInvia(c.elenco, c.freccia, c.volte));
        EXPECT_EQ(c.risposta(), c.attesa);
    }
}

#ifdef CV_DESKTOP_X
int main(int argc, char **argv)
{
    const DesktopX::Configurazione desktop = desktopDallaRigaDiComando(argc, argv);
    return eseguiTestSuDesktopX(argc, argv, desktop);
}
#endif
