#include "AnteprimaProva.h"
#include "FileColonneProva.h"
#include "ProfiliProva.h"
#include "support/CursoreTrattenuto.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SistemaStampaMuto.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"

#include "ImpostaStampanteProva.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/document/VPCostanti.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/forms/DialogoStampa.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>

// The preview prints through a real printing system, a cupsd of the test's own with the queues
// "Ufficio" and "Secondo": the printer the profile names is the one the print dialog opens on
// and the one the job goes to, and a job the system does not take is told.

namespace {

using namespace std::chrono_literals;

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
                premiInvioSulDialogo(*w);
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

const QString Ufficio = QStringLiteral("Ufficio");
const QString Secondo = QStringLiteral("Secondo");
const QString NonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
const QString Nessuno = QStringLiteral("Nessun sistema di stampa è in funzione su questo computer.");
const QString FileQt = QStringLiteral("Stampa su file (PDF)");

QStringList vociStampanti(const QWidget &impostazione)
{
    QStringList voci;
    if (const auto *elenco = impostazione.findChild<QComboBox *>(QStringLiteral("cboStampante")))
        for (int i = 0; i < elenco->count(); ++i)
            voci.append(elenco->itemText(i));
    return voci;
}

// The windows that open over a dialog for the object's life: each is noted by its class and
// cancelled, rather than left to hold the test.
class SopraIlDialogo
{
public:
    explicit SopraIlDialogo(const QWidget &dialogo) : m_dialogo(dialogo)
    {
        QObject::connect(&m_vigilanza, &QTimer::timeout, [this] {
            auto *sopra = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (sopra && sopra != &m_dialogo && sopra->isVisible()) {
                finestre.append(QLatin1String(sopra->metaObject()->className()));
                sopra->reject();
            }
        });
        m_vigilanza.start(10);
    }
    QStringList finestre;

private:
    const QWidget &m_dialogo;
    QTimer m_vigilanza;
};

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
// dialog was open, a printing system that keeps no more jobs (a full spool).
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
        EXPECT_LT(tempo.elapsed(), SottoLAttesaDellaLibreria) << "Stampa waited on the printing system";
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

// Nobody at the printing system before the preview opened, the scheduler stopped or none there at
// all: the profile's printer cannot be had, nor checked, nor the default printer of a profile that
// names none. Stampa says why (nobody is there) and that the report goes to a PDF file, then asks for
// the file with the PDF output's own dialog, opened on the file the program proposes, and writes the
// whole report there; the print dialog never opens. The profile keeps its printer, or none, in the
// preview and in the settings.
TEST(frmAnteprimaSistemaStampa, NobodyAtThePrintingSystemBeforeThePreviewSendsTheReportToAFile)
{
    struct Caso
    {
        const char *nome;
        QString profilo;
        bool fermato; // a scheduler of the test's own, stopped; else nobody where the tests look
    };
    for (const Caso &k : {Caso{"the profile's printer, the scheduler stopped", Ufficio, true},
                          Caso{"no printer named, no printing system", QString(), false}}) {
        SCOPED_TRACE(k.nome);
        std::optional<SistemaStampaProva> cups;
        if (k.fermato) {
            cups.emplace();
            if (!cups->avviato())
                SALTA_SENZA_PARTE("printing system of the test's own (cupsd)")
                    << cups->motivo().toStdString();
            ASSERT_TRUE(cups->aggiungiCoda(Ufficio, true));
            ASSERT_TRUE(cups->ferma());
        }
        Stampa s(k.profilo);
        s.prompter.prompter.rispondiFile(s.fileProposto());
        NessunDialogoDiStampa vigilanza;
        frmAnteprima f;
        mentreMostrata(f, [&] {
            premiStampa(f);
            s.pagine = f.dati().vp.PageCount();
            EXPECT_EQ(f.dati().Impostazioni.Device, k.profilo);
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
        EXPECT_EQ(gImpostazioniVP[3].Device, k.profilo);
    }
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

// The system answers the program's question, then stops before Qt's printer asks it for the
// printers and the default one: Qt's printer cannot take the profile's printer, nor the default one
// of a profile that names none, and falls back to its file output. Stampa says the system does not
// answer and asks for the PDF file, rather than opening Qt's dialog on its file output without a
// word, where a user who just presses Stampa would get a file instead of the printer. A profile on
// the PDF output opens Qt's dialog on it, saying nothing, as ever.
TEST(frmAnteprimaSistemaStampa, ASystemThatStopsAfterTheProgramsAnswerIsToldAndTheReportGoesToAFile)
{
    struct Caso
    {
        const char *nome;
        QString profilo;
        bool suFile; // the profile's own output is the PDF file
    };
    for (const Caso &k : {Caso{"the profile's printer", Ufficio, false},
                          Caso{"the default printer, the profile naming none", QString(), false},
                          Caso{"the PDF output", QStringLiteral("Stampa su file PDF"), true}}) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        Stampa s(k.profilo);
        s.prompter.prompter.rispondiFile(s.fileProposto());
        bool fermato = false;
        std::optional<NessunDialogoDiStampa> vigilanza;
        std::optional<SulProssimoDialogo> dialogo;
        if (!k.suFile)
            vigilanza.emplace();
        frmAnteprima f;
        mentreMostrata(f, [&] {
            if (k.suFile)
                dialogo.emplace([&](QWidget *w) {
                    const auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("printers"));
                    ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
                    s.stampante = stampanti->currentText();
                    static_cast<QDialog *>(w)->reject();
                });
            // Stopped once the program's next question is answered, before Qt asks.
            VPInterrogazioneStampa::dimenticaRisposte();
            VPInterrogazioneStampa::allaPrimaRisposta([&] { fermato = cups.ferma(); });
            premiStampa(f);
            s.pagine = f.dati().vp.PageCount();
        });
        f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
        dialogo.reset();
        ASSERT_TRUE(fermato) << "the system was never stopped";
        EXPECT_EQ(gImpostazioniVP[3].Device, k.profilo);
        if (k.suFile) {
            EXPECT_EQ(s.stampante, FileQt);
            EXPECT_TRUE(s.prompter.prompter.domande().isEmpty());
            continue;
        }
        const auto &domande = s.prompter.prompter.domande();
        ASSERT_EQ(domande.size(), 2);
        EXPECT_EQ(domande[0].tipo, PrompterScriptato::Domanda::Messaggio);
        EXPECT_EQ(domande[0].testo,
                  QStringLiteral("Il sistema di stampa non risponde: la stampa va su file PDF."));
        EXPECT_EQ(domande[0].titolo, QStringLiteral("Attenzione!"));
        EXPECT_EQ(domande[1].tipo, PrompterScriptato::Domanda::SalvaFile);
        EXPECT_EQ(domande[1].titolo, QStringLiteral("Stampa su file PDF"));
        EXPECT_EQ(domande[1].testo, s.fileProposto());
        expectIntero(s.fileProposto(), s.pagine);
    }
}

// A printing system that takes the connection and answers nothing, hung or not a printing system
// at all: Stampa and Imposta stampante come back within the bound and open none of Qt's dialogs, the
// preview staying usable; Stampa says why and sends the report to a PDF file instead, asked for with
// the save dialog, the profile keeping its printer; Imposta stampante opens on the profile's printer
// with the line that says why. Imposta pagina, which needs no printer, opens. The PDF
// output, which needs no printing system either, writes its file through the save dialog. Once a
// hung system runs again, the report prints on the profile's printer in the same preview.
TEST(frmAnteprimaSistemaStampa, AHungOrSilentSystemIsToldWithinTheBoundAndTheFileOutputStillWorks)
{
    const QString nonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
    for (const bool bloccato : {true, false}) {
        SCOPED_TRACE(bloccato ? "hung scheduler" : "silent socket");
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(QStringLiteral("Ufficio"), true));
        // The system answered before the preview opened, as at the program's start.
        ASSERT_TRUE(VPInterrogazioneStampa::interroga());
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
        QStringList apertiSenzaSistema, impostazione;
        QTimer vigilanza;
        // A print dialog is closed at once, rather than left to hold the test.
        QObject::connect(&vigilanza, &QTimer::timeout, [&] {
            auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            const QString classe = dialogo ? QLatin1String(dialogo->metaObject()->className()) : QString();
            if (qobject_cast<QPrintDialog *>(dialogo)) {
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
            // Stampa's wait ends as it tells why it goes to a file: the file it then writes is the
            // machine's work, not the printing system's.
            QElapsedTimer tempo;
            qint64 detto = -1;
            s.prompter.prompter.allaDomanda([&](const PrompterScriptato::Domanda &) {
                if (detto < 0)
                    detto = tempo.elapsed();
            });
            tempo.start();
            f.azione(QStringLiteral("Stampa"))->trigger();
            s.prompter.prompter.allaDomanda({});
            attese.append(detto);
            tempo.restart();
            {
                SulProssimoDialogo impostaStampante([&](QWidget *w) {
                    attese.append(tempo.elapsed());
                    impostazione = stampanteMostrata(*w);
                    static_cast<QDialog *>(w)->reject();
                });
                f.azione(QStringLiteral("ImpostaST"))->trigger();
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
        EXPECT_EQ(
            s.prompter.prompter.testiMessaggi(),
            QStringList{QStringLiteral("Il sistema di stampa non risponde: la stampa va su file PDF.")});
        EXPECT_EQ(impostazione, (QStringList{QStringLiteral("Ufficio"), nonRisponde}));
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

// The printing system goes away while the print dialog is open on the profile's printer: stopped,
// nobody being there any more, or hung. Another printer chosen and Proprietà are told why, within the
// bound, the dialog keeping its printer and opening nothing; Stampa then says why and that the report
// goes to a PDF file, as every other route does, asks for the file and writes the whole report there.
// The queue gets nothing.
TEST(frmAnteprimaSistemaStampa, ASystemGoneWhileThePrintDialogIsOpenIsToldAndTheReportGoesToAFile)
{
    struct Caso
    {
        const char *nome;
        bool bloccato;
        QString motivo;
    };
    for (const Caso &k : {Caso{"stopped", false, Nessuno}, Caso{"hung", true, NonRisponde}}) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        ASSERT_TRUE(cups.aggiungiCoda(Secondo));
        Stampa s(Ufficio);
        const QString pdf = s.cartella.filePath(QStringLiteral("Senza sistema.pdf"));
        s.prompter.prompter.rispondiFile(pdf);
        QList<qint64> attese;
        QString dopoLaScelta;
        QStringList aperte;
        s.esegui([&](QWidget &dialogo) {
            auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
            auto *proprieta = dialogo.findChild<QAbstractButton *>(QStringLiteral("properties"));
            ASSERT_TRUE(stampanti && proprieta);
            ASSERT_TRUE(k.bloccato ? cups.blocca() : cups.ferma());
            const SopraIlDialogo sopra(dialogo);
            QElapsedTimer tempo;
            tempo.start();
            stampanti->setCurrentIndex(stampanti->findText(Secondo));
            attese.append(tempo.restart());
            dopoLaScelta = stampanti->currentText();
            proprieta->click();
            attese.append(tempo.elapsed());
            aperte = sopra.finestre;
        });
        EXPECT_EQ(s.stampante, Ufficio);
        EXPECT_EQ(dopoLaScelta, Ufficio);
        EXPECT_EQ(aperte, QStringList());
        for (const qint64 attesa : attese) {
            if (k.bloccato)
                EXPECT_TRUE(alLimiteDelSistemaStampa(attesa));
            else
                EXPECT_LT(attesa, 2000) << "waited on nobody";
        }
        EXPECT_EQ(s.prompter.prompter.testiMessaggi(),
                  (QStringList{k.motivo, k.motivo,
                               k.motivo.chopped(1) + QStringLiteral(": la stampa va su file PDF.")}));
        EXPECT_EQ(s.prompter.prompter.domande().last().tipo, PrompterScriptato::Domanda::SalvaFile);
        expectIntero(pdf, s.pagine);
        if (k.bloccato) {
            ASSERT_TRUE(cups.ripartiDaBlocco());
            EXPECT_FALSE(titoli(cups.lavori(Ufficio)).contains(NomeLavoro));
        }
        EXPECT_FALSE(QFile::exists(cups.documento(Ufficio)));
        EXPECT_EQ(gImpostazioniVP[3].Device, Ufficio);
    }
}

// Proprietà on the print dialog's file output needs no printing system: it opens at once while the
// system hangs, and the file output then prints the report.
TEST(frmAnteprimaSistemaStampa, ProprietaOnTheFileOutputOpensWhileTheSystemHangs)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    Stampa s(Ufficio);
    qint64 attesa = -1;
    QStringList aperte;
    s.esegui([&](QWidget &dialogo) {
        auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
        auto *proprieta = dialogo.findChild<QAbstractButton *>(QStringLiteral("properties"));
        ASSERT_TRUE(stampanti && proprieta);
        ASSERT_TRUE(cups.blocca());
        const SopraIlDialogo sopra(dialogo);
        QElapsedTimer tempo;
        tempo.start();
        stampanti->setCurrentIndex(stampanti->findText(FileQt));
        proprieta->click();
        attesa = tempo.elapsed();
        aperte = sopra.finestre;
    });
    ASSERT_TRUE(cups.ripartiDaBlocco());
    EXPECT_EQ(aperte, QStringList{QStringLiteral("QPrintPropertiesDialog")});
    // Far below the three seconds a question to the system may take.
    EXPECT_LT(attesa, 1500) << "the file output waited on the printing system";
    EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
    expectIntero(s.fileProposto(), s.pagine);
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}

// Imposta stampante while the printing system cannot be asked, gone during the session or silent: it
// opens, within the bound, on the profile's printer with the line that says why, rather than with an
// empty box or not at all; the PDF output is chosen there with no question, and its page turned
// landscape.
TEST(frmAnteprimaSistemaStampa, ImpostaStampanteWithNoPrintingSystemShowsWhyAndSetsThePdfOutput)
{
    struct Caso
    {
        const char *nome;
        bool muto;
        QString motivo;
    };
    for (const Caso &k :
         {Caso{"stopped during the session", false, Nessuno}, Caso{"silent", true, NonRisponde}}) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        // The system answered before the preview opened, as at the program's start.
        ASSERT_TRUE(VPInterrogazioneStampa::interroga());
        Stampa s(Ufficio);
        std::optional<SistemaStampaMuto> muto;
        QStringList mostrata, voci;
        qint64 attesa = -1;
        frmAnteprima f;
        mentreMostrata(f, [&] {
            ASSERT_EQ(f.dati().vp.Device(), Ufficio);
            if (k.muto) {
                muto.emplace();
                ASSERT_TRUE(muto->inAscolto()) << muto->motivo().toStdString();
            } else {
                ASSERT_TRUE(cups.ferma());
            }
            QElapsedTimer tempo;
            tempo.start();
            SulProssimoDialogo impostazione([&](QWidget *w) {
                attesa = tempo.elapsed();
                mostrata = stampanteMostrata(*w);
                voci = vociStampanti(*w);
                scegliPdfOrizzontale(*static_cast<QDialog *>(w), "cmdOK");
            });
            f.azione(QStringLiteral("ImpostaST"))->trigger();
        });
        f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
        EXPECT_EQ(mostrata, (QStringList{Ufficio, k.motivo}));
        EXPECT_EQ(voci, (QStringList{Ufficio, QStringLiteral("Stampa su file PDF")}));
        if (k.muto)
            EXPECT_TRUE(alLimiteDelSistemaStampa(attesa));
        else
            EXPECT_LT(attesa, 2000) << "waited on nobody";
        EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
        EXPECT_EQ(f.dati().vp.Device(), QStringLiteral("Stampa su file PDF"));
        EXPECT_EQ(f.dati().vp.Orientation(), VP::Orizzontale);
    }
}

// A print server that answers every question at once but takes long over each printer's
// description, which Qt reads as it takes a printer: Stampa, a printer chosen in a print dialog
// already open, Stampa there and Imposta stampante come back within the bound and say that the
// system does not answer; the report goes to a PDF file, as while the system cannot be asked at all.
TEST(frmAnteprimaSistemaStampa, APrintServerThatHoldsThePrintersDescriptionsIsToldWithinTheBound)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ASSERT_TRUE(cups.aggiungiCoda(Secondo));
    SistemaStampaSpezzato lento(cups.indirizzo(), 20s, SistemaStampaSpezzato::Pausa::SulleDescrizioni);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    // While the descriptions are held the program's own bound holds; else the test's own system may
    // answer late on a loaded machine.
    std::optional<LimiteDomandeStampa> limite;
    const auto trattieni = [&](bool si) {
        lento.trattieni(si);
        if (si)
            limite.emplace(VPInterrogazioneStampa::Limite);
        else
            limite.reset();
    };
    // The system answered before the preview opened, as at the program's start.
    trattieni(false);
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    trattieni(true);
    Stampa s(Ufficio);
    const QString primo = s.cartella.filePath(QStringLiteral("Prima.pdf"));
    const QString secondo = s.cartella.filePath(QStringLiteral("Dal dialogo.pdf"));
    s.prompter.prompter.rispondiFile(primo);
    s.prompter.prompter.rispondiFile(secondo);
    QList<qint64> attese;
    QStringList impostazione;
    QString dopoLaScelta;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        s.pagine = f.dati().vp.PageCount();
        // Stampa's wait ends as it tells why it goes to a file, which it then writes.
        QElapsedTimer tempo;
        qint64 detto = -1;
        s.prompter.prompter.allaDomanda([&](const PrompterScriptato::Domanda &) {
            if (detto < 0)
                detto = tempo.elapsed();
        });
        tempo.start();
        {
            const NessunDialogoDiStampa vigilanza;
            f.azione(QStringLiteral("Stampa"))->trigger();
            s.prompter.prompter.allaDomanda({});
            attese.append(detto);
            tempo.restart();
        }
        {
            SulProssimoDialogo impostaStampante([&](QWidget *w) {
                attese.append(tempo.elapsed());
                impostazione = stampanteMostrata(*w);
                static_cast<QDialog *>(w)->reject();
            });
            f.azione(QStringLiteral("ImpostaST"))->trigger();
        }
        trattieni(false);
        SulProssimoDialogo dialogo([&](QWidget *w) {
            auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("printers"));
            ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
            trattieni(true);
            tempo.restart();
            stampanti->setCurrentIndex(stampanti->findText(Secondo));
            attese.append(tempo.restart());
            dopoLaScelta = stampanti->currentText();
            static_cast<QDialog *>(w)->accept();
            attese.append(tempo.elapsed());
            EXPECT_FALSE(w->isVisible());
        });
        f.azione(QStringLiteral("Stampa"))->trigger();
    });
    f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
    const QString suFile = QStringLiteral("Il sistema di stampa non risponde: la stampa va su file PDF.");
    EXPECT_EQ(s.prompter.prompter.testiMessaggi(), (QStringList{suFile, NonRisponde, suFile}));
    EXPECT_EQ(impostazione, (QStringList{Ufficio, NonRisponde}));
    EXPECT_EQ(dopoLaScelta, Ufficio);
    ASSERT_EQ(attese.size(), 4);
    for (const qint64 attesa : attese)
        EXPECT_TRUE(alLimiteDelSistemaStampa(attesa));
    expectIntero(primo, s.pagine);
    expectIntero(secondo, s.pagine);
    trattieni(false);
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
    EXPECT_TRUE(cups.lavori(Secondo).isEmpty());
}

