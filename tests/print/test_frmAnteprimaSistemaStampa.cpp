#include "AnteprimaProva.h"
#include "FileColonneProva.h"
#include "ProfiliProva.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/TestoPdf.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPCostanti.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

// The preview prints through a real printing system, a cupsd of the test's own with the queues
// "Ufficio" and "Secondo": the printer the profile names is the one the print dialog opens on
// and the one the job goes to, and a job the system does not take is told.

namespace {

// The job is named after the report and its system, as the queue shows it.
const QString NomeLavoro = QStringLiteral("Colonne del sistema - Prova");
const QString NonStampato = QStringLiteral("Impossibile stampare il documento sulla stampante scelta.");

// A columns listing of several pages, printed with profile 3 from its preview, whose print dialog
// is met by sulDialogo; Enter then prints as the dialog shows.
struct Stampa
{
    QTemporaryDir cartella;
    QString colonne = cartella.filePath(QStringLiteral("Sistema di prova.Cvc"));
    CasaProvvisoria casa;
    PrompterScriptatoInstallato prompter;
    int pagine = 0;
    QString stampante, file; // what the dialog showed

    explicit Stampa(const QString &profilo)
    {
        QList<QList<int>> c;
        for (int k = 1; k <= 15 * 12; ++k)
            c.append(colonnaProva(k));
        scriviFileColonne(colonne, c, 0);
        profiloPredefinito(3);
        gImpostazioniVP[3].Device = profilo;
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }

    void esegui(const std::function<void(QWidget &)> &primaDiInvio = {})
    {
        frmAnteprima f;
        mentreMostrata(f, [&] {
            SulProssimoDialogo d([&](QWidget *w) {
                auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("printers"));
                auto *nome = w->findChild<QLineEdit *>(QStringLiteral("filename"));
                ASSERT_TRUE(stampanti && nome) << "not Qt's print dialog";
                stampante = stampanti->currentText();
                file = nome->isEnabled() ? nome->text() : QString();
                if (primaDiInvio)
                    primaDiInvio(*w);
                QWidget *fuoco = QApplication::focusWidget();
                QTest::keyClick(fuoco && w->isAncestorOf(fuoco) ? fuoco : w, Qt::Key_Return);
                if (w->isVisible()) {
                    ADD_FAILURE() << "Enter did not print";
                    static_cast<QDialog *>(w)->reject();
                }
            });
            premiStampa(f);
            pagine = f.dati().vp.PageCount();
        });
        f.RunMeTabulato(colonne, 3, QStringLiteral("Prova"));
    }

    QString fileProposto() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
               QStringLiteral("/Colonne del sistema - Prova.pdf");
    }
};

// Every page of the listing, each with its number, as the preview numbered them.
void expectIntero(const QString &pdf, int pagine)
{
    ASSERT_GT(pagine, 1);
    EXPECT_EQ(paginePdf(pdf), pagine);
    EXPECT_TRUE(formatoPdf(pdf).endsWith(QStringLiteral("(A4)"))) << formatoPdf(pdf).toStdString();
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(QStringLiteral("Colonne del sistema: Prova"))) << testo.toStdString();
    for (int p = 1; p <= pagine; ++p)
        EXPECT_TRUE(testo.contains(QStringLiteral("Pagina %1 di %2").arg(p).arg(pagine))) << p;
}

QStringList titoli(const QList<SistemaStampaProva::Lavoro> &lavori)
{
    QStringList t;
    for (const auto &l : lavori)
        t.append(l.titolo);
    return t;
}

} // namespace

// "Stampa su file PDF" opens the dialog on its file output with the file the program proposes,
// also where the profile names no printer and the system has no default one; Enter writes the
// file and sends no job to any printer.
TEST(frmAnteprimaSistemaStampa, ThePdfOutputOpensOnTheFileAndSendsNoJob)
{
    struct Caso
    {
        const char *nome;
        QString profilo;
        bool predefinita; // "Ufficio" is the system's default printer
    };
    for (const Caso &k : {Caso{"pdf chosen", QStringLiteral("Stampa su file PDF"), true},
                          Caso{"no printer and no default", QString(), false}}) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), k.predefinita));
        Stampa s(k.profilo);
        s.esegui();
        EXPECT_EQ(s.stampante, QStringLiteral("Stampa su file (PDF)"));
        EXPECT_EQ(s.file, s.fileProposto());
        EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
        expectIntero(s.fileProposto(), s.pagine);
        EXPECT_TRUE(cups.lavori(QStringLiteral("Ufficio")).isEmpty());
    }
}

