#include "Assestamento.h"
#include "AzioniUtente.h"
#include "DesktopX.h"
#include "Guardiano.h"
#include "OsservatoreX.h"
#include "PrompterCronometrato.h"
#include "RisposteProgramma.h"
#include "Sentinella.h"

#include "AnteprimaProva.h"
#include "FileColonneProva.h"
#include "ProfiliProva.h"

#include "core/Globali.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/LimiteAttesa.h"
#include "support/LimiteDomandeStampa.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

// On a desktop of the test's own, a printing system of the test's own with the printers "Ufficio",
// the default one, and "Secondo" stops answering while one of the program's printing dialogs is open:
// Qt's print dialog, opened from a report's preview, and the preview's printer set-up. Whatever the
// user does there, the program's window thread keeps answering, and the program says within its bound
// that the system does not answer, keeping the printer it had; the file output still prints.

namespace {

using namespace std::chrono_literals;

const QString Ufficio = QStringLiteral("Ufficio");
const QString Secondo = QStringLiteral("Secondo");
const QString NonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
const QString NomeLavoro = QStringLiteral("Colonne del sistema - Prova");

// A window thread that answers nothing this long is held: the program waits for the printing system
// only within its bound of 3 s, away from the window thread.
constexpr std::chrono::milliseconds Risposta = 6s;
// A window thread that answers nothing this long is held by the printing library, which waits a minute
// and more on a system that does not answer: the test lets the system go on, so that the program
// comes back and the test fails rather than waits.
constexpr std::chrono::milliseconds Trattenuto = 15s;

// What comes over the dialog the user works in, from the moment the object is made: each message
// is read and answered with OK; any other window is noted and cancelled, but for the progress of the
// work the user started.
class SopraIlDialogo
{
public:
    explicit SopraIlDialogo(const QWidget &dialogo) : m_dialogo(dialogo)
    {
        QObject::connect(&m_controllo, &QTimer::timeout, [this] { controlla(); });
        m_controllo.start(10);
    }

    QStringList messaggi;
    QStringList altreFinestre;

private:
    void controlla()
    {
        QWidget *davanti = QApplication::activeModalWidget();
        if (!davanti || davanti == &m_dialogo || !davanti->isVisible())
            return;
        if (auto *messaggio = qobject_cast<QMessageBox *>(davanti)) {
            messaggi.append(messaggio->text());
            premi(*messaggio, QStringLiteral("OK"));
        } else if (auto *finestra = qobject_cast<QDialog *>(davanti);
                   finestra && !qobject_cast<QProgressDialog *>(finestra)) {
            altreFinestre.append(QLatin1String(finestra->metaObject()->className()));
            finestra->reject();
        }
    }

    const QWidget &m_dialogo;
    QTimer m_controllo;
};

// A columns listing of several pages in a preview of profile 3, whose printer is "Ufficio".
struct Listino
{
    QTemporaryDir cartella;
    QString colonne = cartella.filePath(QStringLiteral("Sistema di prova.Cvc"));
    CasaProvvisoria casa;
    PrompterCronometrato prompter;