// On this machine's Qt the print dialog takes over Qt's handlers of a printer chosen and of
// Proprietà, so that the printing system is asked first; taken over, they still do Qt's work: the
// printer chosen becomes the printer's, the file output makes it write a PDF file.
TEST(frmAnteprimaSistemaStampa, ThePrintDialogTakesOverQtsHandlersWhichStillDoQtsWork)
{
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ASSERT_TRUE(cups.aggiungiCoda(Secondo));
    ASSERT_TRUE(VPInterrogazioneStampa::interrogaPerQt({Ufficio}));
    QPrinter stampante(QPrinter::HighResolution);
    DialogoStampa dialogo(&stampante, nullptr);
    EXPECT_TRUE(dialogo.gestoriPresi()) << "a printer chosen and Proprietà would reach Qt unasked";
    dialogo.show();
    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
    ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
    EXPECT_EQ(stampanti->currentText(), Ufficio);
    stampanti->setCurrentIndex(stampanti->findText(Secondo));
    EXPECT_EQ(stampante.printerName(), Secondo);
    stampanti->setCurrentIndex(stampanti->findText(FileQt));
    EXPECT_EQ(stampante.outputFormat(), QPrinter::PdfFormat);
    dialogo.hide();
}

// A printing system that answered the program's question and hangs before Qt's printing asks it in
// turn: Qt's call waits on it as long as the printing library does, and the wait cursor shows
// meanwhile, at each of the preview's calls into Qt's printing: the printer and print dialog Stampa
// makes, a printer chosen in the dialog, the job's hand-over as the painting ends, the paper sources
// Imposta stampante reads. The dialogs that wait for the user show none, Proprietà's included, nor
// does the preview once the system goes on.
TEST(frmAnteprimaSistemaStampa, TheWaitCursorShowsWhileQtsPrintingWaitsOnTheSystem)
{
    enum class Chiamata { Dialogo, SceltaNelDialogo, Consegna, Alimentazione };
    struct Caso
    {
        const char *nome;
        Chiamata chiamata;
    };
    for (const Caso &k : {Caso{"Stampa's printer and dialog", Chiamata::Dialogo},
                          Caso{"a printer chosen in the dialog", Chiamata::SceltaNelDialogo},
                          Caso{"the job's hand-over", Chiamata::Consegna},
                          Caso{"Imposta stampante's paper sources", Chiamata::Alimentazione}}) {
        SCOPED_TRACE(k.nome);
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        ASSERT_TRUE(cups.aggiungiCoda(Secondo));
        Stampa s(Ufficio);
        std::optional<CursoreTrattenuto> trattenuto;
        const auto trattieni = [&] {
            trattenuto.emplace([&cups] { return cups.blocca(); }, [&cups] { return cups.ripartiDaBlocco(); });
        };
        // Qt's call follows the program's next question, as soon as it is answered.
        const auto dopoLaProssimaRisposta = [&] {
            VPInterrogazioneStampa::dimenticaRisposte();
            VPInterrogazioneStampa::allaPrimaRisposta(trattieni);
        };
        QList<bool> cursoreSuiDialoghi;
        frmAnteprima f;
        mentreMostrata(f, [&] {
            SulProssimoDialogo dialogo([&](QWidget *w) {
                cursoreSuiDialoghi.append(QGuiApplication::overrideCursor() != nullptr);
                auto *stampanti = w->findChild<QComboBox *>(QStringLiteral("printers"));
                if (k.chiamata == Chiamata::SceltaNelDialogo && stampanti) {
                    dopoLaProssimaRisposta();
                    stampanti->setCurrentIndex(stampanti->findText(Secondo));
                    EXPECT_EQ(stampanti->currentText(), Secondo);
                    // The printer's properties, which Qt opens from its handler, wait for the user.
                    QTimer vigilanza;
                    QObject::connect(&vigilanza, &QTimer::timeout, [&] {
                        auto *sopra = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                        if (sopra && sopra != w && sopra->isVisible()) {
                            cursoreSuiDialoghi.append(QGuiApplication::overrideCursor() != nullptr);
                            sopra->reject();
                        }
                    });
                    vigilanza.start(10);
                    auto *proprieta = w->findChild<QAbstractButton *>(QStringLiteral("properties"));
                    ASSERT_NE(proprieta, nullptr);
                    proprieta->click();
                }
                if (k.chiamata == Chiamata::Consegna) {
                    static_cast<QDialog *>(w)->accept();
                    trattieni();
                } else {
                    static_cast<QDialog *>(w)->reject();
                }
            });
            if (k.chiamata == Chiamata::Dialogo || k.chiamata == Chiamata::Alimentazione)
                dopoLaProssimaRisposta();
            f.azione(QString::fromLatin1(k.chiamata == Chiamata::Alimentazione ? "ImpostaST" : "Stampa"))
                ->trigger();
            s.pagine = f.dati().vp.PageCount();
        });
        f.RunMeTabulato(s.colonne, 3, QStringLiteral("Prova"));
        ASSERT_TRUE(trattenuto.has_value()) << "the system was never held";
        trattenuto->fine();
        ASSERT_TRUE(trattenuto->trattenuto()) << "Qt's call never waited on the system";
        EXPECT_EQ(trattenuto->cursore(), Qt::WaitCursor);
        EXPECT_TRUE(trattenuto->rilasciato());
        EXPECT_EQ(cursoreSuiDialoghi, QList<bool>(k.chiamata == Chiamata::SceltaNelDialogo ? 2 : 1, false));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_TRUE(s.prompter.prompter.testiMessaggi().isEmpty());
        if (k.chiamata == Chiamata::Consegna) {
            ASSERT_TRUE(cups.attendiStampati(Ufficio));
            EXPECT_EQ(titoli(cups.lavori(Ufficio)), QStringList{NomeLavoro});
            expectIntero(cups.documento(Ufficio), s.pagine);
        }
    }
}
