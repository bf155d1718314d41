// Enter in a dialog, where the user has just chosen in a list with the arrows or has the focus on a
// check box, presses the dialog's default button, and the dialog answers with the choices shown: at
// the platform's own theme, and on a desktop of the test's own under GNOME's theme, whose Enter
// would open the list, or change the box, as Space does.
#ifdef CV_DESKTOP_X
#include "DesktopX.h"
#endif

#include "AzioneModale.h"

#include "support/ParteMancante.h"

#include "checking/forms/frmAccorpamentoLivello.h"
#include "core/forms/InvioAlDialogo.h"
#include "engine/forms/frmGeneratore.h"
#include "model/clsSistema.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

class InvioAlDialogo : public testing::Test
{
protected:
    void SetUp() override
    {
#ifdef CV_DESKTOP_X
        if (!desktopXMancante().isEmpty())
            SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
#endif
        installaInvioAlDialogo();
    }
};

// On the dialog once it is on the screen: the control named takes the keyboard, the arrow is
// pressed there as many times as given, then Enter. An Enter that left the dialog open fails, and the
// dialog is closed.
std::function<void(QDialog &)> frecceEInvio(const char *nome, Qt::Key freccia, int volte)
{
    return [=](QDialog &dialogo) {
        auto *controllo = figlio<QWidget>(dialogo, nome);
        ASSERT_NE(controllo, nullptr);
        controllo->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < volte; ++i)
            QTest::keyClick(controllo, freccia);
        QTest::keyClick(controllo, Qt::Key_Return);
        if (!dialogo.isVisible())
            return;
        auto *elenco = qobject_cast<QComboBox *>(controllo);
        const bool aperto = elenco && elenco->view()->isVisible();
        ADD_FAILURE() << "Enter in " << nome << " did not press the dialog's OK"
                      << (aperto ? ": it opened the list" : "");
        if (aperto)
            elenco->hidePopup();
        dialogo.reject();
    };
}

} // namespace

// In "Selezionare il livello di Accorpamento" both lists; in "Generatore colonne", whose answer goes
// to the system, its Picchetto and the check box beside it, which Enter leaves as it was.
TEST_F(InvioAlDialogo, EnterInADialogsListOrCheckBoxPressesItsOkWithTheChoicesShown)
{
    const auto accorpamento = [] {
        int massimo = 0;
        const int livello = frmAccorpamentoLivello().RunMe(massimo);
        return QStringLiteral("livello %1, massimo %2").arg(livello).arg(massimo);
    };
    const auto generatore = [] {
        clsSistema sistema;
        sistema.setGeneratorePicchetto(0);
        sistema.setGeneratoreRandomize(false);
        frmGeneratore().RunMe(sistema);
        return QStringLiteral("picchetto %1, colonne diverse %2")
            .arg(sistema.GeneratorePicchetto())
            .arg(sistema.GeneratoreRandomize() ? QStringLiteral("sì") : QStringLiteral("no"));
    };
    const struct
    {
        const char *controllo;
        Qt::Key freccia;
        int volte;
        std::function<QString()> risposta;
        QString attesa;
    } casi[] = {
        {"cmbLivello", Qt::Key_Down, 3, accorpamento, QStringLiteral("livello 3, massimo 14")},
        {"cmbNumeri", Qt::Key_Up, 2, accorpamento, QStringLiteral("livello 0, massimo 12")},
        {"cboPicchetto", Qt::Key_Down, 2, generatore, QStringLiteral("picchetto 2, colonne diverse no")},
        {"chkRandomize", Qt::Key_Down, 0, generatore, QStringLiteral("picchetto 0, colonne diverse no")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.controllo);
        const AzioneModale invio(frecceEInvio(c.controllo, c.freccia, c.volte));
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
