#include "AmbienteAvvio.h"
#include "support/LimiteAttesa.h"
#include "support/LimiteDomandeStampa.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"

#include "../print/FileColonneProva.h"
#include "support/TestoPdf.h"

#include "app/AvvioProgramma.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/forms/frmAnteprima.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

// The program's start never waits for the printing system: with a scheduler that hangs, the main
// window comes up while the start's question to the system is still unanswered, and the answer is
// taken when it comes. Nor does a start with nobody there forget a printer the profiles store. A report
// printed from the main window meanwhile is told as the system's silence, pages and all.

namespace {

// Far beyond a start on a loaded machine; far below the minute and more the printing library
// waits, again and again, on a system that does not answer.
constexpr int OltreUnAvvio = 45000;

// Runs the program on radice, looking for its printing system at sistemaStampa, through its start-up
// until it closes by itself; the test fails where it did not end well within the bound.
void avviaEChiudi(const QTemporaryDir &radice, const QByteArray &sistemaStampa)
{
    QProcessEnvironment ambiente = ambienteProva(radice);
    ambiente.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(sistemaStampa));
    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    EXPECT_TRUE(programma.waitForStarted(OltreUnAvvio));
    if (!programma.waitForFinished(OltreUnAvvio)) {
        ADD_FAILURE() << "the program did not reach its main window and close within " << OltreUnAvvio
                      << " ms";
        programma.kill();
        programma.waitForFinished();
        return;
    }
    EXPECT_TRUE(programma.exitStatus() == QProcess::NormalExit && programma.exitCode() == 0)
        << programma.readAll().toStdString();
}

// The program's settings under radice, as its own start and exit read and write them.
QSettings impostazioni(const QTemporaryDir &radice)
{
    return QSettings(radice.filePath(QStringLiteral("config/Ombracolino/Corvalindo2.conf")),
                     QSettings::IniFormat);
}

// The program's own start in the test process, as main() runs it, knowing nothing yet of the
// printing system, on empty settings (but for the update check, which would go on the web); File >
// Esci at the end.
class AvvioInProcesso
{
public:
    // valori: settings the user stored before.
    explicit AvvioInProcesso(const QHash<QString, QVariant> &valori = {})
    {
        QSettings impostazioni;
        impostazioni.clear();
        impostazioni.setValue(QStringLiteral("UpdateFlag"), 0);
        for (auto v = valori.begin(); v != valori.end(); ++v)
            impostazioni.setValue(v.key(), v.value());
        impostazioni.sync();
        VPInterrogazioneStampa::dimenticaRisposte();
        m_finestra = avviaProgramma({QCoreApplication::applicationFilePath()});
    }
    ~AvvioInProcesso()
    {
        if (m_finestra)
            m_finestra->registro().esegui(QStringLiteral("mnuFileEsci"));
    }
    AvvioInProcesso(const AvvioInProcesso &) = delete;
    AvvioInProcesso &operator=(const AvvioInProcesso &) = delete;

    // Whether the start reached its main window, on the screen.
    bool finestraAperta() const { return m_finestra && m_finestra->isVisible(); }
    frmMain &finestra() const { return *m_finestra; }
    PrompterScriptato &prompter() { return m_prompter.prompter; }

private:
    PrompterScriptatoInstallato m_prompter;
    std::unique_ptr<frmMain> m_finestra;
};

} // namespace

// A scheduler that hangs, as one that is stuck does: it takes the start's question and answers
// nothing. The question is given far longer than any start takes, so that a start that waited for
// the answer, or for the question's end, would reach its main window only with the question over.
// The main window is up while the scheduler still hangs, and once it goes on, the answer to the
// question the start asked is taken.
TEST(AvvioSistemaStampa, TheMainWindowIsUpWhileTheSystemHangsAndTheStartsQuestionIsAnsweredOnceItGoesOn)
{
    const LimiteDomandeStampa oltreLAvvio{std::chrono::milliseconds(OltreUnAvvio)};
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(cups.blocca());
    const AvvioInProcesso avvio;
    ASSERT_TRUE(avvio.finestraAperta()) << "the start did not reach its main window";
    EXPECT_FALSE(VPInterrogazioneStampa::haRisposto());
    ASSERT_TRUE(cups.ripartiDaBlocco());
    EXPECT_TRUE(
        QTest::qWaitFor([] { return VPInterrogazioneStampa::haRisposto(); }, int(LimiteAttesa.count())))
        << "the start's question was over before the main window came up: its answer never came";
    EXPECT_EQ(VPInterrogazioneStampa::risposta().predefinita, QStringLiteral("Ufficio"));
}

