#include "PercorsoRidotto.h"

#include "engine/forms/GrigliaPronostico.h"
#include "model/LettoreFileColonne.h"
#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

void PercorsoRidotto::costruisciRidotto()
{
    // The engine's window counts the columns after each change and develops the system; it
    // closes by itself where nobody could press its "Chiudi".
    guardiano.passante("frmElaborazione");
    guardiano.atteso("QInputDialog", [this](QWidget &d) {
        scrivi(d.findChild<QLineEdit *>(), nomeSistema());
        premi(d, QStringLiteral("OK"));
    });
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Nuovo...")});
    guardiano.attendi();

    guardiano.atteso("frmPronostico", [](QWidget &d) {
        auto *griglia = d.findChild<GrigliaPronostico *>(QStringLiteral("Griglia"));
        ASSERT_NE(griglia, nullptr);
        griglia->setFocus(Qt::MouseFocusReason);
        for (int n = 1; n <= NumeriInGioco; ++n)
            QTest::keyClicks(griglia, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        clic(d.findChild<QWidget *>(QStringLiteral("cmdOK")));
    });
    menu(finestra(), {QStringLiteral("Progetto"), QStringLiteral("Pronostico")});
    guardiano.attendi();

    guardiano.atteso("frmConfiguraSviluppo", [](QWidget &d) {
        clic(d.findChild<QRadioButton *>(QStringLiteral("optTipoSviluppo1")));
        auto *garanzia = d.findChild<QComboBox *>(QStringLiteral("cmbGaranzia"));
        garanzia->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(garanzia, Qt::Key_Home);
        EXPECT_EQ(garanzia->currentText().trimmed(),
                  QStringLiteral("Garanzia 9 punti con 10 numeri esatti - (RIDOTTO)"));
        // No record search: the journey keeps the first reduction the engine finds.
        auto *primato = d.findChild<QCheckBox *>(QStringLiteral("chkPrimato"));
        if (primato->isChecked())
            clic(primato);
        premi(d, QStringLiteral("Chiudi"));
    });
    menu(finestra(), {QStringLiteral("Sviluppo"), QStringLiteral("Configura sviluppo")});
    guardiano.attendi();

    menu(finestra(), {QStringLiteral("Sviluppo"), QStringLiteral("Sviluppo sistema")});
    guardiano.attendi();
}

void PercorsoRidotto::salvaTutto()
{
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Salva tutto")});
    guardiano.attendi();
}

std::vector<Colonna> colonneDelFile(const QString &percorso)
{
    FileColonneLetto letto = leggiFileColonne(percorso);
    EXPECT_TRUE(letto.letto()) << qPrintable(percorso) << ": " << qPrintable(descrizioneErrore(letto.errore));
    return letto.colonne;
}
