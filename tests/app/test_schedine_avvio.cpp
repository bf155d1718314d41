// The slip printer as the program's own start-up gives it, on a machine with no printer (the test
// machine lists none), and as the next start finds it again; a stored printer the printing system
// no longer has, replaced for the session only.
#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"

#include "app/AvvioProgramma.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPStampanti.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/clsSistemaRid.h"
#include "support/SistemaStampaProva.h"
#include "support/StampaQt.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

class SchedineDopoAvvio : public testing::Test
{
protected:
    SchedineDopoAvvio()
    {
        // An empty settings store, but for the update check, which would go on the web.
        QSettings impostazioni;
        impostazioni.clear();
        impostazioni.setValue(QStringLiteral("UpdateFlag"), 0);
        impostazioni.sync();
        scriviColonne(colonne, {colonnaProva(1), colonnaProva(2)});
    }
    ~SchedineDopoAvvio() override { esci(); }

    // The program as main() starts it, in a new process: no slip record in memory yet.
    void avvia(const QStringList &documento = {})
    {
        gImpostazioniSK = {};
        m_finestra = avviaProgramma(QStringList{QCoreApplication::applicationFilePath()} + documento);
        ASSERT_NE(m_finestra, nullptr) << "the start-up ended the program";
    }
    // File > Esci: the settings are stored as the program ends.
    void esci()
    {
        if (!m_finestra)
            return;
        m_finestra->registro().esegui(QStringLiteral("mnuFileEsci"));
        m_finestra.reset();
    }

    // Strumenti > Stampa file colonne > Schedine... on a file of two columns: the printer the slip
    // dialog opens on; then azione acts on the dialog, and a PDF output asks for pdf.
    QString stampanteDelDialogo(const std::function<void(QDialog &)> &azione, const QString &pdf = {})
    {
        p.prompter.rispondiFile(colonne);
        if (!pdf.isEmpty())
            p.prompter.rispondiFile(pdf);
        QString mostrata;
        {
            AzioneModale a([&](QDialog &d) {
                mostrata = figlio<QComboBox>(d, "cboSKStampante")->currentText();
                azione(d);
            });
            m_finestra->registro().azione(QStringLiteral("mnuStrumentiStampaSchedine"))->trigger();
        }
        return mostrata;
    }

    // Strumenti > Configurazione (F3), tab "Schedine": the printer of the slip type; Esc closes.
    QString stampanteDelleOpzioni()
    {
        QString mostrata;
        {
            AzioneModale a([&](QDialog &d) {
                auto *schede = figlio<QTabWidget>(d, "SSTab1");
                QTabBar *linguette = schede->tabBar();
                for (int i = 0; i < linguette->count(); ++i)
                    if (linguette->tabText(i) == QStringLiteral("Schedine"))
                        QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(i).center());
                auto *stampante = figlio<QComboBox>(d, "cboSKStampante");
                EXPECT_TRUE(stampante->isVisible());
                mostrata = stampante->currentText();
                QTest::keyClick(&d, Qt::Key_Escape);
            });
            m_finestra->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_finestra.get()));
            QTest::keyClick(m_finestra.get(), Qt::Key_F3);
        }
        return mostrata;
    }

    // The printer box and the line under it of the tab titled scheda.
    struct Mostrata
    {
        QString stampante, riga;
    };
    static Mostrata nellaScheda(QDialog &d, const QString &scheda, const char *stampante, const char *riga)
    {
        QTabBar *linguette = figlio<QTabWidget>(d, "SSTab1")->tabBar();
        for (int i = 0; i < linguette->count(); ++i)
            if (linguette->tabText(i) == scheda)
                QTest::mouseClick(linguette, Qt::LeftButton, {}, linguette->tabRect(i).center());
        auto *linea = figlio<QLabel>(d, riga);
        return {figlio<QComboBox>(d, stampante)->currentText(),
                linea->isVisible() ? linea->text() : QString()};
    }

    static void premi(QDialog &d, const char *pulsante)
    {
        QTest::mouseClick(figlio<QPushButton>(d, pulsante), Qt::LeftButton);
    }
    static QString registrata() { return QSettings().value(QStringLiteral("VPSK.Device1")).toString(); }
    QStringList errori() const { return p.prompter.testiMessaggi(); }

    QTemporaryDir documenti;
    const QString colonne = documenti.filePath(QStringLiteral("Due.Cvc"));
    PrompterScriptatoInstallato p;
    std::unique_ptr<frmMain> m_finestra;
};

} // namespace

