// Enter does what the focused control shows, the same at the platform's own theme and, on a desktop
// of the test's own, under GNOME's theme, whose Enter would open a list or change a box as Space
// does, and whose frames would keep the key from the dialog: on a button it presses that button,
// where the dialog's default button would take it at the other themes; on a list, a check box or an
// option button, in a frame or not, it changes nothing and presses the dialog's default button, or
// nothing where the dialog has none. Esc cancels.
#ifdef CV_DESKTOP_X
#include "DesktopX.h"
#endif

#include "AzioneModale.h"
#include "ImpostazioniProva.h"
#include "SchedineProva.h"

#include "support/ParteMancante.h"

#include "archive/forms/frmArchivioFiltro.h"
#include "checking/forms/frmAccorpamentoLivello.h"
#include "checking/forms/frmVerificaVincite.h"
#include "core/PrompterScriptato.h"
#include "core/forms/InvioAlDialogo.h"
#include "engine/forms/frmConfiguraSviluppo.h"
#include "engine/forms/frmGeneratore.h"
#include "model/clsSistema.h"
#include "options/forms/frmOptions.h"
#include "print/slips/forms/frmStampaSchedine.h"
#include "shop/matrices/forms/frmMatriciSeleziona.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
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

// One dialog, and what the user does there: `prima` acts first; then the focus moves with `verso`
// (Tab or Shift+Tab) until the control named has it, the keys given are pressed there, and Enter.
// `risposta` opens the dialog and tells what it answered, in words; `attesa` adds how Enter left it.
struct Caso
{
    const char *controllo;
    Qt::Key verso;
    std::function<void(QDialog &)> prima;
    QList<Qt::Key> tasti;
    std::function<QString()> risposta;
    QString attesa;
};

// On the dialog once it is on the screen, the user's steps of the case, Enter last. `dopo` tells
// how Enter left the dialog: closed by its OK ("accettato"), closed otherwise ("chiuso"), or still
// open ("aperto"), and then closed with Esc, which must close it.
std::function<void(QDialog &)> passi(const Caso &caso, QString &dopo)
{
    return [&caso, &dopo](QDialog &dialogo) {
        if (caso.prima)
            caso.prima(dialogo);
        auto *controllo = figlio<QWidget>(dialogo, caso.controllo);
        ASSERT_NE(controllo, nullptr);
        const qsizetype limite = dialogo.findChildren<QWidget *>().size();
        for (qsizetype i = 0; i < limite && dialogo.focusWidget() != controllo; ++i)
            QTest::keyClick(dialogo.focusWidget() ? dialogo.focusWidget() : &dialogo, caso.verso);
        ASSERT_EQ(dialogo.focusWidget(), controllo) << caso.controllo << " is never reached with "
                                                    << (caso.verso == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        for (Qt::Key tasto : caso.tasti)
            QTest::keyClick(controllo, tasto);
        QTest::keyClick(controllo, Qt::Key_Return);
        if (!dialogo.isVisible()) {
            dopo = dialogo.result() == QDialog::Accepted ? QStringLiteral("accettato")
                                                         : QStringLiteral("chiuso");
            return;
        }
        dopo = QStringLiteral("aperto");
        if (auto *elenco = qobject_cast<QComboBox *>(controllo); elenco && elenco->view()->isVisible()) {
            dopo += QStringLiteral(" sull'elenco");
            elenco->hidePopup();
        }
        QTest::keyClick(dialogo.focusWidget() ? dialogo.focusWidget() : &dialogo, Qt::Key_Escape);
        EXPECT_FALSE(dialogo.isVisible()) << "Esc did not close the dialog";
    };
}

void eseguiCasi(const QList<Caso> &casi)
{
    for (const Caso &caso : casi) {
        SCOPED_TRACE(caso.controllo);
        QString dopo;
        QString risposta;
        {
            const AzioneModale azione(passi(caso, dopo));
            risposta = caso.risposta();
        }
        EXPECT_EQ(risposta + QStringLiteral("; Enter: ") + dopo, caso.attesa);
    }
}

// The user chooses in a list with the arrows, or types into a box, before moving on.
std::function<void(QDialog &)> frecce(const char *nome, Qt::Key freccia, int volte)
{
    return [=](QDialog &d) {
        auto *elenco = figlio<QWidget>(d, nome);
        elenco->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < volte; ++i)
            QTest::keyClick(elenco, freccia);
    };
}

std::function<void(QDialog &)> digita(const char *nome, const QString &testo)
{
    return [=](QDialog &d) {
        auto *casella = figlio<QLineEdit>(d, nome);
        casella->setFocus(Qt::TabFocusReason);
        casella->selectAll();
        QTest::keyClicks(casella, testo);
    };
}

const auto sino = [](bool v) { return v ? QStringLiteral("sì") : QStringLiteral("no"); };

