/*
 * Sets up a reduced system through the program's own menus and dialogs, then saves it or reads its
 * labels back from the main window. The system and its forecast must be in place before the
 * reduction is chosen, and the development comes last.
 */
#include "PercorsoRidotto.h"
#include "Raggiungibile.h"

#include "ui/main/EtichettaAccorciata.h"
#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

void PercorsoRidotto::costruisciRidotto()
{
    QList<int> pronostico;
    for (int n = 1; n <= NumeriInGioco; ++n)
        pronostico.append(n);
    impostaRidotto(pronostico);
    sviluppa();
}

void PercorsoRidotto::impostaRidotto(const QList<int> &pronostico)
{
    // Checked before the first step, so a list of another length leaves the program untouched.
    ASSERT_EQ(pronostico.size(), NumeriInGioco);
    // The call after this one needs the global scope: inside the class the plain name finds the
    // inherited member, which takes only a count.
    nuovoSistema(nomeSistema());
    ::digitaPronostico(finestra(), guardiano, pronostico);

    guardiano.atteso("frmConfiguraSviluppo", [](QWidget &d) {
        clic(d.findChild<QRadioButton *>(QStringLiteral("optTipoSviluppo1")));
        auto *garanzia = d.findChild<QComboBox *>(QStringLiteral("cmbGaranzia"));
        // Home selects the first entry; the check on its text fails if another guarantee stands
        // there.
        tasto(garanzia, Qt::Key_Home);
        EXPECT_EQ(garanzia->currentText().trimmed(),
                  QStringLiteral("Garanzia 9 punti con 10 numeri esatti - (RIDOTTO)"));
        // No record search: the journey keeps the first reduction the engine finds.
        auto *primato = d.findChild<QCheckBox *>(QStringLiteral("chkPrimato"));
        // A click toggles the box, so it is clicked only when ticked.
        if (primato->isChecked())
            clic(primato);
        premi(d, QStringLiteral("Chiudi"));
    });
    menu(finestra(), {QStringLiteral("Sviluppo"), QStringLiteral("Configura sviluppo")});
    guardiano.attendi();
}

void PercorsoRidotto::salvaTutto()
{
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Salva tutto")});
    guardiano.attendi();
}

QString PercorsoRidotto::letta(const QString &nome)
{
    const auto *etichetta = finestra().findChild<QLabel *>(nome);
    if (!etichetta) {
        // Not fatal: the caller goes on with an empty text.
        ADD_FAILURE() << "no label " << qPrintable(nome) << " in the main window";
        return QString();
    }
    // Only the label's centre is tested, and an empty reason means that nothing hides it.
    if (const QString motivo = ostacolo(*etichetta, etichetta->rect().center()); !motivo.isEmpty()) {
        ADD_FAILURE() << qPrintable(nome) << " is out of the user's sight: " << qPrintable(motivo);
        return QString();
    }
    if (const auto *accorciata = qobject_cast<const EtichettaAccorciata *>(etichetta))
        return accorciata->testoMostrato();
    return etichetta->text();
}