// The printer the profile names, not the default one, is shown and takes the whole report as
// one job named after the report and its system.
TEST(frmAnteprimaSistemaStampa, TheNamedPrinterTakesTheWholeReportUnderItsTitle)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Secondo"), true));
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio")));
    Stampa s(QStringLiteral("Ufficio"));
    s.esegui();
    EXPECT_EQ(s.stampante, QStringLiteral("Ufficio"));
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    ASSERT_TRUE(cups.attendiStampati(QStringLiteral("Ufficio")));
    const auto lavori = cups.lavori(QStringLiteral("Ufficio"));
    EXPECT_EQ(titoli(lavori), QStringList{NomeLavoro});
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    expectIntero(cups.documento(QStringLiteral("Ufficio")), s.pagine);
    EXPECT_TRUE(cups.lavori(QStringLiteral("Secondo")).isEmpty());
    EXPECT_FALSE(QFile::exists(s.fileProposto()));
}

// Far below the minute and more the printing library waits on a system that does not answer, however
// loaded the machine.
constexpr qint64 SottoLAttesaDellaLibreria = 30000;

// A job the printing system does not take is told with the preview's message and the system's
// reason, and the report leaves no job: a queue that refuses jobs, a printer removed while the
// dialog was open, a printing system stopped while the dialog was open (told as the system's, the
// printer being there), a printing system that keeps no more jobs (a full spool).
TEST(frmAnteprimaSistemaStampa, AJobTheSystemRefusesIsToldWithItsReason)
{
    struct Caso
    {
        const char *nome;
        int lavoriMassimi;
        std::function<bool(SistemaStampaProva &)> prima, durante;
        QString motivo;
    };
    const QString ufficio = QStringLiteral("Ufficio");
    const std::vector<Caso> casi = {
        {"refusing",
         0,
         [&](SistemaStampaProva &c) { return c.rifiuta(ufficio); },
         {},
         QStringLiteral("La stampante <Ufficio> non accetta stampe.")},
        {"removed",
         0,
         {},
         [&](SistemaStampaProva &c) { return c.rimuovi(ufficio); },
         QStringLiteral("La stampante <Ufficio> non è installata.")},
        {"system stopped",
         0,
         {},
         [&](SistemaStampaProva &c) { return c.ferma(); },
         QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.")},
        {"system hung",
         0,
         {},
         [&](SistemaStampaProva &c) { return c.blocca(); },
         QStringLiteral("Il sistema di stampa non risponde.")},
        {"full",
         1,
         [&](SistemaStampaProva &c) {
             return c.sospendi(ufficio) && c.accoda(ufficio, QStringLiteral("Altro"));
         },
         {},
         QStringLiteral("Il sistema di stampa non può prendere altre stampe: la coda è piena o il sistema ha "
                        "avuto un errore.")},
    };
    for (const Caso &k : casi) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups, k.lavoriMassimi);
        ASSERT_TRUE(cups.aggiungiCoda(ufficio, true));
        if (k.prima) {
            ASSERT_TRUE(k.prima(cups));
        }
        Stampa s(ufficio);
        QElapsedTimer tempo;
        s.esegui([&](QWidget &) {
            if (k.durante) {
                ASSERT_TRUE(k.durante(cups));
            }
            tempo.start();
        });
        // The test asks the queue's jobs of a system that runs.
        if (std::string_view(k.nome) == "system hung") {
            EXPECT_TRUE(alLimiteDelSistemaStampa(tempo.elapsed()));
            ASSERT_TRUE(cups.ripartiDaBlocco());
        } else {
            EXPECT_LT(tempo.elapsed(), SottoLAttesaDellaLibreria) << "Stampa waited on the printing system";
        }
        EXPECT_EQ(s.stampante, ufficio);
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
                  QStringList{NonStampato + QStringLiteral("\r\n\r\n") + k.motivo});
        EXPECT_FALSE(titoli(cups.lavori(ufficio)).contains(NomeLavoro));
        EXPECT_FALSE(QFile::exists(cups.documento(ufficio)));
    }
}

