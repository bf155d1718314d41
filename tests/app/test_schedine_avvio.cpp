// The slip and profile printers through the program's own start-up, on a machine with no printer
// (the test machine lists none) and with printing systems of the test's own: a record that names no
// printer keeps naming none, a printer the user picks is stored, also the one shown, a stored printer
// the printing system no longer has is replaced for the session only, and nobody at the printing
// system is no answer.
#include "AzioneModale.h"
#include "LibreriaProva.h"
#include "SchedineProva.h"

#include "app/AvvioProgramma.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPStampanti.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/clsSistemaRid.h"
#include "support/SceltaNellElenco.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/StampaQt.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

class SchedineDopoAvvio : public testing::Test
{
protected:
    SchedineDopoAvvio()
    {
        impostazioniVuote();
        scriviColonne(colonne, {colonnaProva(1), colonnaProva(2)});
    }
    ~SchedineDopoAvvio() override { esci(); }

    // An empty settings store, but for the update check, which would go on the web.
    static void impostazioniVuote()
    {
        QSettings impostazioni;
        impostazioni.clear();
        impostazioni.setValue(QStringLiteral("UpdateFlag"), 0);
        impostazioni.sync();
    }

    // The program as main() starts it, in a new process: no slip record in memory yet, and nothing
    // known of the printing system.
    void avvia(const QStringList &documento = {})
    {
        gImpostazioniSK = {};
        VPInterrogazioneStampa::dimenticaRisposte();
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

    // Strumenti > Configurazione (F3): azione acts on it, and closes it.
    void nelleOpzioni(const std::function<void(QDialog &)> &azione)
    {
        AzioneModale a(azione);
        m_finestra->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_finestra.get()));
        QTest::keyClick(m_finestra.get(), Qt::Key_F3);
    }

    // Strumenti > Stampa file colonne > Tabulato... on the file of two columns: the preview of print
    // profile 3, whose Imposta stampante (its toolbar button) opens the printer set-up for azione
    // to act on; then the preview closes. False where the set-up did not open: a preview refuses it
    // while the printing system does not answer.
    bool nellImpostaStampante(const std::function<void(QDialog &)> &azione)
    {
        p.prompter.rispondiFile(colonne);
        bool aperta = false;
        AzioneModale a(
            [&](QDialog &d) {
                auto *anteprima = qobject_cast<frmAnteprima *>(&d);
                ASSERT_NE(anteprima, nullptr);
                QTimer vigilanza;
                vigilanza.setInterval(5);
                QObject::connect(&vigilanza, &QTimer::timeout, [&] {
                    auto *impostazione = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                    if (aperta || !impostazione || !impostazione->inherits("frmImpostaStampante") ||
                        !impostazione->isVisible())
                        return;
                    aperta = true;
                    azione(*impostazione);
                });
                vigilanza.start();
                anteprima->azione(QStringLiteral("ImpostaST"))->trigger();
                vigilanza.stop();
                anteprima->Chiudi();
            },
            nullptr, "frmAnteprima");
        m_finestra->registro().azione(QStringLiteral("mnuStrumentiStampaTabulato"))->trigger();
        return aperta;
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
        return mostrata(d, stampante, riga);
    }
    static Mostrata mostrata(QDialog &d, const char *stampante, const char *riga)
    {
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

// A slips record and print profiles that name no printer, a first start's, while nobody is at the
// printing system or it does not answer: the slips window and the printer set-up show the PDF
// output, where the work goes then. The slips printed from the window as it opened go to a PDF
// file, the user told why; the set-up and Configurazione confirmed as they opened change nothing;
// and the records still name no printer, in the session and after Esci.
TEST_F(SchedineDopoAvvio, RecordsNamingNoPrinterStillNameNoneAfterWorkWhileTheSystemCannotBeAsked)
{
    const struct
    {
        const char *caso;
        bool muto;
        QString perche;
    } casi[] = {
        {"nobody there", false, QStringLiteral("Nessun sistema di stampa è in funzione su questo computer")},
        {"a silent system", true, QStringLiteral("Il sistema di stampa non risponde")},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        impostazioniVuote();
        p.prompter.azzera();
        std::optional<SistemaStampaMuto> muto;
        if (c.muto) {
            muto.emplace();
            ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
        }
        avvia();
        const QString suFile = c.perche + QStringLiteral(": le schedine vanno su file PDF.");
        const QString pdf = documenti.filePath(QStringLiteral("Due.pdf"));
        QFile::remove(pdf);
        Mostrata schedine;
        EXPECT_EQ(stampanteDelDialogo(
                      [&](QDialog &d) {
                          schedine = mostrata(d, "cboSKStampante", "lblSKStampante");
                          premi(d, "cmdStampa");
                      },
                      pdf),
                  stampantePdf());
        EXPECT_EQ(schedine.riga, suFile);
        EXPECT_EQ(errori().value(0), suFile);
        EXPECT_EQ(paginePdf(pdf), 3) << "a slip for each column, then the summary";

        QString impostata;
        const bool aperta = nellImpostaStampante([&](QDialog &d) {
            impostata = figlio<QComboBox>(d, "cboStampante")->currentText();
            premi(d, "cmdOK");
        });
        if (!c.muto) {
            EXPECT_TRUE(aperta);
            EXPECT_EQ(impostata, stampantePdf());
        }
        nelleOpzioni([](QDialog &d) { premi(d, "cmdOK"); });
        EXPECT_EQ(gImpostazioniSK[1].Device, QString());
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(gImpostazioniVP[size_t(n)].Device, QString()) << "profile " << n;

        esci();
        EXPECT_EQ(registrata(), QString());
        const QSettings impostazioni;
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(impostazioni.value(QStringLiteral("VP.Device%1").arg(n)).toString(), QString())
                << "profile " << n;
    }
}

// A slips record and print profiles that name no printer: the printing system's default printer,
// which every list shows for them, picked there by the user and confirmed, is stored by name, after
// another printer or at once: in Configurazione's profile and slips tabs, in the slips window and in
// the preview's printer set-up. The records the user did not touch still name none.
TEST_F(SchedineDopoAvvio, TheDefaultPrinterPickedWhereItIsShownIsStored)
{
    AVVIA_SISTEMA_STAMPA(cups);
    const QString ufficio = QStringLiteral("Ufficio");
    ASSERT_TRUE(cups.aggiungiCoda(ufficio, true));
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Casa")));
    auto scegli = [&](QDialog &d, const char *elenco, const QStringList &stampanti) {
        auto *c = figlio<QComboBox>(d, elenco);
        EXPECT_EQ(c->currentText(), ufficio) << "the default printer shown";
        for (const QString &stampante : stampanti)
            scegliNellElenco(*c, stampante);
    };
    const struct
    {
        const char *caso;
        const char *voce;
        std::function<void()> azione;
    } casi[] = {
        {"Configurazione, profile", "VP.Device1",
         [&] {
             nelleOpzioni([&](QDialog &d) {
                 nellaScheda(d, QStringLiteral("Prospetto"), "cboStampante0", "lblStampante0");
                 scegli(d, "cboStampante0", {QStringLiteral("Casa"), ufficio});
                 premi(d, "cmdOK");
             });
         }},
        {"Configurazione, profile, at once", "VP.Device1",
         [&] {
             nelleOpzioni([&](QDialog &d) {
                 nellaScheda(d, QStringLiteral("Prospetto"), "cboStampante0", "lblStampante0");
                 scegli(d, "cboStampante0", {ufficio});
                 premi(d, "cmdOK");
             });
         }},
        {"Configurazione, slips", "VPSK.Device1",
         [&] {
             nelleOpzioni([&](QDialog &d) {
                 nellaScheda(d, QStringLiteral("Schedine"), "cboSKStampante", "lblSKStampante");
                 scegli(d, "cboSKStampante", {ufficio});
                 premi(d, "cmdOK");
             });
         }},
        {"slips window", "VPSK.Device1",
         [&] {
             stampanteDelDialogo([&](QDialog &d) {
                 scegli(d, "cboSKStampante", {ufficio});
                 premi(d, "cmdStampa");
             });
             EXPECT_TRUE(cups.attendiStampati(ufficio));
         }},
        {"printer set-up", "VP.Device3",
         [&] {
             EXPECT_TRUE(nellImpostaStampante([&](QDialog &d) {
                 scegli(d, "cboStampante", {ufficio});
                 premi(d, "cmdOK");
             }));
         }},
    };
    const char *voci[] = {"VP.Device1", "VP.Device3", "VPSK.Device1"};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        impostazioniVuote();
        {
            QSettings impostazioni;
            for (const char *voce : voci)
                impostazioni.setValue(QLatin1String(voce), QString());
        }
        p.prompter.azzera();
        avvia();
        c.azione();
        EXPECT_TRUE(errori().isEmpty()) << errori().join('|').toStdString();
        esci();
        const QSettings impostazioni;
        for (const char *voce : voci)
            EXPECT_EQ(impostazioni.value(QLatin1String(voce)).toString(),
                      qstrcmp(voce, c.voce) == 0 ? ufficio : QString())
                << voce;
    }
}