// A scheduler stopped, not installed, or a server that refuses the connection: the printers every
// print profile and the slips store are still stored, as they were, once the program has started
// and closed without a touch.
TEST(AvvioSistemaStampa, AStartWithNobodyAtThePrintingSystemKeepsEveryStoredPrinter)
{
    const QString ufficio = QStringLiteral("Ufficio");
    QStringList voci{QStringLiteral("VPSK.Device1")};
    for (int n = 1; n <= 5; ++n)
        voci << QStringLiteral("VP.Device%1").arg(n);
    QTemporaryDir cartella;
    const SistemaStampaMuto porta(SistemaStampaMuto::Dove::PortaRifiutata);
    ASSERT_TRUE(porta.inAscolto()) << porta.motivo().toStdString();
    const struct
    {
        const char *caso;
        QByteArray indirizzo;
    } casi[] = {
        {"no socket at the local address", QFile::encodeName(cartella.filePath(QStringLiteral("cups.sock")))},
        {"a port that refuses the connection", porta.indirizzo()},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QTemporaryDir radice;
        {
            QSettings s = impostazioni(radice);
            for (const QString &voce : voci)
                s.setValue(voce, ufficio);
        }
        avviaEChiudi(radice, c.indirizzo);
        const QSettings s = impostazioni(radice);
        for (const QString &voce : voci)
            EXPECT_EQ(s.value(voce).toString(), ufficio) << voce.toStdString();
    }
}

// A columns listing from Stampa > Colonne su Tabulato, on the listing's profile naming a printer, while
// the printing system takes the connection and answers nothing: Stampa says the system does not
// answer and sends the listing, every page of it, to a PDF file, as the other reports do. So it does
// when Ctrl+P is pressed as soon as the preview shows, and when Stampa comes while the preview still
// asks the system for its printer, before the listing has any page: it waits for them.
TEST(AvvioSistemaStampa, StampaOnAColumnsListingWhileTheSystemIsSilentSendsEveryPageToAPdfFile)
{
    const struct
    {
        const char *caso;
        bool primaDellePagine;
    } casi[] = {{"Ctrl+P as the preview shows", false}, {"Stampa before the pages", true}};
    SistemaStampaMuto muto;
    ASSERT_TRUE(muto.inAscolto()) << muto.motivo().toStdString();
    AvvioInProcesso avvio({{QStringLiteral("VP.Device3"), QStringLiteral("Ufficio")}});
    ASSERT_TRUE(avvio.finestraAperta()) << "the start did not reach its main window";
    frmMain &finestra = avvio.finestra();
    clsSistema &sistema = finestra.sistema();
    sistema.setNomeSistema(QStringLiteral("Prova"));
    QList<QList<int>> colonne;
    for (int k = 1; k <= 15 * 12; ++k)
        colonne.append(colonnaProva(k));
    scriviFileColonne(sistema.NomeFileColonne(), colonne, 0);
    sistema.setColonneInMemoria(true);
    finestra.AggiornaStato();
    QAction *tabulato = finestra.registro().azione(QStringLiteral("mnuStampaTabulato"));
    ASSERT_NE(tabulato, nullptr);
    ASSERT_TRUE(tabulato->isEnabled());
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        avvio.prompter().azzera();
        QTemporaryDir cartella;
        const QString pdf = cartella.filePath(QStringLiteral("Tabulato.pdf"));
        avvio.prompter().rispondiFile(pdf);
        int pagine = -1;
        bool premuto = false;
        QTimer utente;
        QObject::connect(&utente, &QTimer::timeout, [&] {
            frmAnteprima *anteprima = finestra.findChild<frmAnteprima *>();
            if (!anteprima)
                return;
            if (c.primaDellePagine && !premuto) {
                // The preview, not on the screen yet, still asks the printing system for its printer.
                if (anteprima->dati().vp.PageCount() == 0) {
                    premuto = true;
                    anteprima->azione(QStringLiteral("Stampa"))->trigger();
                }
                return;
            }
            if (!anteprima->isVisible() || QApplication::activeModalWidget() != anteprima)
                return;
            // Stampa pressed before the pages goes on once they are there: the preview is left to it.
            if (c.primaDellePagine && avvio.prompter().domande().isEmpty())
                return;
            utente.stop();
            if (!premuto) {
                premuto = true;
                QApplication::setActiveWindow(anteprima);
                EXPECT_TRUE(QTest::qWaitForWindowActive(anteprima));
                QTest::keyClick(anteprima, Qt::Key_P, Qt::ControlModifier);
            }
            pagine = anteprima->dati().vp.PageCount();
            anteprima->Chiudi();
        });
        utente.start(0);
        tabulato->trigger();
        EXPECT_TRUE(premuto);
        EXPECT_EQ(
            avvio.prompter().testiMessaggi(),
            QStringList{QStringLiteral("Il sistema di stampa non risponde: la stampa va su file PDF.")});
        EXPECT_GT(pagine, 1);
        EXPECT_EQ(paginePdf(pdf), pagine);
    }
}