// A paused queue keeps the job, which is no error, and prints it whole once resumed.
TEST(frmAnteprimaSistemaStampa, APausedQueueKeepsTheJobUntilResumed)
{
    AVVIA_SISTEMA_STAMPA(cups);
    const QString ufficio = QStringLiteral("Ufficio");
    ASSERT_TRUE(cups.aggiungiCoda(ufficio, true));
    ASSERT_TRUE(cups.sospendi(ufficio));
    Stampa s(ufficio);
    s.esegui();
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    auto lavori = cups.lavori(ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].titolo, NomeLavoro);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::InAttesa);
    EXPECT_FALSE(QFile::exists(cups.documento(ufficio)));
    ASSERT_TRUE(cups.riprendi(ufficio));
    ASSERT_TRUE(cups.attendiStampati(ufficio));
    lavori = cups.lavori(ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    expectIntero(cups.documento(ufficio), s.pagine);
}

// Nearly every printer's driver cannot print near the paper's edges. On such a printer the report
// arrives on the paper and in the orientation the preview shows, drawn from the paper's corner
// as in the PDF output: every page whole, every word where the PDF output puts it.
TEST(frmAnteprimaSistemaStampa, APrinterWithMarginsGetsEveryPageWholeInItsOrientation)
{
    struct Caso
    {
        const char *nome;
        int orientamento;
        double larghezza, altezza; // the page, in points
    };
    const QString ufficio = QStringLiteral("Ufficio");
    for (const Caso &k :
         {Caso{"landscape", VP::Orizzontale, 842, 595}, Caso{"portrait", VP::Verticale, 595, 842}}) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCodaConMargini(ufficio, true));
        QTemporaryDir confronto;
        const QString pdf = confronto.filePath(QStringLiteral("pdf.pdf"));
        {
            Stampa s(QStringLiteral("Stampa su file PDF"));
            gImpostazioniVP[3].Orientation = k.orientamento;
            s.esegui();
            ASSERT_TRUE(QFile::copy(s.fileProposto(), pdf));
        }
        Stampa s(ufficio);
        gImpostazioniVP[3].Orientation = k.orientamento;
        s.esegui();
        EXPECT_EQ(s.stampante, ufficio);
        EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
        ASSERT_TRUE(cups.attendiStampati(ufficio));
        const QString stampato = cups.documento(ufficio);
        expectIntero(stampato, s.pagine);
        for (const PaginaPdf &p : disposizionePdf(stampato)) {
            EXPECT_NEAR(p.formato.width(), k.larghezza, 0.5);
            EXPECT_NEAR(p.formato.height(), k.altezza, 0.5);
        }
        expectDispostoComeIlPdf(stampato, pdf);
    }
}

// A paper the printer does not have is told, and nothing is printed: the printer would print
// on the paper it has, cutting every page.
TEST(frmAnteprimaSistemaStampa, APaperThePrinterLacksIsToldAndNothingIsPrinted)
{
    AVVIA_SISTEMA_STAMPA(cups);
    const QString ufficio = QStringLiteral("Ufficio");
    ASSERT_TRUE(cups.aggiungiCodaConMargini(ufficio, true));
    Stampa s(ufficio);
    gImpostazioniVP[3].PaperSize = QPageSize::A3;
    gImpostazioniVP[3].Orientation = VP::Orizzontale;
    s.esegui();
    EXPECT_EQ(s.stampante, ufficio);
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
              QStringList{NonStampato + QStringLiteral("\r\n\r\nLa stampante <Ufficio> non può stampare su "
                                                       "carta A3 in orientamento orizzontale.")});
    EXPECT_TRUE(cups.lavori(ufficio).isEmpty());
    EXPECT_FALSE(QFile::exists(cups.documento(ufficio)));
}