    Listino()
    {
        QList<QList<int>> c;
        for (int k = 1; k <= 15 * 12; ++k)
            c.append(colonnaProva(k));
        scriviFileColonne(colonne, c, 0);
        profiloPredefinito(3);
        gImpostazioniVP[3].Device = Ufficio;
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        Prompter::set(&prompter);
    }
    ~Listino() { Prompter::set(nullptr); }
    Listino(const Listino &) = delete;
    Listino &operator=(const Listino &) = delete;
};

// The printer chosen in a list with the keyboard, one entry up or down.
void scegliStampante(QComboBox *elenco, const QString &nome)
{
    ASSERT_NE(elenco, nullptr);
    const int riga = elenco->findText(nome);
    ASSERT_EQ(std::abs(riga - elenco->currentIndex()), 1)
        << "the test chooses a printer next to the shown one";
    tasto(elenco, riga < elenco->currentIndex() ? Qt::Key_Up : Qt::Key_Down);
}

// The preview's window, or a dialog of it, on the screen and active, as the user has it before acting
// on it: where the window system left no window active as the one over it closed, it is made so, as a
// click on its title bar would, and the test waits for the window system to make it.
bool attiva(QWidget &finestra)
{
    if (QApplication::activeWindow() != &finestra)
        finestra.activateWindow();
    return QTest::qWaitForWindowActive(&finestra, int(LimiteAttesa.count()));
}

QString ms(std::chrono::milliseconds t)
{
    return QString::number(t.count()) + QStringLiteral(" ms");
}

// Opens a dialog with `apri` and takes the steps on it once it is on the screen and active. A dialog
// the steps leave open (a step that failed) is closed, rather than hold the test.
void nelDialogo(const std::function<void()> &apri, const std::function<void(QWidget &)> &passi)
{
    SulProssimoDialogo dialogo([&passi](QWidget *w) {
        if (attiva(*w))
            passi(*w);
        else
            ADD_FAILURE() << "the dialog did not become the active window";
        if (w->isVisible()) {
            ADD_FAILURE() << "the dialog stayed open";
            static_cast<QDialog *>(w)->reject();
        }
    });
    apri();
}

// Lets the window thread's event loop run until it has answered afresh, so that what is measured next
// is the next action's alone; then starts the measure.
void nuovaMisura(RisposteProgramma &programma)
{
    programma.azzera();
    EXPECT_TRUE(QTest::qWaitFor([&programma] { return programma.risposte() > 0; }, int(LimiteAttesa.count())))
        << "the window thread does not answer";
    programma.azzera();
}

class DialoghiStampaX : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopXMancante().isEmpty())
            SALTA_SENZA_PARTE("desktop of the test's own") << qPrintable(desktopXMancante());
    }

    // Runs a user's action with the printing system stopped, and checks that the window thread kept
    // answering and that the program told at its bound that the system does not answer, opening
    // nothing.
    static void conSistemaFermo(SistemaStampaProva &cups, RisposteProgramma &programma,
                                PrompterCronometrato &prompter, const QWidget &dialogo,
                                const std::function<void()> &azione)
    {
        nuovaMisura(programma);
        ASSERT_TRUE(cups.blocca());
        SopraIlDialogo sopra(dialogo);
        prompter.azzera();
        azione();
        const std::chrono::milliseconds attesa = programma.attesaMassima();
        ASSERT_TRUE(cups.ripartiDaBlocco());
        EXPECT_LT(attesa, Risposta) << "the window thread answered nothing for " << qPrintable(ms(attesa));
        EXPECT_EQ(sopra.messaggi, QStringList{NonRisponde});
        EXPECT_TRUE(alLimiteDelSistemaStampa(prompter.primoDetto(Trattenuto)));
        EXPECT_EQ(sopra.altreFinestre, QStringList());
    }
};

} // namespace