// "Selezionare il livello di Accorpamento": the level merged with, -1 for none.
QString accorpamento()
{
    int massimo = 0;
    const int livello = frmAccorpamentoLivello().RunMe(massimo);
    return QStringLiteral("livello %1, massimo %2").arg(livello).arg(massimo);
}

// "Generatore colonne", whose answer goes to the system.
QString generatore()
{
    clsSistema sistema;
    sistema.setGeneratorePicchetto(0);
    sistema.setGeneratoreRandomize(false);
    frmGeneratore().RunMe(sistema);
    return QStringLiteral("colonne %1, picchetto %2, colonne diverse %3")
        .arg(sistema.GeneratoreColonne())
        .arg(sistema.GeneratorePicchetto())
        .arg(sino(sistema.GeneratoreRandomize()));
}

// " Stampa Schedine" on slip type 1 shown upright: whether it printed, and how often.
QString schedine()
{
    schedinaPrimoAvvio();
    gImpostazioneSKAttiva = gImpostazioniSK[1];
    gImpostazioneSKAttiva.Orientation = 1;
    int32_t stile = 0, operazione = 99;
    QString pagine;
    int lavori = 0;
    const bool stampato = frmStampaSchedine().RunMe(stile, operazione, pagine, 1, 0, [&lavori] {
        ++lavori;
        return true;
    });
    return QStringLiteral("stampa %1, lavori %2, orientamento %3")
        .arg(sino(stampato))
        .arg(lavori)
        .arg(gImpostazioneSKAttiva.Orientation);
}

// "Filtro archivio" from the seasons 2015 to 2020 held.
QString filtroArchivio()
{
    gArchivioFiltroDa = 2015;
    gArchivioFiltroA = 2020;
    const bool cambiato = frmArchivioFiltro().RunMe();
    return QStringLiteral("cambiato %1, da %2 a %3")
        .arg(sino(cambiato))
        .arg(gArchivioFiltroDa)
        .arg(gArchivioFiltroA);
}

// "Seleziona Matrici", whose OK previews the list and stays open: with no matrix at all, it says so.
QString matrici()
{
    const QTemporaryDir vuota;
    gMatriciPath = vuota.path() + u'/';
    PrompterScriptatoInstallato p;
    frmMatriciSeleziona dialogo;
    dialogo.RunMe();
    return QStringLiteral("messaggi [%1], Ortogonali %2")
        .arg(p.prompter.testiMessaggi().join(u'|'))
        .arg(sino(dialogo.findChild<QCheckBox *>(QStringLiteral("chkOrtogonali"))->isChecked()));
}

// "Configurazione sviluppo", which has no default button, on a reduced system that computes its
// guaranteed wins; "Chiudi" (Esc) keeps every setting shown.
QString configuraSviluppo()
{
    clsSistema sistema;
    sistema.setCfgTipoSviluppo(1);
    sistema.setCfgCalcoloVinciteGarantite(true);
    const int risultato = frmConfiguraSviluppo().RunMe(sistema);
    return QStringLiteral("risultato %1, calcolo vincite %2")
        .arg(risultato)
        .arg(sino(sistema.CfgCalcoloVinciteGarantite()));
}

// "Configurazione", which has no default button, at a first run's settings with the check for
// updates at start-up on.
QString configurazione()
{
    impostazioniPrimoAvvio();
    gUpdateFlag = 1;
    frmOptions dialogo;
    dialogo.exec();
    return QStringLiteral("aggiornamenti all'avvio %1, impostazione %2")
        .arg(sino(dialogo.findChild<QCheckBox *>(QStringLiteral("chkUpdate"))->isChecked()))
        .arg(gUpdateFlag);
}

// "Verifica ridotto" with the integral file typed: its "..." gives the reduced file, which its
// default button "Calcolo vincite garantite" needs, and keeps the window open. How many checks ran.
QString verificaRidotto()
{
    PrompterScriptatoInstallato p;
    p.prompter.rispondiFile(QStringLiteral("Ridotto.Cvc"));
    int verifiche = 0;
    frmVerificaVincite dialogo;
    dialogo.impostaCalcolo([&verifiche](const QString &, const QString &, bool, int, int &errore) {
        ++verifiche;
        errore = 1;
        return TabellaVincite{};
    });
    dialogo.exec();
    return QStringLiteral("file ridotto %1, verifiche %2")
        .arg(dialogo.findChild<QLineEdit *>(QStringLiteral("txtNomeFile1"))->text())
        .arg(verifiche);
}

// Turns to the tab that holds the control named, with a click on its tab.
std::function<void(QDialog &)> schedaCon(const char *nome)
{
    return [=](QDialog &d) {
        auto *schede = d.findChild<QTabWidget *>();
        ASSERT_NE(schede, nullptr);
        for (int i = 0; i < schede->count(); ++i) {
            if (schede->widget(i)->findChild<QWidget *>(QLatin1String(nome)))
                QTest::mouseClick(schede->tabBar(), Qt::LeftButton, {},
                                  schede->tabBar()->tabRect(i).center());
        }
    };
}

} // namespace