// The print dialog is watched for as long as a test lives: one opened on a printing system that
// cannot be asked fails the test and is closed, rather than left to hold it.
class NessunDialogoDiStampa
{
public:
    NessunDialogoDiStampa()
    {
        QObject::connect(&m_vigilanza, &QTimer::timeout, [] {
            if (auto *dialogo = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the print dialog opened";
                dialogo->reject();
            }
        });
        m_vigilanza.start(10);
    }

private:
    QTimer m_vigilanza;
};

// The printing system stopped before the preview opened: the profile's printer cannot be had, nor
// checked. Stampa says why (nobody is there) and that the report goes to a PDF file, then asks for
// the file with the PDF output's own dialog, opened on the file the program proposes, and writes
// the whole report there; the print dialog never opens. The profile keeps its printer, in the
// preview and in the settings.
TEST(frmAnteprimaSistemaStampa, APrintingSystemStoppedBeforeThePreviewSendsTheReportToAFile)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(cups.ferma());
    Stampa s(QStringLiteral("Ufficio"));
    s.prompter.prompter.rispondiFile(s.fileProposto());
    NessunDialogoDiStampa vigilanza;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        premiStampa(f);
        s.pagine = f.dati().vp.PageCount();
        EXPECT_EQ(f.dati().Impostazioni.Device, QStringLiteral("Ufficio"));
    });
    f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
    const auto &domande = s.prompter.prompter.domande();
    ASSERT_EQ(domande.size(), 2);
    EXPECT_EQ(domande[0].tipo, PrompterScriptato::Domanda::Messaggio);
    EXPECT_EQ(
        domande[0].testo,
        QStringLiteral("Nessun sistema di stampa è in funzione su questo computer: la stampa va su file "
                       "PDF."));
    EXPECT_EQ(domande[0].titolo, QStringLiteral("Attenzione!"));
    EXPECT_EQ(domande[1].tipo, PrompterScriptato::Domanda::SalvaFile);
    EXPECT_EQ(domande[1].titolo, QStringLiteral("Stampa su file PDF"));
    EXPECT_EQ(domande[1].testo, s.fileProposto());
    expectIntero(s.fileProposto(), s.pagine);
    EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Ufficio"));
}

// The file dialog cancelled, the report goes nowhere and nothing more is said: the one message
// that told why, and no file.
TEST(frmAnteprimaSistemaStampa, CancellingTheFileInPlaceOfThePrinterPrintsNothingAndSaysNothingMore)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
    ASSERT_TRUE(cups.ferma());
    Stampa s(QStringLiteral("Ufficio"));
    s.prompter.prompter.rispondiFile(QString());
    NessunDialogoDiStampa vigilanza;
    frmAnteprima f;
    mentreMostrata(f, [&] { premiStampa(f); });
    f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
              QStringList{QStringLiteral(
                  "Nessun sistema di stampa è in funzione su questo computer: la stampa va su file PDF.")});
    ASSERT_EQ(s.prompter.prompter.domande().size(), 2);
    EXPECT_EQ(s.prompter.prompter.domande()[1].tipo, PrompterScriptato::Domanda::SalvaFile);
    EXPECT_TRUE(QDir(QFileInfo(s.fileProposto()).path()).isEmpty());
    EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Ufficio"));
}

