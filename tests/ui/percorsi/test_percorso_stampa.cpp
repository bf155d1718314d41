#include "Percorso.h"
#include "PrompterCronometrato.h"

#include "print/document/VPInterrogazioneStampa.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/LimiteDomandeStampa.h"
#include "support/LimiteSistemaStampa.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// When each window the program opens is first shown, timed from azzera(): the program shows a dialog
// as soon as it has made it and filled it, the line that says why among the rest, while a loaded
// machine may take much longer to map and paint it.
class FinestreCronometrate final : public QObject
{
public:
    FinestreCronometrate() { QApplication::instance()->installEventFilter(this); }
    ~FinestreCronometrate() override { QApplication::instance()->removeEventFilter(this); }
    FinestreCronometrate(const FinestreCronometrate &) = delete;
    FinestreCronometrate &operator=(const FinestreCronometrate &) = delete;

    // Starts the time again and forgets the windows shown.
    void azzera()
    {
        m_mostrate.clear();
        m_tempo.start();
    }
    // Starts the time again at the click on comando, in its menu or on its button, as the command
    // runs: however long a loaded machine took to bring it under the pointer is no part of it.
    void azzeraAl(const QAction &comando) { m_comando = &comando; }
    // When finestra was first shown since azzera(), in ms; oltre where it was not.
    qint64 mostrata(const QWidget &finestra, std::chrono::milliseconds oltre) const
    {
        return m_mostrate.value(&finestra, oltre.count());
    }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease && m_comando &&
            m_comando->associatedObjects().contains(oggetto)) {
            m_comando = nullptr;
            azzera();
        }
        if (evento->type() == QEvent::Show && m_tempo.isValid() && oggetto->isWidgetType() &&
            static_cast<QWidget *>(oggetto)->isWindow() && !m_mostrate.contains(oggetto))
            m_mostrate.insert(oggetto, m_tempo.elapsed());
        return false;
    }

private:
    QElapsedTimer m_tempo;
    QHash<const QObject *, qint64> m_mostrate;
    const QAction *m_comando = nullptr;
};

const QString Ufficio = QStringLiteral("Ufficio");
const QString Segreteria = QStringLiteral("Segreteria");

// The journeys on a machine with printers: a printing system of the test's own, started before
// the program, whose queue "Ufficio" is the default printer, and "Segreteria" another one. The
// user's home, where a print to a file is proposed, is the test's own too.
class PercorsoStampa : public Percorso
{
protected:
    void SetUp() override
    {
        if (!cups.avviato())
            SALTA_SENZA_PARTE("printing system of the test's own (cupsd)") << cups.motivo().toStdString();
        ASSERT_TRUE(cups.aggiungiCoda(Ufficio, true));
        ASSERT_TRUE(cups.aggiungiCoda(Segreteria));
        ASSERT_TRUE(m_casa.isValid());
        qputenv("HOME", QFile::encodeName(m_casa.path()));
        Percorso::SetUp();
    }

    void TearDown() override
    {
        Percorso::TearDown();
        qputenv("HOME", m_casaVera);
    }

    // Stampa > Prospetto sistema, then Stampa in the preview: the print dialog, as it opened, is
    // confirmed with Enter; suDialogo reads what it shows first. The preview is closed after.
    void stampaProspetto(const std::function<void(QWidget &)> &suDialogo)
    {
        guardiano.atteso("frmAnteprima", [this, suDialogo](QWidget &anteprima) {
            auto &vista = static_cast<frmAnteprima &>(anteprima);
            titolo = vista.windowTitle();
            guardiano.atteso("QPrintDialog", [suDialogo](QWidget &dialogo) {
                expectTestiQt(dialogo, {QStringLiteral("Stampa"), QStringLiteral("Annulla")});
                suDialogo(dialogo);
                tastoNelFuoco(Qt::Key_Return);
            });
            clicAzione(vista, vista.azione(QStringLiteral("Stampa")));
            clicAzione(vista, vista.azione(QStringLiteral("Chiudi")));
        });
        menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
        guardiano.attendi();
    }

    static QString stampanteMostrata(QWidget &dialogo)
    {
        auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
        return stampanti ? stampanti->currentText() : QString();
    }