TEST_F(SchedineDopoAvvio, AFirstStartWithoutPrintersSendsTheSlipsToThePdfOutput)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    avvia();
    EXPECT_EQ(stampanteDelleOpzioni(), stampantePdf());

    const QString pdf = documenti.filePath(QStringLiteral("Due.pdf"));
    EXPECT_EQ(stampanteDelDialogo([](QDialog &d) { premi(d, "cmdStampa"); }, pdf), stampantePdf());
    EXPECT_TRUE(contenutoFile(pdf).startsWith("%PDF-"));
    EXPECT_TRUE(errori().isEmpty()) << errori().join('|').toStdString();

    esci();
    EXPECT_EQ(registrata(), stampantePdf()) << "stored as the printer's name, like any other";
}

// The PDF output chosen in the slip dialog stays chosen after the program is closed and started
// again: in the dialog, in the options and for the slip job of the reduced systems, which prints
// without the dialog right after saving its files.
TEST_F(SchedineDopoAvvio, ThePdfOutputChosenStaysAfterARestart)
{
    avvia();
    stampanteDelDialogo(
        [](QDialog &d) {
            auto *stampanti = figlio<QComboBox>(d, "cboSKStampante");
            stampanti->setFocus(Qt::MouseFocusReason);
            QTest::keyClick(stampanti, Qt::Key_End);
            EXPECT_EQ(stampanti->currentText(), stampantePdf());
            premi(d, "cmdStampa");
        },
        documenti.filePath(QStringLiteral("Due.pdf")));
    // A reduced system of the twelve numbers on a matrix of two rows, saved in this run.
    scriviIndiceProva(gMatriciPath, MatriceDistribuita, {recordProva(1, 10, 10, 9, 1, 12, 0, {}, 2)});
    scriviMatriceProva(gMatriciPath, MatriceDistribuita, 1,
                       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12}});
    const QString ridotto = documenti.filePath(QStringLiteral("Dodici.Cvr"));
    clsSistemaRid sistema;
    for (int n = 1; n <= 12; ++n)
        sistema.setPronostico(n, 1);
    sistema.SettaID(1, MatriceDistribuita);
    ASSERT_TRUE(scriviFileRidotto(sistema, ridotto));
    esci();

    p.prompter.azzera();
    const QString pdf = documenti.filePath(QStringLiteral("Dodici.pdf"));
    p.prompter.rispondiFile(pdf);
    {
        // The reduced system opened from the command line: Esegui Ridotto, then Salva & Stampa.
        AzioneModale ridotti([&](QDialog &finestraRidotti) {
            AzioneModale menu(
                [&](QDialog &stampa) {
                    premi(stampa, "cmdSalvaStampa");
                    premi(stampa, "cmdEsci");
                },
                &finestraRidotti);
            premi(finestraRidotti, "cmdEsegui");
            QTest::keyClick(&finestraRidotti, Qt::Key_Escape);
        });
        avvia({ridotto});
    }
    EXPECT_TRUE(QFileInfo::exists(documenti.filePath(QStringLiteral("Dodici.CVC"))));
    EXPECT_TRUE(contenutoFile(pdf).startsWith("%PDF-")) << "the slips went nowhere";
    EXPECT_TRUE(errori().isEmpty()) << errori().join('|').toStdString();

    EXPECT_EQ(stampanteDelDialogo([](QDialog &d) { premi(d, "cmdCancel"); }), stampantePdf());
    EXPECT_EQ(stampanteDelleOpzioni(), stampantePdf());
}