// A printing system that takes the connection and answers nothing, hung or not a printing system
// at all: Stampa and Imposta stampante tell so within the bound and open none of Qt's dialogs, the
// preview staying usable; Stampa sends the report to a PDF file instead, asked for with the save
// dialog, the profile keeping its printer. Imposta pagina, which needs no printer, opens. The PDF
// output, which needs no printing system either, writes its file through the save dialog. Once a
// hung system runs again, the report prints on the profile's printer in the same preview.
TEST(frmAnteprimaSistemaStampa, AHungOrSilentSystemIsToldWithinTheBoundAndTheFileOutputStillWorks)
{
    const QString nonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
    for (const bool bloccato : {true, false}) {
        SCOPED_TRACE(bloccato ? "hung scheduler" : "silent socket");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
        Stampa s(QStringLiteral("Ufficio"));
        const QString suFile = s.cartella.filePath(QStringLiteral("In attesa.pdf"));
        s.prompter.prompter.rispondiFile(suFile);
        std::optional<SistemaStampaMuto> muto;
        if (bloccato) {
            ASSERT_TRUE(cups.blocca());
        } else {
            muto.emplace();
            ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
        }
        QList<qint64> attese;
        bool paginaAperta = false;
        QStringList apertiSenzaSistema;
        QTimer vigilanza;
        // A dialog that needs the printing system is closed at once, rather than left to hold the test.
        QObject::connect(&vigilanza, &QTimer::timeout, [&] {
            auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            const QString classe = dialogo ? QLatin1String(dialogo->metaObject()->className()) : QString();
            if (qobject_cast<QPrintDialog *>(dialogo) || classe == QLatin1String("frmImpostaStampante")) {
                const VPRispostaStampa &r = VPInterrogazioneStampa::risposta();
                apertiSenzaSistema
                    << classe +
                           QStringLiteral(" (answered: %1, nobody there: %2)").arg(r.risponde).arg(r.assente);
                dialogo->reject();
            }
        });
        vigilanza.start(10);
        frmAnteprima f;
        mentreMostrata(f, [&] {
            for (const char *comando : {"Stampa", "ImpostaST"}) {
                QElapsedTimer tempo;
                tempo.start();
                f.azione(QString::fromLatin1(comando))->trigger();
                attese.append(tempo.elapsed());
            }
            s.pagine = f.dati().vp.PageCount();
            SulProssimoDialogo d([&](QWidget *w) {
                paginaAperta =
                    QLatin1String(w->metaObject()->className()) == QLatin1String("frmImpostaPagina");
                static_cast<QDialog *>(w)->reject();
            });
            f.azione(QStringLiteral("mnuImpostaPagina"))->trigger();
            if (bloccato) {
                vigilanza.stop();
                ASSERT_TRUE(cups.ripartiDaBlocco());
                SulProssimoDialogo stampa([](QWidget *w) { static_cast<QDialog *>(w)->accept(); });
                f.azione(QStringLiteral("Stampa"))->trigger();
            }
        });
        f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
                  (QStringList{QStringLiteral("Il sistema di stampa non risponde: la stampa va su file PDF."),
                               nonRisponde}));
        EXPECT_EQ(s.prompter.prompter.domande().value(1).tipo, PrompterScriptato::Domanda::SalvaFile);
        expectIntero(suFile, s.pagine);
        EXPECT_EQ(gImpostazioniVP[3].Device, QStringLiteral("Ufficio"));
        for (const qint64 attesa : attese)
            EXPECT_TRUE(alLimiteDelSistemaStampa(attesa));
        EXPECT_TRUE(paginaAperta);
        EXPECT_EQ(apertiSenzaSistema, QStringList()) << "opened on a system that does not answer";
        if (bloccato) {
            ASSERT_TRUE(cups.attendiStampati(QStringLiteral("Ufficio")));
            EXPECT_EQ(titoli(cups.lavori(QStringLiteral("Ufficio"))), QStringList{NomeLavoro});
        }
    }

    SCOPED_TRACE("the PDF output");
    SistemaStampaMuto muto;
    ASSERT_TRUE(muto.inAscolto()) << muto.motivo().toStdString();
    Stampa s(QStringLiteral("Stampa su file PDF"));
    const QString pdf = s.cartella.filePath(QStringLiteral("Senza sistema.pdf"));
    s.prompter.prompter.rispondiFile(pdf);
    frmAnteprima f;
    mentreMostrata(f, [&] {
        f.azione(QStringLiteral("Stampa"))->trigger();
        s.pagine = f.dati().vp.PageCount();
    });
    f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    expectIntero(pdf, s.pagine);
}