// The PDF output chosen in the slip dialog stays chosen after the program is closed and started
// again: in the dialog, in the options and for the slip job of the reduced systems, which prints
// without the dialog right after saving its files.
TEST_F(SchedineDopoAvvio, ThePdfOutputChosenStaysAfterARestart)
{
    avvia();
    stampanteDelDialogo(
        [](QDialog &d) {
            scegliNellElenco(*figlio<QComboBox>(d, "cboSKStampante"), stampantePdf());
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

// Nobody at the printing system, as a stopped scheduler leaves it or a server that refuses the
// connection: that is no answer, least of all one with no printers. For the whole session the
// program holds every stored printer as stored, before any write-back, and every window shows them
// with the reason they cannot be checked.
TEST_F(SchedineDopoAvvio, NobodyAtThePrintingSystemIsNoAnswerForTheWholeSession)
{
    const QString ufficio = QStringLiteral("Ufficio");
    const QString nessuno = QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.");
    for (const bool portaRifiutata : {false, true}) {
        SCOPED_TRACE(portaRifiutata ? "a refused port" : "no socket at the local address");
        std::optional<SistemaStampaMuto> porta;
        if (portaRifiutata) {
            porta.emplace(SistemaStampaMuto::Dove::PortaRifiutata);
            ASSERT_TRUE(porta->inAscolto()) << porta->motivo().toStdString();
        }
        impostazioniVuote();
        {
            QSettings impostazioni;
            impostazioni.setValue(QStringLiteral("VPSK.Device1"), ufficio);
            for (int n = 1; n <= 5; ++n)
                impostazioni.setValue(QStringLiteral("VP.Device%1").arg(n), ufficio);
        }
        avvia();
        Mostrata profilo, schedine, finestra;
        nelleOpzioni([&](QDialog &d) {
            profilo = nellaScheda(d, QStringLiteral("Prospetto"), "cboStampante0", "lblStampante0");
            schedine = nellaScheda(d, QStringLiteral("Schedine"), "cboSKStampante", "lblSKStampante");
            premi(d, "cmdCancel");
        });
        stampanteDelDialogo([&](QDialog &d) {
            finestra = mostrata(d, "cboSKStampante", "lblSKStampante");
            premi(d, "cmdCancel");
        });
        for (const Mostrata &m : {profilo, schedine, finestra}) {
            EXPECT_EQ(m.stampante, ufficio);
            EXPECT_EQ(m.riga, nessuno);
        }
        EXPECT_EQ(gImpostazioniSK[1].Device, ufficio);
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(gImpostazioniVP[size_t(n)].Device, ufficio) << "profile " << n;
        esci();
    }
}