// In Qt's print dialog, another printer chosen and Proprietà pressed while the system does not
// answer are told within the bound, the dialog keeping its printer; the file output then prints
// the report all the same. Once the system answers again, the printer chosen there and its
// properties are Qt's own, and the report goes to that printer.
TEST_F(DialoghiStampaX, ThePrintDialogTellsASystemThatDoesNotAnswerAndStaysUsable)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ASSERT_TRUE(cups.aggiungiCoda(Secondo));
    Listino listino;
    const QString pdf = listino.cartella.filePath(QStringLiteral("Listino.pdf"));
    frmAnteprima f;
    int pagine = 0;
    QStringList altreFinestre;
    mentreMostrata(f, [&] {
        ASSERT_TRUE(attiva(f));
        pagine = f.dati().vp.PageCount();
        RisposteProgramma programma(Trattenuto, [&cups] { cups.ripartiDaBlocco(); });
        const auto stampa = [&f] { tasto(&f, Qt::Key_P, Qt::ControlModifier); };
        nelDialogo(stampa, [&](QWidget &dialogo) {
            auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
            ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
            ASSERT_EQ(stampanti->currentText(), Ufficio);
            {
                SCOPED_TRACE("another printer chosen");
                conSistemaFermo(cups, programma, listino.prompter, dialogo,
                                [&] { scegliStampante(stampanti, Secondo); });
                EXPECT_EQ(stampanti->currentText(), Ufficio);
            }
            {
                SCOPED_TRACE("Proprietà");
                conSistemaFermo(cups, programma, listino.prompter, dialogo,
                                [&] { premi(dialogo, QStringLiteral("Proprietà")); });
            }
            nuovaMisura(programma);
            ASSERT_TRUE(cups.blocca());
            stampaSuPdf(dialogo, pdf);
        });
        EXPECT_LT(programma.attesaMassima(), Risposta)
            << "with the file output the window thread answered nothing for "
            << qPrintable(ms(programma.attesaMassima()));
        ASSERT_TRUE(cups.ripartiDaBlocco());

        ASSERT_TRUE(attiva(f));
        nelDialogo(stampa, [&](QWidget &dialogo) {
            auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
            ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
            SopraIlDialogo sopra(dialogo);
            scegliStampante(stampanti, Secondo);
            EXPECT_EQ(stampanti->currentText(), Secondo);
            premi(dialogo, QStringLiteral("Proprietà"));
            EXPECT_EQ(sopra.messaggi, QStringList());
            altreFinestre = sopra.altreFinestre;
            premi(dialogo, QStringLiteral("Stampa"));
        });
    });
    f.RunMeTabulato(listino.colonne, 3, QStringLiteral("Prova"));

    ASSERT_GT(pagine, 1);
    EXPECT_EQ(paginePdf(pdf), pagine);
    EXPECT_EQ(altreFinestre, QStringList{QStringLiteral("QPrintPropertiesDialog")});
    ASSERT_TRUE(cups.attendiStampati(Secondo));
    const auto lavori = cups.lavori(Secondo);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].titolo, NomeLavoro);
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}

// In the preview's printer set-up, another printer chosen while the system does not answer is told
// within the bound, the set-up keeping its printer; once the system answers, the choice is taken.
TEST_F(DialoghiStampaX, ThePrinterSetUpTellsASystemThatDoesNotAnswerAndKeepsItsPrinter)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ASSERT_TRUE(cups.aggiungiCoda(Secondo));
    Listino listino;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        ASSERT_TRUE(attiva(f));
        RisposteProgramma programma(Trattenuto, [&cups] { cups.ripartiDaBlocco(); });
        nelDialogo([&f] { clicAzione(f, f.azione(QStringLiteral("ImpostaST"))); },
                   [&](QWidget &dialogo) {
                       auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("cboStampante"));
                       ASSERT_NE(stampanti, nullptr) << "not the printer set-up";
                       ASSERT_EQ(stampanti->currentText(), Ufficio);
                       conSistemaFermo(cups, programma, listino.prompter, dialogo,
                                       [&] { scegliStampante(stampanti, Secondo); });
                       EXPECT_EQ(stampanti->currentText(), Ufficio);

                       SopraIlDialogo sopra(dialogo);
                       scegliStampante(stampanti, Secondo);
                       EXPECT_EQ(sopra.messaggi, QStringList());
                       EXPECT_EQ(stampanti->currentText(), Secondo);
                       premi(dialogo, QStringLiteral("OK"));
                   });
    });
    f.RunMeTabulato(listino.colonne, 3, QStringLiteral("Prova"));
    EXPECT_EQ(f.dati().vp.Device(), Secondo);
}