    SistemaStampaProva cups;
    QString titolo; // the preview's caption
    // Installed by the tests that time what the program tells; it outlives the journey's end.
    PrompterCronometrato prompter;

private:
    QTemporaryDir m_casa;
    QByteArray m_casaVera = qgetenv("HOME");
};

} // namespace

// A first start on a machine with a printer: the system report goes to it, as one A4 page in a
// job named after the report and its system. The queue then refuses jobs: the preview tells so,
// with the reason, and no job is left. The default printer removed, the next start puts the report
// on the PDF output, which the print dialog opens on with the file the program proposes, though a
// printer is left: Qt's own dialog would open on that one.
TEST_F(PercorsoStampa, TheReportGoesToThePrinterARefusalIsToldAndARemovedPrinterFallsBackToPdf)
{
    nuovoSistema(QStringLiteral("Stampa1"));
    digitaPronostico(10);

    QString mostrata;
    stampaProspetto([&](QWidget &d) { mostrata = stampanteMostrata(d); });
    EXPECT_EQ(mostrata, Ufficio);
    EXPECT_EQ(titolo, QStringLiteral("Stampa1 (Anteprima)  - Ombracolino Corvalindo"));
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].titolo, QStringLiteral("Prospetto sistema - Stampa1"));
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    const QString carta = cups.documento(Ufficio);
    EXPECT_EQ(paginePdf(carta), 1);
    EXPECT_TRUE(formatoPdf(carta).endsWith(QStringLiteral("(A4)"))) << qPrintable(formatoPdf(carta));
    EXPECT_TRUE(testoPdf(carta).contains(QStringLiteral("Prospetto sistema: Stampa1")))
        << qPrintable(testoPdf(carta));

    ASSERT_TRUE(cups.rifiuta(Ufficio));
    QString messaggio;
    stampaProspetto([&](QWidget &d) {
        mostrata = stampanteMostrata(d);
        guardiano.atteso("QMessageBox", [&](QWidget &m) {
            messaggio = static_cast<QMessageBox &>(m).text();
            EXPECT_EQ(m.windowTitle(), QStringLiteral("Errore!"));
            premi(m, QStringLiteral("OK"));
        });
    });
    EXPECT_EQ(mostrata, Ufficio);
    EXPECT_EQ(messaggio, QStringLiteral("Impossibile stampare il documento sulla stampante scelta.\r\n\r\n"
                                        "La stampante <Ufficio> non accetta stampe."));
    EXPECT_EQ(cups.lavori(Ufficio).size(), 1);

    ASSERT_TRUE(cups.rimuovi(Ufficio));
    guardiano.attesoTitolo(QStringLiteral("Ombracolino Corvalindo"),
                           [](QWidget &m) { premi(m, QStringLiteral("No")); });
    ASSERT_NO_FATAL_FAILURE(riavvia());
    nuovoSistema(QStringLiteral("Stampa2"));
    digitaPronostico(10);
    QString file;
    stampaProspetto([&](QWidget &d) {
        mostrata = stampanteMostrata(d);
        file = testoLetto(d.findChild<QLineEdit *>(QStringLiteral("filename")));
    });
    EXPECT_EQ(mostrata, QStringLiteral("Stampa su file (PDF)"));
    EXPECT_EQ(file,
              QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("Prospetto sistema - Stampa2.pdf")));
    EXPECT_EQ(paginePdf(file), 1);
    EXPECT_TRUE(cups.lavori(Segreteria).isEmpty());
}

