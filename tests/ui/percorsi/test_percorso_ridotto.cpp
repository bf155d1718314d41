#include "FileProva.h"
#include "Oracolo.h"
#include "PercorsoRidotto.h"

#include "model/LettoreFileColonne.h"
#include "model/clsSistema.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace {

// The page count the preview's first page states in its header, "Pagina 1 di N".
int pagineDichiarate(frmAnteprima &anteprima)
{
    const QRegularExpression intestazione(QStringLiteral("^Pagina 1 di (\\d+)$"));
    for (const QString &testo : testiPagina(anteprima.dati().vp, 1))
        if (const auto trovato = intestazione.match(testo); trovato.hasMatch())
            return trovato.captured(1).toInt();
    ADD_FAILURE() << "no \"Pagina 1 di N\" on the first page";
    return -1;
}

} // namespace

// A reduced system from File > Nuovo to paper, saved and opened again.
TEST_F(PercorsoRidotto, AReducedSystemToPaperAndBack)
{
    costruisciRidotto();

    // The main window shows the integral and the reduced count; the column file covers every
    // column of the integral with nine points.
    auto etichetta = [this](const char *nome) {
        const auto *l = finestra().findChild<QLabel *>(QLatin1String(nome));
        return l ? l->text() : QString();
    };
    EXPECT_EQ(etichetta("lblIntegrali"), QStringLiteral("8.008"));
    const std::vector<Colonna> ridotte = colonneDelFile(finestra().sistema().NomeFileColonne());
    ASSERT_FALSE(ridotte.empty());
    EXPECT_LT(ridotte.size(), 8008u);
    EXPECT_EQ(etichetta("lblRidotte"), QLocale().toString(qlonglong(ridotte.size())));
    const std::vector<Colonna> tutte = FileProva::integrale(NumeriInGioco);
    EXPECT_EQ(oracolo::quanteCoperte(tutte, ridotte, 9, 10, 10, 1), int64_t(tutte.size()));

    // Stampa > Prospetto + Colonne: the preview states its page count, and the PDF the print
    // dialog writes has as many pages.
    const QString prospetto = documenti().filePath(QStringLiteral("prospetto.pdf"));
    int pagine = 0;
    guardiano.atteso("frmAnteprima", [&](QWidget &anteprima) {
        pagine = pagineDichiarate(static_cast<frmAnteprima &>(anteprima));
        anteprimaSuPdf(anteprima, guardiano, prospetto);
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto + Colonne")});
    guardiano.attendi();
    EXPECT_GT(pagine, 1);
    EXPECT_EQ(paginePdf(prospetto), pagine);
    EXPECT_TRUE(testoPdf(prospetto).contains(QStringLiteral("COLONNE DEL SISTEMA")));

    // Stampa > Colonne su Schedine, on the PDF printer the slip dialog offers.
    const QString schedine = documenti().filePath(QStringLiteral("schedine.pdf"));
    int colonnePerSchedina = 0;
    guardiano.passante("QProgressDialog");
    guardiano.atteso("frmStampaSchedine", [&](QWidget &d) {
        colonnePerSchedina = d.findChild<QLineEdit *>(QStringLiteral("txtSKCol"))->text().toInt();
        schedineSuPdf(d, guardiano, schedine);
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Colonne su Schedine")});
    guardiano.attendi();
    // One page a slip, then the system's summary.
    ASSERT_GT(colonnePerSchedina, 0);
    const int numeroSchedine =
        int((ridotte.size() + size_t(colonnePerSchedina) - 1) / size_t(colonnePerSchedina));
    EXPECT_EQ(paginePdf(schedine), numeroSchedine + 1);
    EXPECT_TRUE(testoPdf(schedine).contains(QStringLiteral("Numero schedine: %1").arg(numeroSchedine)));
    // The first and the last slip carry their columns' marks where the form has their boxes.
    const FileColonneLetto sviluppato = leggiFileColonne(finestra().sistema().NomeFileColonne());
    expectMarcheSchedina(schedine, 1, ridotte.front(), sviluppato.coda);
    expectMarcheSchedina(schedine, numeroSchedine, ridotte.back(), sviluppato.coda);

    // Salva tutto writes the system and, beside it, its columns; opened again the system is the
    // same and the columns are those developed.
    salvaTutto();
    ASSERT_TRUE(QFileInfo::exists(fileSistema()));
    EXPECT_EQ(QFileInfo(fileColonne()).size(), qint64(4 * (ridotte.size() + 3)));
    EXPECT_EQ(colonneDelFile(fileColonne()), ridotte);

    const QString integraliPrima = etichetta("lblIntegrali");
    guardiano.atteso("QFileDialog", [this](QWidget &d) { scegliFile(d, fileSistema()); });
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Apri...")});
    guardiano.attendi();
    const clsSistema &riaperto = finestra().sistema();
    EXPECT_EQ(riaperto.NomeSistema(), nomeSistema());
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(riaperto.Pronostico(n), n <= NumeriInGioco ? 1 : 0) << n;
    EXPECT_EQ(riaperto.CfgTipoSviluppo(), 1);
    EXPECT_EQ(riaperto.CfgGaranzia(), 9);
    EXPECT_EQ(riaperto.CfgGaranziaSu(), 10);
    EXPECT_EQ(etichetta("lblNome"), nomeSistema());
    EXPECT_EQ(etichetta("lblIntegrali"), integraliPrima);
    EXPECT_EQ(colonneDelFile(fileColonne()), ridotte);

    esci();
}