// A print server that answers every question at once but takes long over each printer's description,
// which Qt reads as it takes a printer: Ctrl+P, Imposta stampante and another printer chosen in a print
// dialog already open come back within the bound, the window thread answering meanwhile, and say that
// the system does not answer; Ctrl+P offers the PDF file, Imposta stampante opens on the profile's
// printer with the line that says why, the print dialog keeps its printer.
TEST_F(DialoghiStampaX, AServerThatHoldsThePrintersDescriptionsLeavesTheWindowThreadAnswering)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
    ASSERT_TRUE(cups.aggiungiCoda(Secondo));
    SistemaStampaSpezzato lento(cups.indirizzo(), 20s, SistemaStampaSpezzato::Pausa::SulleDescrizioni);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    // While the descriptions are held the program's own bound holds; else the test's own system may
    // answer late on a loaded machine.
    std::optional<LimiteDomandeStampa> limiteDomande;
    const auto trattieni = [&](bool si) {
        lento.trattieni(si);
        if (si)
            limiteDomande.emplace(VPInterrogazioneStampa::Limite);
        else
            limiteDomande.reset();
    };
    trattieni(false);
    // The system answered before the preview opened, as at the program's start.
    ASSERT_TRUE(VPInterrogazioneStampa::interroga());
    Listino listino;
    frmAnteprima f;
    mentreMostrata(f, [&] {
        ASSERT_TRUE(attiva(f));
        RisposteProgramma programma(Trattenuto, [] {});
        {
            SCOPED_TRACE("Ctrl+P");
            nuovaMisura(programma);
            trattieni(true);
            SopraIlDialogo sopra(f);
            listino.prompter.azzera();
            tasto(&f, Qt::Key_P, Qt::ControlModifier);
            EXPECT_LT(programma.attesaMassima(), Risposta)
                << "the window thread answered nothing for " << qPrintable(ms(programma.attesaMassima()));
            EXPECT_EQ(sopra.messaggi, QStringList{QStringLiteral(
                                          "Il sistema di stampa non risponde: la stampa va su file PDF.")});
            EXPECT_TRUE(alLimiteDelSistemaStampa(listino.prompter.primoDetto(Trattenuto)));
            EXPECT_EQ(sopra.altreFinestre, QStringList{QStringLiteral("QFileDialog")});
        }
        {
            SCOPED_TRACE("Imposta stampante");
            nuovaMisura(programma);
            QStringList mostrata;
            ASSERT_TRUE(attiva(f));
            nelDialogo(
                [&f] { clicAzione(f, f.azione(QStringLiteral("ImpostaST"))); },
                [&](QWidget &dialogo) {
                    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("cboStampante"));
                    auto *riga = dialogo.findChild<QLabel *>(QStringLiteral("lblStampante"));
                    ASSERT_TRUE(stampanti && riga) << "not the printer set-up";
                    mostrata = {stampanti->currentText(), riga->isVisible() ? riga->text() : QString()};
                    premi(dialogo, QStringLiteral("Annulla"));
                });
            EXPECT_LT(programma.attesaMassima(), Risposta)
                << "the window thread answered nothing for " << qPrintable(ms(programma.attesaMassima()));
            EXPECT_EQ(mostrata, (QStringList{Ufficio, NonRisponde}));
        }
        trattieni(false);
        ASSERT_TRUE(attiva(f));
        nelDialogo([&f] { tasto(&f, Qt::Key_P, Qt::ControlModifier); },
                   [&](QWidget &dialogo) {
                       SCOPED_TRACE("another printer chosen");
                       auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
                       ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
                       ASSERT_EQ(stampanti->currentText(), Ufficio);
                       nuovaMisura(programma);
                       trattieni(true);
                       SopraIlDialogo sopra(dialogo);
                       listino.prompter.azzera();
                       scegliStampante(stampanti, Secondo);
                       EXPECT_LT(programma.attesaMassima(), Risposta)
                           << "the window thread answered nothing for "
                           << qPrintable(ms(programma.attesaMassima()));
                       EXPECT_EQ(stampanti->currentText(), Ufficio);
                       EXPECT_EQ(sopra.messaggi, QStringList{NonRisponde});
                       EXPECT_TRUE(alLimiteDelSistemaStampa(listino.prompter.primoDetto(Trattenuto)));
                       EXPECT_EQ(sopra.altreFinestre, QStringList());
                       premi(dialogo, QStringLiteral("Annulla"));
                   });
    });
    f.RunMeTabulato(listino.colonne, 3, QStringLiteral("Prova"));
    trattieni(false);
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}