// A Prospetto set in the preview's printer set-up to a printer whose driver cannot print near the
// paper's edges, as nearly every real printer's, and to "Orizzontale", goes first to a PDF file,
// then to that printer: the printer gets a landscape A4 page with every word where the PDF file
// has it.
TEST_F(PercorsoStampa, ALandscapeReportReachesAPrinterWithMarginsAsThePdfShowsIt)
{
    const QString margini = QStringLiteral("Margini");
    ASSERT_TRUE(cups.aggiungiCodaConMargini(margini));
    nuovoSistema(QStringLiteral("Largo"));
    digitaPronostico(10);
    const QString pdf = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("Largo.pdf"));
    QString mostrata;
    guardiano.atteso("frmAnteprima", [&](QWidget &anteprima) {
        auto &vista = static_cast<frmAnteprima &>(anteprima);
        guardiano.atteso("frmImpostaStampante", [&](QWidget &d) {
            // The printers come in the order of their names, "Margini" first.
            auto *stampanti = d.findChild<QComboBox *>(QStringLiteral("cboStampante"));
            tasto(stampanti, Qt::Key_Home);
            EXPECT_EQ(stampanti->currentText(), margini);
            tasto(d.findChild<QComboBox *>(QStringLiteral("cboOrientamento")), Qt::Key_End);
            premi(d, QStringLiteral("OK"));
        });
        clicAzione(vista, vista.azione(QStringLiteral("ImpostaST")));
        guardiano.atteso("QPrintDialog", [&](QWidget &d) { stampaSuPdf(d, pdf); });
        clicAzione(vista, vista.azione(QStringLiteral("Stampa")));
        guardiano.atteso("QPrintDialog", [&](QWidget &d) {
            mostrata = stampanteMostrata(d);
            tastoNelFuoco(Qt::Key_Return);
        });
        clicAzione(vista, vista.azione(QStringLiteral("Stampa")));
        clicAzione(vista, vista.azione(QStringLiteral("Chiudi")));
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
    guardiano.attendi();
    EXPECT_EQ(mostrata, margini);
    ASSERT_TRUE(cups.attendiStampati(margini));
    const QString carta = cups.documento(margini);
    const QList<PaginaPdf> pagine = disposizionePdf(carta);
    ASSERT_EQ(pagine.size(), 1);
    EXPECT_NEAR(pagine[0].formato.width(), 842, 0.5);
    EXPECT_NEAR(pagine[0].formato.height(), 595, 0.5);
    const QString testo = testoPdf(carta);
    for (const char *atteso : {"Prospetto sistema: Largo", "Pagina 1 di 1"})
        EXPECT_TRUE(testo.contains(QLatin1String(atteso))) << atteso << "\n" << qPrintable(testo);
    expectDispostoComeIlPdf(carta, pdf);
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}

// The printing system hangs while the program runs, taking connections and answering nothing, as a
// stuck scheduler does. In the report's preview Ctrl+P tells within the bound that the report goes
// to a PDF file instead, then the file dialog asks where, and the whole report is written there;
// Imposta stampante opens within the bound on the profile's printer with the line that says why, the
// preview staying usable.
// Strumenti > Configurazione opens within it, keeping the profile's printer and saying that the
// system does not answer. Once the system runs again, the report goes to its printer in the same run.
TEST_F(PercorsoStampa, AHungPrintingSystemIsToldAndTheReportPrintsOnceItAnswers)
{
    using namespace std::chrono_literals;
    const QString nonRisponde = QStringLiteral("Il sistema di stampa non risponde.");
    nuovoSistema(QStringLiteral("Sospeso"));
    digitaPronostico(10);
    ASSERT_TRUE(cups.blocca());

    const QString pdf = QDir(qEnvironmentVariable("HOME")).filePath(QStringLiteral("Sospeso.pdf"));
    // Each wait is timed from the user's action to the moment the program tells, which follows its
    // bound at once: the message as the program comes to tell it, a dialog as it shows, made and
    // filled with its line. A loaded machine's slowness to paint either is no part of it.
    Prompter::set(&prompter);
    FinestreCronometrate finestre;
    QStringList messaggi, titoli, impostata;
    qint64 impostazioneMostrata = 0;
    auto leggiMessaggio = [&](QWidget &m) {
        messaggi.append(static_cast<QMessageBox &>(m).text());
        titoli.append(m.windowTitle());
        premi(m, QStringLiteral("OK"));
    };
    guardiano.atteso("frmAnteprima", [&](QWidget &anteprima) {
        auto &vista = static_cast<frmAnteprima &>(anteprima);
        guardiano.atteso("QMessageBox", leggiMessaggio);
        guardiano.atteso("QFileDialog", [&](QWidget &file) { scegliFile(file, pdf); });
        prompter.azzera();
        tasto(&vista, Qt::Key_P, Qt::ControlModifier);
        guardiano.atteso("frmImpostaStampante", [&](QWidget &impostazione) {
            impostazioneMostrata = finestre.mostrata(impostazione, 15s);
            auto *elenco = impostazione.findChild<QComboBox *>(QStringLiteral("cboStampante"));
            auto *avviso = impostazione.findChild<QLabel *>(QStringLiteral("lblStampante"));
            impostata = {elenco ? elenco->currentText() : QString(),
                         avviso && avviso->isVisible() ? avviso->text() : QString()};
            premi(impostazione, QStringLiteral("Annulla"));
        });
        finestre.azzeraAl(*vista.azione(QStringLiteral("ImpostaST")));
        clicAzione(vista, vista.azione(QStringLiteral("ImpostaST")));
        clicAzione(vista, vista.azione(QStringLiteral("Chiudi")));
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
    guardiano.attendi();
    EXPECT_EQ(messaggi,
              QStringList{QStringLiteral("Il sistema di stampa non risponde: la stampa va su file PDF.")});
    EXPECT_EQ(titoli, QStringList{QStringLiteral("Attenzione!")});
    EXPECT_TRUE(alLimiteDelSistemaStampa(prompter.primoDetto(15s))) << "the message";
    EXPECT_EQ(impostata, (QStringList{Ufficio, nonRisponde}));
    EXPECT_TRUE(alLimiteDelSistemaStampa(impostazioneMostrata)) << "Imposta stampante";
    EXPECT_EQ(paginePdf(pdf), 1);
    EXPECT_TRUE(testoPdf(pdf).contains(QStringLiteral("Prospetto sistema: Sospeso")))
        << qPrintable(testoPdf(pdf));

    QString mostrata, riga;
    qint64 opzioniMostrate = 0;
    guardiano.atteso("frmOptions", [&](QWidget &d) {
        opzioniMostrate = finestre.mostrata(d, 15s);
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Prospetto"));
        auto *elenco = d.findChild<QComboBox *>(QStringLiteral("cboStampante0"));
        auto *avviso = d.findChild<QLabel *>(QStringLiteral("lblStampante0"));
        mostrata = elenco ? elenco->currentText() : QString();
        riga = avviso && avviso->isVisible() ? avviso->text() : QString();
        premi(d, QStringLiteral("Annulla"));
    });
    auto *configurazione = finestra().findChild<QAction *>(QStringLiteral("mnuStrumentiConfigurazione"));
    ASSERT_NE(configurazione, nullptr);
    finestre.azzeraAl(*configurazione);
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_TRUE(alLimiteDelSistemaStampa(opzioniMostrate)) << "Configurazione";
    EXPECT_EQ(mostrata, Ufficio);
    EXPECT_EQ(riga, nonRisponde);

    ASSERT_TRUE(cups.ripartiDaBlocco());
    stampaProspetto([&](QWidget &d) { mostrata = stampanteMostrata(d); });
    EXPECT_EQ(mostrata, Ufficio);
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    const auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].titolo, QStringLiteral("Prospetto sistema - Sospeso"));
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
}

// A print server reached through a link of 10 kB/s, which answers every request at once: the system's
// Prospetto, one page of some 180 kB, goes to it from the main window as ever, with its progress window
// while the link carries it, and prints whole; nothing is told. The link then falls silent as the next
// Prospetto goes: once the program's bound has passed with nothing heard, the user reads that the system
// does not answer, naming the printer and the job, which the program cancels once the link is back.
TEST_F(PercorsoStampa, AReportGoesWholeThroughASlowLinkAndASilentLinkIsTold)
{
    SistemaStampaSpezzato lento(cups.indirizzo(), 10'000);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    ASSERT_TRUE(cups.attendiRisposta());
    // The program's own bound, which a system that is only slow never meets.
    const LimiteDomandeStampa limite(VPInterrogazioneStampa::Limite);
    nuovoSistema(QStringLiteral("Lontano"));
    digitaPronostico(10);
    guardiano.passante("QProgressDialog");
    stampaProspetto([](QWidget &) {});
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    auto lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 1);
    EXPECT_EQ(lavori[0].titolo, QStringLiteral("Prospetto sistema - Lontano"));
    EXPECT_EQ(lavori[0].stato, SistemaStampaProva::Completato);
    EXPECT_EQ(paginePdf(cups.documento(Ufficio)), 1);
    EXPECT_TRUE(testoPdf(cups.documento(Ufficio)).contains(QStringLiteral("Prospetto sistema: Lontano")));

    // The link falls silent once the second job is made.
    QTimer silenzio;
    QObject::connect(&silenzio, &QTimer::timeout, [&] {
        if (cups.lavori(Ufficio).size() < 2)
            return;
        lento.trattieni(true);
        silenzio.stop();
    });
    QString messaggio;
    stampaProspetto([&](QWidget &) {
        guardiano.atteso("QMessageBox", [&](QWidget &m) {
            messaggio = static_cast<QMessageBox &>(m).text();
            premi(m, QStringLiteral("OK"));
        });
        silenzio.start(20);
    });
    lento.trattieni(false);
    EXPECT_EQ(messaggio,
              QStringLiteral("Impossibile stampare il documento sulla stampante scelta.\r\n\r\n"
                             "Il sistema di stampa non risponde: la stampa per la stampante "
                             "<Ufficio> non è stata consegnata. Il lavoro 2 è rimasto nella coda "
                             "senza il documento intero: il programma lo annulla appena il sistema "
                             "torna a rispondere."));
    ASSERT_TRUE(cups.attendiStampati(Ufficio));
    lavori = cups.lavori(Ufficio);
    ASSERT_EQ(lavori.size(), 2);
    EXPECT_EQ(lavori[1].id, 2);
    EXPECT_EQ(lavori[1].stato, SistemaStampaProva::Annullato);
}

// A developed system's Prospetto + Colonne printed from its preview to the print dialog's PDF file,
// with the dialog's options picked as a user does: Ordine inverso and 2 copies under Copie, Scala di
// grigi under Opzioni. The file holds the report twice, each copy whole and last page first, in grey.
TEST_F(PercorsoStampa, ThePrintDialogsOptionsReachThePdfFile)
{
    nuovoSistema(QStringLiteral("Opzioni"));
    // 13 numbers: 286 columns, listed over several pages.
    digitaPronostico(13);
    sviluppa();
    const QString pdf = documenti().filePath(QStringLiteral("Opzioni.pdf"));
    int pagine = 0;
    guardiano.atteso("frmAnteprima", [&](QWidget &anteprima) {
        auto &vista = static_cast<frmAnteprima &>(anteprima);
        pagine = vista.dati().vp.PageCount();
        guardiano.atteso("QPrintDialog", [&](QWidget &d) {
            auto *stampanti = d.findChild<QComboBox *>(QStringLiteral("printers"));
            tasto(stampanti, Qt::Key_End);
            EXPECT_EQ(stampanti->currentText(), QStringLiteral("Stampa su file (PDF)"));
            scrivi(d.findChild<QLineEdit *>(QStringLiteral("filename")), pdf);
            premi(d, QStringLiteral("Opzioni >>"));
            auto *schede = d.findChild<QTabWidget *>(QStringLiteral("tabs"));
            scegliScheda(schede, QStringLiteral("Copie"));
            clic(pulsante(d, QStringLiteral("Ordine inverso")));
            scrivi(d.findChild<QSpinBox *>(QStringLiteral("copies")), QStringLiteral("2"));
            scegliScheda(schede, QStringLiteral("Opzioni"));
            clic(pulsante(d, QStringLiteral("Scala di grigi")));
            premi(d, QStringLiteral("Stampa"));
        });
        clicAzione(vista, vista.azione(QStringLiteral("Stampa")));
        clicAzione(vista, vista.azione(QStringLiteral("Chiudi")));
    });
    menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto + Colonne")});
    guardiano.attendi();
    ASSERT_GT(pagine, 1);
    QStringList lette;
    const QStringList fogli = testoPdf(pdf).split(QLatin1Char('\f'));
    for (qsizetype i = 0; i + 1 < fogli.size(); ++i) {
        const auto piede = QRegularExpression(QStringLiteral("Pagina \\d+ di \\d+")).match(fogli[i]);
        lette.append(piede.hasMatch() ? piede.captured() : QString());
    }
    QStringList attese;
    for (int copia = 0; copia < 2; ++copia)
        for (int n = pagine; n >= 1; --n)
            attese.append(QStringLiteral("Pagina %1 di %2").arg(n).arg(pagine));
    EXPECT_EQ(lette, attese);
    EXPECT_EQ(pixelColorati(paginePdfDisegnate(pdf)), 0);
    EXPECT_TRUE(cups.lavori(Ufficio).isEmpty());
}
