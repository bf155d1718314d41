#include "PercorsoRidotto.h"
#include "Raggiungibile.h"

#include "ui/main/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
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
    ASSERT_EQ(pronostico.size(), NumeriInGioco);
    nuovoSistema(nomeSistema());
    ::digitaPronostico(finestra(), guardiano, pronostico);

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
        ADD_FAILURE() << "no label " << qPrintable(nome) << " in the main window";
        return QString();
    }
    if (const QString motivo = ostacolo(*etichetta, etichetta->rect().center()); !motivo.isEmpty()) {
        ADD_FAILURE() << qPrintable(nome) << " is out of the user's sight: " << qPrintable(motivo);
        return QString();
    }
    return etichetta->text();
}

ColonneScritte leggiColonneScritte(const QString &percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << qPrintable(percorso);
        return {};
    }
    const QByteArray byte = file.readAll();
    const auto b = [&byte](qsizetype i) { return uint32_t(uint8_t(byte.at(i))); };
    const qsizetype record = byte.size() / 4;
    if (byte.size() % 4 != 0 || record < 3) {
        ADD_FAILURE() << qPrintable(percorso) << " is no column file: " << byte.size() << " bytes";
        return {};
    }
    ColonneScritte letto;
    // Two little-endian words a record: numbers 1 to 10 in the first, 11 to 20 in the second.
    for (qsizetype r = 0; r < record - 3; ++r) {
        const uint32_t prima = b(4 * r) | b(4 * r + 1) << 8;
        const uint32_t seconda = b(4 * r + 2) | b(4 * r + 3) << 8;
        QList<int> numeri;
        for (int n = 1; n <= 10; ++n)
            if (prima & (1u << (n - 1)))
                numeri.append(n);
        for (int n = 11; n <= 20; ++n)
            if (seconda & (1u << (n - 11)))
                numeri.append(n);
        letto.colonne.push_back(numeri);
    }
    const qsizetype conteggio = 4 * (record - 2);
    letto.singole =
        int64_t(b(conteggio) | b(conteggio + 1) << 8 | b(conteggio + 2) << 16 | b(conteggio + 3) << 24);
    const qsizetype coda = 4 * (record - 1);
    letto.tipoGiocata = int(b(coda));
    letto.numerone = int(b(coda + 3));
    return letto;
}