// Annulla in the print's progress window, clicked, or pressed as Esc or Enter, with the desktop's own mouse
// and keyboard, while the report's document goes to a print server through a link of 10 kB/s: the print
// stops within the bound, its job is cancelled by its number, nothing prints and nothing is told.
TEST_F(DialoghiStampaX, AnnullaStopsAPrintWhoseDocumentGoesThroughASlowLink)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    OsservatoreX osservatore;
    ASSERT_TRUE(osservatore.connesso());
    // Each a click, or a key: Esc, or Enter on Annulla, the window's one button.
    const std::pair<const char *, uint32_t> modi[] = {
        {"a click on Annulla", 0}, {"Esc", 0xff1b}, {"Enter", 0xff0d}};
    for (const auto &[modo, simboloTasto] : modi) {
        SCOPED_TRACE(modo);
        const uint32_t simbolo = simboloTasto;
        AVVIA_SISTEMA_STAMPA(cups);
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        SistemaStampaSpezzato lento(cups.indirizzo(), 10'000);
        ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
        ASSERT_TRUE(cups.attendiRisposta());
        Listino listino;
        frmAnteprima f;
        QElapsedTimer dallAnnulla;
        std::optional<std::thread> mano;
        QStringList messaggi;
        qint64 finita = 0;
        QTimer vista;
        // As the document goes (the job made, the progress window up), the user stops the print.
        QObject::connect(&vista, &QTimer::timeout, [&] {
            auto *avanzamento = f.findChild<QProgressDialog *>(QStringLiteral("frmAvanzamentoStampa"));
            if (dallAnnulla.isValid() || !avanzamento || !avanzamento->isVisible() ||
                cups.lavori(Ufficio).isEmpty())
                return;
            auto *annulla = avanzamento->findChild<QPushButton *>();
            ASSERT_NE(annulla, nullptr);
            // The user has the progress window in front, as it comes, where the window manager put it.
            ASSERT_TRUE(attiva(*avanzamento));
            ASSERT_TRUE(attendiAssestamento([avanzamento] { return corniceX(*avanzamento).has_value(); },
                                            LimiteAttesa));
            const QPoint punto = annulla->mapToGlobal(annulla->rect().center()) * annulla->devicePixelRatio();
            // The user's hand acts while the program waits for the printing system, as it does
            // whenever the user acts: not from within the program's own turn.
            mano.emplace([&osservatore, simbolo, punto] {
                if (simbolo != 0) {
                    EXPECT_TRUE(osservatore.tasto(simbolo));
                    return;
                }
                osservatore.puntaA(punto);
                osservatore.premi();
                osservatore.rilascia();
            });
            dallAnnulla.start();
        });
        mentreMostrata(f, [&] {
            ASSERT_TRUE(attiva(f));
            // What the print tells, once the print dialog has gone.
            std::optional<SopraIlDialogo> sopra;
            nelDialogo([&f] { tasto(&f, Qt::Key_P, Qt::ControlModifier); },
                       [&](QWidget &dialogo) {
                           vista.start(50);
                           premi(dialogo, QStringLiteral("Stampa"));
                           sopra.emplace(f);
                       });
            finita = dallAnnulla.isValid() ? dallAnnulla.elapsed() : -1;
            vista.stop();
            if (sopra)
                messaggi = sopra->messaggi;
        });
        f.RunMeTabulato(listino.colonne, 3, QStringLiteral("Prova"));
        if (mano)
            mano->join();
        ASSERT_TRUE(dallAnnulla.isValid()) << "the document had gone before the user could stop it; told: "
                                           << messaggi.join(u'|').toStdString();
        EXPECT_LT(finita, VPInterrogazioneStampa::Limite.count() + 1000)
            << "the print went on past the bound";
        EXPECT_EQ(messaggi, QStringList());
        ASSERT_TRUE(cups.attendiStampati(Ufficio));
        const auto lavori = cups.lavori(Ufficio);
        ASSERT_EQ(lavori.size(), 1);
        EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Annullato);
        EXPECT_FALSE(QFile::exists(cups.documento(Ufficio)));
    }
}

int main(int argc, char **argv)
{
    return eseguiTestSuDesktopX(argc, argv, {});
}