// A printer the profiles store that the printing system answering at start-up no longer has: the
// program prints on the default printer in its place for the session and says so where the printer
// shows, under the box of the options' profile and slip tabs and of the slips window, with no message.
// The options confirmed as they were and the exit store every printer as it was stored.
TEST_F(SchedineDopoAvvio, AStoredPrinterTheSystemNoLongerHasGivesWayForTheSessionOnly)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Casa"), true));
    const QString ufficio = QStringLiteral("Ufficio");
    QStringList voci{QStringLiteral("VPSK.Device1")};
    for (int n = 1; n <= 5; ++n)
        voci << QStringLiteral("VP.Device%1").arg(n);
    {
        QSettings impostazioni;
        for (const QString &voce : voci)
            impostazioni.setValue(voce, ufficio);
    }
    avvia();

    Mostrata profilo, schedine;
    {
        AzioneModale a([&](QDialog &d) {
            profilo = nellaScheda(d, QStringLiteral("Prospetto"), "cboStampante0", "lblStampante0");
            schedine = nellaScheda(d, QStringLiteral("Schedine"), "cboSKStampante", "lblSKStampante");
            premi(d, "cmdOK");
        });
        m_finestra->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_finestra.get()));
        QTest::keyClick(m_finestra.get(), Qt::Key_F3);
    }
    EXPECT_EQ(profilo.stampante, QStringLiteral("Casa"));
    EXPECT_EQ(profilo.riga,
              QStringLiteral(
                  "La stampante <Ufficio> non è installata: le stampe vanno sulla stampante predefinita."));
    const QString rigaSchedine = QStringLiteral(
        "La stampante <Ufficio> non è installata: le schedine vanno sulla stampante predefinita.");
    EXPECT_EQ(schedine.stampante, QStringLiteral("Casa"));
    EXPECT_EQ(schedine.riga, rigaSchedine);

    QString riga;
    EXPECT_EQ(stampanteDelDialogo([&](QDialog &d) {
                  auto *linea = figlio<QLabel>(d, "lblSKStampante");
                  riga = linea->isVisible() ? linea->text() : QString();
                  premi(d, "cmdCancel");
              }),
              QStringLiteral("Casa"));
    EXPECT_EQ(riga, rigaSchedine);
    EXPECT_TRUE(errori().isEmpty()) << errori().join('|').toStdString();

    esci();
    const QSettings impostazioni;
    for (const QString &voce : voci)
        EXPECT_EQ(impostazioni.value(voce).toString(), ufficio) << voce.toStdString();
}

// The slip printer stored while nobody is at the printing system (as on the test machine): the
// slips window opens on it as stored, Stampa says the slips go to a PDF file instead and asks for
// it, every slip is written there, and the exit stores the printer as it was.
TEST_F(SchedineDopoAvvio, WithNobodyAtThePrintingSystemTheSlipsGoToAFileAndTheStoredPrinterStays)
{
    const QString ufficio = QStringLiteral("Ufficio");
    {
        QSettings impostazioni;
        impostazioni.setValue(QStringLiteral("VPSK.Device1"), ufficio);
    }
    avvia();
    const QString pdf = documenti.filePath(QStringLiteral("Due.pdf"));
    EXPECT_EQ(stampanteDelDialogo([](QDialog &d) { premi(d, "cmdStampa"); }, pdf), ufficio);
    EXPECT_EQ(errori(),
              QStringList{QStringLiteral("Nessun sistema di stampa è in funzione su questo computer: "
                                         "le schedine vanno su file PDF.")});
    EXPECT_EQ(paginePdf(pdf), 3) << "a slip for each column, then the summary";
    EXPECT_TRUE(testoPdf(pdf).contains(QStringLiteral("RIEPILOGO SISTEMA"))) << qPrintable(testoPdf(pdf));

    esci();
    EXPECT_EQ(registrata(), ufficio);
}
