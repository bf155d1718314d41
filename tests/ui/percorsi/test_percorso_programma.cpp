#include "AzioniUtente.h"
#include "Guardiano.h"
#include "PassiPercorso.h"
#include "ProgrammaInFiglio.h"

#include "core/avvio/Versione.h"
#include "model/LettoreFileColonne.h"
#include "model/clsSistema.h"
#include "print/document/VPStampanti.h"
#include "support/FileSystemRistretto.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QMessageBox>

#include <csignal>

namespace {

// What main() sets before the start-up: the program's names and icon, the Italian locale, and
// writes past the file-size limit failing instead of ending the program.
void expectImpostazioniDiMain(const frmMain &finestra)
{
    EXPECT_EQ(QCoreApplication::organizationName(), "Ombracolino");
    EXPECT_EQ(QCoreApplication::applicationName(), "Corvalindo2");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Corvalindo");
    EXPECT_FALSE(finestra.windowIcon().isNull()) << "the main window has no icon";
    EXPECT_EQ(QLocale().language(), QLocale::Italian);
    struct sigaction limite = {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &limite), 0);
    EXPECT_EQ(limite.sa_handler, SIG_IGN) << "a write past the size limit would end the program";
}

// A system of the ten numbers 1 to 10, developed into its one column, printed on a slip to the
// PDF output of the slip dialog; its slip carries the column's marks, then its summary coupon
// follows; File > Esci without saving.
void unaSchedinaSuPdf(frmMain &finestra, Guardiano &guardiano, const QString &pdf, SceltaStampante scelta)
{
    nuovoSistema(finestra, guardiano, QStringLiteral("Dieci"));
    digitaPronostico(finestra, guardiano, 10);
    sviluppa(finestra, guardiano);
    guardiano.passante("QProgressDialog");
    guardiano.atteso("frmStampaSchedine",
                     [&guardiano, pdf, scelta](QWidget &d) { schedineSuPdf(d, guardiano, pdf, scelta); });
    menu(finestra, {QStringLiteral("Stampa"), QStringLiteral("Colonne su Schedine")});
    guardiano.attendi();
    const FileColonneLetto colonne = leggiFileColonne(finestra.sistema().NomeFileColonne());
    EXPECT_EQ(colonne.colonne.size(), 1u);
    EXPECT_EQ(paginePdf(pdf), 2);
    if (!colonne.colonne.empty())
        expectMarcheSchedina(pdf, 1, colonne.colonne.front(), colonne.coda);
    guardiano.attesoTitolo(nomeProdotto(), [](QWidget &m) { premi(m, QStringLiteral("No")); });
    esci(finestra, guardiano);
}

} // namespace

// The executable's own main(), started twice as a user starts the program: the first time the
// slips go to the PDF output chosen in the slip dialog; at the next start, with the settings the
// first one saved at exit, the dialog proposes the same output and nothing needs choosing.
TEST(PercorsoProgramma, SlipsToThePdfOutputAfterARestartWithNothingChosen)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    const CartelleUtente utente;
    const QString primo = utente.documenti().filePath(QStringLiteral("primo avvio.pdf"));
    const QString secondo = utente.documenti().filePath(QStringLiteral("secondo avvio.pdf"));

    EXPECT_TRUE(programmaInFiglio([&primo](frmMain &finestra, Guardiano &guardiano) {
        expectImpostazioniDiMain(finestra);
        unaSchedinaSuPdf(finestra, guardiano, primo, SceltaStampante::PdfScelto);
    })) << "the first start";
    EXPECT_TRUE(programmaInFiglio([&secondo](frmMain &finestra, Guardiano &guardiano) {
        unaSchedinaSuPdf(finestra, guardiano, secondo, SceltaStampante::ComeProposta);
    })) << "the start after it";
    EXPECT_EQ(paginePdf(secondo), 2);
}

// File > Salva con nome onto a system file in a folder that cannot be written: the program says
// why in Italian, the old file stays as it was, and the system is still unsaved, so leaving asks
// to save it.
TEST(PercorsoProgramma, ASaveOntoAReadOnlyFolderSaysWhyAndKeepsTheOldFile)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    const CartelleUtente utente;
    const QString vecchio = utente.documenti().filePath(QStringLiteral("Vecchio.Cvs"));
    const QByteArray contenuto("il sistema di prima");
    QString messaggio;
    const EsitoFiglio esito = inFileSystemRistretto(
        utente.documenti().path(), Ristrettezza::SolaLettura, 0,
        [&] {
            QFile file(vecchio);
            if (file.open(QIODevice::WriteOnly))
                file.write(contenuto);
        },
        [&] {
            const bool passato = programmaConPercorso([&](frmMain &finestra, Guardiano &guardiano) {
                nuovoSistema(finestra, guardiano, QStringLiteral("Nuovo"));
                digitaPronostico(finestra, guardiano, 10);
                guardiano.atteso("QFileDialog", [&vecchio](QWidget &d) { scegliFile(d, vecchio); });
                guardiano.attesoTitolo(nomeProdotto(), [](QWidget &m) { premi(m, QStringLiteral("Sì")); });
                guardiano.atteso("QMessageBox", [&messaggio](QWidget &m) {
                    messaggio = m.windowTitle() + QLatin1Char('|') + static_cast<QMessageBox &>(m).text();
                    premi(m, QStringLiteral("OK"));
                });
                menu(finestra, {QStringLiteral("File"), QStringLiteral("Salva con nome...")});
                guardiano.attendi();
                EXPECT_EQ(messaggio,
                          QStringLiteral("Errore|Impossibile salvare il file <%1>!\r\n\r\nIl file è di sola "
                                         "lettura.")
                              .arg(vecchio));
                // Still unsaved: leaving asks to save it.
                guardiano.attesoTitolo(nomeProdotto(), [](QWidget &m) { premi(m, QStringLiteral("No")); });
                esci(finestra, guardiano);
            });
            QFile file(vecchio);
            const QByteArray dopo = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(gone)");
            return QByteArray(passato ? "passed\n" : "failed\n") + dopo;
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        GTEST_SKIP() << "this machine mounts no file system of a process's own";
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    EXPECT_EQ(esito.dati.toStdString(), "passed\n" + contenuto.toStdString());
}

int main(int argc, char **argv)
{
    // The program makes its own application object in each start; this process has none.
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
