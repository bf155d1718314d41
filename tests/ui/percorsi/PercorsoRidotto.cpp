#include "PercorsoRidotto.h"

#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

void PercorsoRidotto::costruisciRidotto()
{
    nuovoSistema(nomeSistema());
    digitaPronostico(NumeriInGioco);

    guardiano.atteso("frmConfiguraSviluppo", [](QWidget &d) {
        clic(d.findChild<QRadioButton *>(QStringLiteral("optTipoSviluppo1")));
        auto *garanzia = d.findChild<QComboBox *>(QStringLiteral("cmbGaranzia"));
        tasto(garanzia, Qt::Key_Home);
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

    sviluppa();
}

void PercorsoRidotto::salvaTutto()
{
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Salva tutto")});
    guardiano.attendi();
}