// Annulla, reached with the keyboard after a choice, cancels the choice: no merge, no count kept,
// no slip printed.
TEST_F(InvioAlDialogo, EnterOnAFocusedAnnullaCancels)
{
    eseguiCasi({
        {"cmdAnnulla",
         Qt::Key_Tab,
         frecce("cmbLivello", Qt::Key_Down, 3),
         {},
         accorpamento,
         QStringLiteral("livello -1, massimo 14; Enter: chiuso")},
        {"cmdAnnulla",
         Qt::Key_Tab,
         digita("txtColonne", QStringLiteral("500")),
         {},
         generatore,
         QStringLiteral("colonne 0, picchetto 0, colonne diverse no; Enter: chiuso")},
        {"cmdCancel",
         Qt::Key_Backtab,
         {},
         {},
         schedine,
         QStringLiteral("stampa no, lavori 0, orientamento 1; Enter: chiuso")},
    });
}

// A button that keeps its dialog open does its own work alone: Enter there presses no default button
// after it, not even the one its work has just made usable ("..." of "Verifica ridotto").
TEST_F(InvioAlDialogo, EnterOnAFocusedButtonThatKeepsTheDialogOpenPressesThatButtonAlone)
{
    eseguiCasi({
        {"cmdSeleziona1",
         Qt::Key_Tab,
         digita("txtNomeFile0", QStringLiteral("Integrale.Cvc")),
         {},
         verificaRidotto,
         QStringLiteral("file ridotto Ridotto.Cvc, verifiche 0; Enter: aperto")},
    });
}

// In "Selezionare il livello di Accorpamento" both lists; in "Generatore colonne" its Picchetto and
// the check box beside it, which Enter leaves as it was. In titled frames: "Filtro archivio"'s
// season list and "Ultima"; the slips' "Verticale"; "Ortogonali" among the kinds of "Seleziona
// Matrici", whose OK stays open.
TEST_F(InvioAlDialogo, EnterInAListCheckBoxOrOptionButtonPressesTheDefaultButtonWithTheChoicesShown)
{
    eseguiCasi({
        {"cmbLivello",
         Qt::Key_Tab,
         {},
         {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
         accorpamento,
         QStringLiteral("livello 3, massimo 14; Enter: accettato")},
        {"cmbNumeri",
         Qt::Key_Tab,
         {},
         {Qt::Key_Up, Qt::Key_Up},
         accorpamento,
         QStringLiteral("livello 0, massimo 12; Enter: accettato")},
        {"cboPicchetto",
         Qt::Key_Tab,
         {},
         {Qt::Key_Down, Qt::Key_Down},
         generatore,
         QStringLiteral("colonne 0, picchetto 2, colonne diverse no; Enter: accettato")},
        {"chkRandomize",
         Qt::Key_Tab,
         {},
         {},
         generatore,
         QStringLiteral("colonne 0, picchetto 0, colonne diverse no; Enter: accettato")},
        {"cboDaA0",
         Qt::Key_Tab,
         {},
         {Qt::Key_Down},
         filtroArchivio,
         QStringLiteral("cambiato sì, da 2016 a 2020; Enter: accettato")},
        {"chkDaA1",
         Qt::Key_Tab,
         {},
         {},
         filtroArchivio,
         QStringLiteral("cambiato no, da 2015 a 2020; Enter: accettato")},
        {"optOrientamento0",
         Qt::Key_Tab,
         {},
         {},
         schedine,
         QStringLiteral("stampa sì, lavori 1, orientamento 1; Enter: accettato")},
        {"chkOrtogonali",
         Qt::Key_Tab,
         {},
         {},
         matrici,
         QStringLiteral("messaggi [Nessuna matrice disponibile!], Ortogonali sì; Enter: aperto")},
    });
}

// "Calcolo vincite garantite" in its frame of "Configurazione sviluppo", and "Controlla
// aggiornamenti all'avvio" of "Configurazione": Enter leaves the box as it was and the dialog open.
TEST_F(InvioAlDialogo, EnterInADialogWithNoDefaultButtonChangesNothing)
{
    eseguiCasi({
        {"chkCalcoloVincite",
         Qt::Key_Tab,
         {},
         {},
         configuraSviluppo,
         QStringLiteral("risultato 0, calcolo vincite sì; Enter: aperto")},
        {"chkUpdate",
         Qt::Key_Tab,
         schedaCon("chkUpdate"),
         {},
         configurazione,
         QStringLiteral("aggiornamenti all'avvio sì, impostazione 1; Enter: aperto")},
    });
}

#ifdef CV_DESKTOP_X
int main(int argc, char **argv)
{
    const DesktopX::Configurazione desktop = desktopDallaRigaDiComando(argc, argv);
    return eseguiTestSuDesktopX(argc, argv, desktop);
}
#endif
