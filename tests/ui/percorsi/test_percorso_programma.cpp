#include "AzioniUtente.h"
#include "ColonneLette.h"
#include "Guardiano.h"
#include "PassiPercorso.h"
#include "ProgrammaInFiglio.h"
#include "Raggiungibile.h"
#include "SchermoX.h"

#include "core/ErroreNumerato.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "print/document/VPStampanti.h"
#include "support/AmbienteTest.h"
#include "support/ApritoreSigillato.h"
#include "support/FileSystemRistretto.h"
#include "support/SistemaStampaProva.h"
#include "support/SistemaStampaSpezzato.h"
#include "support/TestoPdf.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <new>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// The title of the program's own questions.
const QString TitoloProgramma = QStringLiteral("Ombracolino Corvalindo");

// What main() sets before the start-up: the program's names and icon, the Italian locale, and
// writes past the file-size limit failing instead of ending the program.
void expectImpostazioniDiMain(const frmMain &finestra)
{
    EXPECT_EQ(QCoreApplication::organizationName(), "Ombracolino");
    EXPECT_EQ(QCoreApplication::applicationName(), "Corvalindo2");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName())
        << "a display name, which the desktop would append to every window's title";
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
    const uint32_t dieci = recordDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const ColonneLette colonne = leggiColonne(finestra.sistema().NomeFileColonne());
    EXPECT_EQ(colonne.colonne, std::vector<uint32_t>{dieci});
    EXPECT_EQ(paginePdf(pdf), 2);
    expectMarcheSchedina(pdf, 1, dieci, colonne.coda());
    guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("No")); });
    esci(finestra, guardiano);
}

// The text of a label of the main window, once the user could see it.
QString etichettaLetta(frmMain &finestra, const char *nome)
{
    const auto *etichetta = finestra.findChild<QLabel *>(QLatin1String(nome));
    if (!etichetta) {
        ADD_FAILURE() << "no label " << nome;
        return {};
    }
    const QString motivo = ostacolo(*etichetta, etichetta->rect().center());
    EXPECT_EQ(motivo, QString()) << nome << " cannot be read";
    return motivo.isEmpty() ? etichetta->text() : QString();
}

// The files of a folder, hidden ones too (where a save leaves its copies).
QStringList fileDi(const QDir &cartella)
{
    return cartella.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                              QDir::Name);
}

// File > Salva con nome onto a path typed in Qt's own file dialog; over a file already there the
// program asks first, and "Sì" answers it. `errore` answers the message of a save that fails.
void salvaConNome(frmMain &finestra, Guardiano &guardiano, const QString &percorso, bool sovrascrive,
                  const Guardiano::Azione &errore = {})
{
    guardiano.atteso("QFileDialog", [percorso](QWidget &d) { scegliFile(d, percorso); });
    if (sovrascrive)
        guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("Sì")); });
    if (errore)
        guardiano.atteso("QMessageBox", errore);
    menu(finestra, {QStringLiteral("File"), QStringLiteral("Salva con nome...")});
    guardiano.attendi();
}

// The title and text of a message, then OK.
Guardiano::Azione leggiMessaggio(QString &letto)
{
    return [&letto](QWidget &m) {
        letto = m.windowTitle() + QLatin1Char('|') + static_cast<QMessageBox &>(m).text();
        premi(m, QStringLiteral("OK"));
    };
}

// The process's limit on the size of the files it writes, in force until the object goes.
class LimiteFile
{
public:
    explicit LimiteFile(qint64 byte)
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &m_prima), 0);
        const rlimit limite{rlim_t(byte), m_prima.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    }
    ~LimiteFile() { ::setrlimit(RLIMIT_FSIZE, &m_prima); }
    LimiteFile(const LimiteFile &) = delete;
    LimiteFile &operator=(const LimiteFile &) = delete;

private:
    rlimit m_prima{};
};

// Whether the condition holds within the time, asked every 10 ms: this process has no event loop.
bool entro(std::chrono::milliseconds tempo, const std::function<bool()> &condizione)
{
    const auto scadenza = std::chrono::steady_clock::now() + tempo;
    while (!condizione()) {
        if (std::chrono::steady_clock::now() >= scadenza)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// Whether a process has ended: gone, or a dead one nobody has reaped yet.
bool processoFinito(pid_t pid)
{
    QFile stato(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stato.open(QIODevice::ReadOnly))
        return true;
    // "pid (name) state ...": the name may hold spaces and brackets, the state follows the last one.
    const QByteArray riga = stato.readAll();
    const qsizetype fine = riga.lastIndexOf(')');
    return fine < 0 || riga.mid(fine + 2, 1) == "Z" || riga.mid(fine + 2, 1) == "X";
}

// The process numbers a journey's child wrote down, one a line.
QList<pid_t> processiAnnotati(const QString &percorso)
{
    QList<pid_t> pid;
    QFile file(percorso);
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray &riga : file.readAll().split('\n'))
            if (!riga.isEmpty())
                pid << pid_t(riga.toInt());
    return pid;
}

// Steps that get the program stuck on the question it asks when leaving an unsaved system,
// which nobody answers, after writing down the child's number and, when it starts one, that of a
// process of its own.
void bloccatoSuUnaDomanda(frmMain &finestra, Guardiano &guardiano, const QString &annotati, bool avvia)
{
    nuovoSistema(finestra, guardiano, QStringLiteral("Sospeso"));
    QByteArray numeri = QByteArray::number(::getpid()) + '\n';
    if (avvia) {
        const pid_t avviato = ::fork();
        if (avviato == 0)
            for (;;)
                ::pause();
        numeri += QByteArray::number(avviato) + '\n';
    }
    // Written whole at once: the test reads it while the child runs.
    QFile file(annotati + QStringLiteral(".nuovo"));
    if (file.open(QIODevice::WriteOnly))
        file.write(numeri);
    file.close();
    QFile::rename(file.fileName(), annotati);
    guardiano.attesoTitolo(TitoloProgramma, [](QWidget &) {});
    menu(finestra, {QStringLiteral("File"), QStringLiteral("Esci")});
    guardiano.attendi();
}

// The files of that name anywhere under a folder.
QStringList fileChiamati(const QDir &cartella, const QString &nome)
{
    QStringList trovati;
    QDirIterator voci(cartella.path(), {nome}, QDir::Files, QDirIterator::Subdirectories);
    while (voci.hasNext())
        trovati << voci.next();
    return trovati;
}

// In the draw editor of Gestione archivio, the draw of the numbers 1 to 11, confirmed with OK.
void nuovaEstrazione(QWidget &editor)
{
    for (int i = 0; i < 11; ++i) {
        auto *casella = editor.findChild<QLineEdit *>(QStringLiteral("txtEstrazione%1").arg(i));
        clic(casella);
        // Entering the box selects its text, so that typing replaces it.
        QApplication::processEvents();
        digita(casella, QString::number(i + 1));
    }
    premi(editor, QStringLiteral("OK"));
}

} // namespace

// The executable's own main(), started twice as a user starts the program: the first time the
// slips go to the PDF output chosen in the slip dialog; at the next start, with the settings the
// first one saved at exit, the dialog proposes the same output and nothing needs choosing.
TEST(PercorsoProgramma, SlipsToThePdfOutputAfterARestartWithNothingChosen)
{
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

// Gestione > Accorpamento colonne puts the merged columns in the place of the system's column file: a
// run killed after it leaves that file in the data folder, and the next start removes it, found through
// the record the killed run kept of its temporary files.
TEST(PercorsoProgramma, AfterAMergeAKilledRunsColumnFileGoesAtTheNextStart)
{
    const CartelleUtente utente;
    // The runs' private folders, with their records, in a temporary location of the test's own.
    QTemporaryDir temporanea;
    const QByteArray temporaneaPrima = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
    const QString annotato = utente.documenti().filePath(QStringLiteral("colonne del sistema"));
    EXPECT_TRUE(programmaInFiglio(
        [&annotato](frmMain &finestra, Guardiano &guardiano) {
            nuovoSistema(finestra, guardiano, QStringLiteral("Accorpato"));
            digitaPronostico(finestra, guardiano, 11);
            sviluppa(finestra, guardiano);
            const QString colonne = finestra.sistema().NomeFileColonne();
            guardiano.atteso("frmAccorpamentoLivello",
                             [](QWidget &livello) { premi(livello, QStringLiteral("OK")); });
            guardiano.atteso("frmAccorpamento", [](QWidget &accorpamento) {
                const auto concluso = [&accorpamento] {
                    const auto pulsanti = accorpamento.findChildren<QPushButton *>();
                    return std::any_of(pulsanti.cbegin(), pulsanti.cend(), [](const QPushButton *p) {
                        return p->isVisible() && p->text() == QLatin1String("Chiudi");
                    });
                };
                EXPECT_TRUE(QTest::qWaitFor(concluso, int(Guardiano::LimitePercorso.count())))
                    << "the merge never ended";
                premi(accorpamento, QStringLiteral("Chiudi"));
            });
            menu(finestra, {QStringLiteral("Gestione"), QStringLiteral("Accorpamento colonne")});
            guardiano.attendi();
            EXPECT_EQ(finestra.sistema().NomeFileColonne(), colonne);
            EXPECT_EQ(finestra.sistema().ProspettoColonneAccorpate(), 1) << "nothing was merged";
            QFile file(annotato);
            if (file.open(QIODevice::WriteOnly))
                file.write(QFile::encodeName(colonne));
            file.close();
            uccidiIlFiglio();
        },
        LimiteFiglio, UccisoConSIGKILL));
    QFile file(annotato);
    const QString colonne = file.open(QIODevice::ReadOnly) ? QFile::decodeName(file.readAll()) : QString();
    EXPECT_TRUE(colonne.startsWith(utente.dati().path() + u'/')) << colonne.toStdString();
    EXPECT_TRUE(QFileInfo::exists(colonne)) << "the kill left no column file";

    EXPECT_TRUE(programmaInFiglio([](frmMain &finestra, Guardiano &guardiano) { esci(finestra, guardiano); }))
        << "the start after the kill";
    EXPECT_FALSE(QFileInfo::exists(colonne)) << "the killed run's column file is left for good";
    if (temporaneaPrima.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporaneaPrima);
}

namespace {

// The files in these folders, and in the folders within, whose content is a PDF document.
QStringList documentiPdf(const QStringList &cartelle)
{
    QStringList trovati;
    for (const QString &cartella : cartelle) {
        QDirIterator file(cartella, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (file.hasNext()) {
            QFile letto(file.next());
            if (letto.open(QIODevice::ReadOnly) && letto.read(5) == "%PDF-")
                trovati.append(letto.fileName());
        }
    }
    return trovati;
}

} // namespace

// A report being handed to a printer, through a slow link, when the program is killed (SIGKILL, as a
// shutdown that has waited long enough): the report's document, drawn to a file before it goes, is one of
// the run's temporary files, left by the kill and removed by the next start, found through the record the
// killed run kept of them. No file of it stays, in the data folder nor in the system's temporary folder.
TEST(PercorsoProgramma, AKilledRunsPrintLeavesNoDocumentPastTheNextStart)
{
    const QString ufficio = QStringLiteral("Ufficio");
    AVVIA_SISTEMA_STAMPA(cups);
    ASSERT_TRUE(cups.aggiungiCoda(ufficio, true));
    SistemaStampaSpezzato lento(cups.indirizzo(), 10'000);
    ASSERT_TRUE(lento.inAscolto()) << lento.motivo().toStdString();
    ASSERT_TRUE(cups.attendiRisposta());
    const CartelleUtente utente;
    // The runs' private folders, with their records, in a temporary location of the test's own.
    QTemporaryDir temporanea;
    const QByteArray temporaneaPrima = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temporanea.path()));
    EXPECT_TRUE(programmaInFiglio(
        [&](frmMain &finestra, Guardiano &guardiano) {
            nuovoSistema(finestra, guardiano, QStringLiteral("Interrotto"));
            digitaPronostico(finestra, guardiano, 10);
            // Killed as the document goes: its job made.
            stampaProspetto(finestra, guardiano, [&] {
                if (!cups.lavori(ufficio).isEmpty())
                    uccidiIlFiglio();
                return false;
            });
            ADD_FAILURE() << "the print ended before the kill";
        },
        LimiteFiglio, UccisoConSIGKILL));
    const QStringList cartelle{utente.dati().path(), temporanea.path()};
    EXPECT_FALSE(documentiPdf(cartelle).isEmpty()) << "the kill left no document of the print";

    EXPECT_TRUE(programmaInFiglio([](frmMain &finestra, Guardiano &guardiano) { esci(finestra, guardiano); }))
        << "the start after the kill";
    EXPECT_EQ(documentiPdf(cartelle), QStringList());
    if (temporaneaPrima.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", temporaneaPrima);
}

// File > Salva con nome onto a system file on a disk that cannot be written: the program says
// why in Italian, the disk being read-only however the file's own permissions stand, the old file
// stays as it was, and the system keeps its name and folder and is still unsaved, so leaving asks
// to save it under its own name.
TEST(PercorsoProgramma, ASaveOntoAReadOnlyDiskSaysWhyAndKeepsTheOldFile)
{
    const Sentinella limite(Guardiano::LimitePercorso);
    const CartelleUtente utente;
    const QString vecchio = utente.documenti().filePath(QStringLiteral("Vecchio.Cvs"));
    const QByteArray contenuto("il sistema di prima");
    const pid_t test = ::getpid();
    QString messaggio;
    const EsitoFiglio esito = inFileSystemRistretto(
        utente.documenti().path(), Ristrettezza::SolaLettura, 0,
        [&] {
            QFile file(vecchio);
            if (file.open(QIODevice::WriteOnly))
                file.write(contenuto);
        },
        [&] {
            finisceColGenitore(test);
            const bool passato = programmaConPercorso([&](frmMain &finestra, Guardiano &guardiano) {
                nuovoSistema(finestra, guardiano, QStringLiteral("Nuovo"));
                digitaPronostico(finestra, guardiano, 10);
                const QString cartella = finestra.sistema().PercorsoSistema();
                salvaConNome(finestra, guardiano, vecchio, true, leggiMessaggio(messaggio));
                EXPECT_EQ(messaggio,
                          QStringLiteral("Errore|Impossibile salvare il file <%1>!\r\n\r\nIl disco è di sola "
                                         "lettura.")
                              .arg(vecchio));
                // The system keeps its name and folder, and is still unsaved: leaving asks to save it.
                EXPECT_EQ(finestra.sistema().NomeSistema(), QStringLiteral("Nuovo"));
                EXPECT_EQ(finestra.sistema().PercorsoSistema(), cartella);
                QString domanda;
                guardiano.attesoTitolo(TitoloProgramma, [&domanda](QWidget &m) {
                    domanda = static_cast<QMessageBox &>(m).text();
                    premi(m, QStringLiteral("No"));
                });
                esci(finestra, guardiano);
                EXPECT_EQ(domanda, QStringLiteral("Salvare le modifiche a Nuovo ?"));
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

// The start's system, changed, saved with File > Salva, which asks for the file in Qt's dialog; then
// changed again and saved with File > Salva con nome under another name. Each time the system is
// named after the file written, Salva is offered no more, and File > Esci asks nothing at the end.
TEST(PercorsoProgramma, AWrittenFileLeavesNothingToSaveAndLeavingAsksNothing)
{
    const CartelleUtente utente;
    const QString primo = utente.documenti().filePath(QStringLiteral("Primo.Cvs"));
    const QString secondo = utente.documenti().filePath(QStringLiteral("Secondo.Cvs"));
    EXPECT_TRUE(programmaInFiglio([&primo, &secondo](frmMain &finestra, Guardiano &guardiano) {
        const auto salva = [&finestra] { return finestra.registro().azione("mnuFileSalva"); };
        const auto expectSalvatoCome = [&](const QString &nome) {
            EXPECT_EQ(etichettaLetta(finestra, "lblNome"), nome);
            EXPECT_TRUE(finestra.sistema().Salvato());
            EXPECT_FALSE(salva()->isEnabled());
        };
        digitaPronostico(finestra, guardiano, 10);
        ASSERT_TRUE(salva()->isEnabled());
        guardiano.atteso("QFileDialog", [&primo](QWidget &d) { scegliFile(d, primo); });
        menu(finestra, {QStringLiteral("File"), QStringLiteral("Salva")});
        guardiano.attendi();
        expectSalvatoCome(QStringLiteral("Primo"));

        digitaPronostico(finestra, guardiano, QList<int>{11});
        ASSERT_TRUE(salva()->isEnabled());
        salvaConNome(finestra, guardiano, secondo, false);
        expectSalvatoCome(QStringLiteral("Secondo"));
        // The watchdog fails on any question nobody expected.
        esci(finestra, guardiano);
    }));
    EXPECT_TRUE(QFile::exists(primo));
    EXPECT_TRUE(QFile::exists(secondo));
}

// A system saved, then another of 14 numbers developed into its 1,001 columns, whose figures
// the main window writes the Italian way, saved over the first where the disk takes only half a
// file: the program says why in Italian, the first file stays as it was with nothing left
// beside it, and the system is still unsaved.
TEST(PercorsoProgramma, ASaveThatRunsOutOfRoomSaysWhyAndKeepsTheOldFile)
{
    const CartelleUtente utente;
    const QString vecchio = utente.documenti().filePath(QStringLiteral("Vecchio.Cvs"));
    EXPECT_TRUE(programmaInFiglio([&vecchio, &utente](frmMain &finestra, Guardiano &guardiano) {
        nuovoSistema(finestra, guardiano, QStringLiteral("Vecchio"));
        digitaPronostico(finestra, guardiano, 10);
        salvaConNome(finestra, guardiano, vecchio, false);
        QFile file(vecchio);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray primo = file.readAll();
        file.close();
        ASSERT_GT(primo.size(), 16);

        nuovoSistema(finestra, guardiano, QStringLiteral("Nuovo"));
        digitaPronostico(finestra, guardiano, 14);
        sviluppa(finestra, guardiano);
        // 14 numbers played ten at a time: 14! / (10! 4!) = 1001 columns at the column's 1,00.
        EXPECT_EQ(leggiColonne(finestra.sistema().NomeFileColonne()).colonne.size(), 1001u);
        EXPECT_EQ(etichettaLetta(finestra, "lblIntegrali"), QStringLiteral("1.001"));
        EXPECT_EQ(etichettaLetta(finestra, "lblCondizionate"), QStringLiteral("1.001"));
        EXPECT_EQ(etichettaLetta(finestra, "lblCosto"), QStringLiteral("1.001,00"));

        QString messaggio;
        {
            const LimiteFile limite(primo.size() / 2);
            salvaConNome(finestra, guardiano, vecchio, true, leggiMessaggio(messaggio));
        }
        EXPECT_EQ(messaggio,
                  QStringLiteral("Errore|Impossibile salvare il file <%1>!\r\n\r\nIl disco è pieno o il "
                                 "file supera la dimensione massima consentita.")
                      .arg(vecchio));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), primo) << "the old file changed";
        EXPECT_EQ(fileDi(utente.documenti()), QStringList{QStringLiteral("Vecchio.Cvs")});
        // Still unsaved: leaving asks to save it.
        guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("No")); });
        esci(finestra, guardiano);
    }));
}

// An error that a command lets escape ends that command, told in Italian under "Errore!", and not the
// program: the program's own errors by their description, any other (memory running out, a library's,
// anything at all thrown) by what kind of failure it was. The user goes on and leaves it as ever.
TEST(PercorsoProgramma, AnErrorThatEscapesACommandIsToldAndTheProgramGoesOn)
{
    const CartelleUtente utente;
    EXPECT_TRUE(programmaInFiglio([](frmMain &finestra, Guardiano &guardiano) {
        const struct
        {
            std::function<void()> lancia;
            QString testo;
        } casi[] = {
            {[] {
                 throw ErroreNumerato(1, QStringLiteral("Prova"),
                                      QStringLiteral("Il comando di prova non è riuscito."));
             },
             QStringLiteral("Il comando di prova non è riuscito.")},
            {[] { throw std::bad_alloc(); }, QStringLiteral("Memoria insufficiente.")},
            {[] { throw std::runtime_error("a library's failure"); },
             QStringLiteral("Si è verificato un errore imprevisto.")},
            {[] { throw 42; }, QStringLiteral("Si è verificato un errore imprevisto.")},
        };
        // A command of the registry's like any other, in the "?" menu, chosen there by the user.
        std::function<void()> lancia;
        RegistroAzioni &registro = finestra.registro();
        registro.aggiungi(
            QStringLiteral("mnuHelpProva"),
            registro.menu(QStringLiteral("mnuHelp"))->addAction(QStringLiteral("Comando di prova")));
        registro.collega(QStringLiteral("mnuHelpProva"), [&lancia] { lancia(); });
        for (const auto &c : casi) {
            lancia = c.lancia;
            QString messaggio;
            guardiano.atteso("QMessageBox", leggiMessaggio(messaggio));
            menu(finestra, {QStringLiteral("?"), QStringLiteral("Comando di prova")});
            guardiano.attendi();
            EXPECT_EQ(messaggio, "Errore!|" + c.testo + "\r\n\r\nL'operazione in corso è stata interrotta.");
        }
        nuovoSistema(finestra, guardiano, QStringLiteral("Dopo"));
        EXPECT_EQ(finestra.sistema().NomeSistema(), QStringLiteral("Dopo"));
        guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("No")); });
        esci(finestra, guardiano);
    }));
}

// On the desktop's own platform, each window's title bar reads as the program titles the window,
// with nothing appended: the main window, a dialog, and a question with no title of its own, which
// shows the program's.
TEST(PercorsoProgramma, EveryWindowsTitleReadsOnTheDesktopAsTheProgramSetsIt)
{
    const SchermoX schermo;
    ASSERT_FALSE(schermo.display().isEmpty()) << schermo.motivo().toStdString();
    const CartelleUtente utente;
    const SulloSchermoX variabili(schermo.display());
    EXPECT_TRUE(programmaInFiglio([](frmMain &finestra, Guardiano &guardiano) {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        const QString principale = titoloSulloSchermo(finestra);
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^Ombracolino Corvalindo - Release \\d+\\.\\d+\\.\\d+$"))
                .match(principale)
                .hasMatch())
            << principale.toStdString();
        QStringList letti;
        guardiano.atteso("QInputDialog", [&letti](QWidget &d) {
            letti << titoloSulloSchermo(d);
            premi(d, QStringLiteral("Annulla"));
        });
        menu(finestra, {QStringLiteral("File"), QStringLiteral("Nuovo...")});
        guardiano.attendi();
        guardiano.atteso("frmOptions", [&letti](QWidget &d) {
            letti << titoloSulloSchermo(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        menu(finestra, {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
        guardiano.attendi();
        EXPECT_EQ(letti,
                  (QStringList{QStringLiteral("Ombracolino Corvalindo"), QStringLiteral("Configurazione")}));
        esci(finestra, guardiano);
    }));
}

// A request to end from outside (a shutdown's SIGTERM, the terminal's SIGHUP, Ctrl+C's SIGINT) on an
// unsaved system ends the program as File > Esci does: it asks to save the system; Sì saves it into
// its file, No leaves it unsaved. The program then ends with 128 + the signal's number.
TEST(PercorsoProgramma, ARequestToEndAsksToSaveAsEsciDoesAndEndsWithTheSignalsCode)
{
    const struct
    {
        int segnale;
        const char *nome;
        QString risposta;
        int codice;
    } casi[] = {
        {SIGTERM, "SIGTERM", QStringLiteral("Sì"), 143},
        {SIGHUP, "SIGHUP", QStringLiteral("No"), 129},
        {SIGINT, "SIGINT", QStringLiteral("Sì"), 130},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        const CartelleUtente utente;
        EXPECT_TRUE(programmaInFiglio(
            [&c](frmMain &finestra, Guardiano &guardiano) {
                nuovoSistema(finestra, guardiano, QStringLiteral("Richiesta"));
                digitaPronostico(finestra, guardiano, 10);
                QString domanda;
                guardiano.attesoTitolo(TitoloProgramma, [&c, &domanda](QWidget &m) {
                    domanda = static_cast<QMessageBox &>(m).text();
                    premi(m, c.risposta);
                });
                richiestaDiFine(c.segnale);
                guardiano.attendi();
                EXPECT_EQ(domanda, QStringLiteral("Salvare le modifiche a Richiesta ?"));
            },
            LimiteFiglio, c.codice));
        const QStringList salvati = fileChiamati(utente.dati(), QStringLiteral("Richiesta.Cvs"));
        if (c.risposta == QStringLiteral("Sì")) {
            ASSERT_EQ(salvati.size(), 1);
            EXPECT_GT(QFileInfo(salvati.front()).size(), 0);
        } else {
            EXPECT_EQ(salvati, QStringList());
        }
    }
}

// A request to end that the user refuses at the save question (Annulla) is refused: the program goes
// on with the system as it was. So where the question was already on the screen (File > Esci) when
// the request came: it is left to the user. A further request while the question is open neither
// ends the program nor asks again. Leaving later ends the program as ever, with 0.
TEST(PercorsoProgramma, ARequestToEndTheUserCancelsLeavesTheProgramRunning)
{
    const CartelleUtente utente;
    EXPECT_TRUE(programmaInFiglio([](frmMain &finestra, Guardiano &guardiano) {
        nuovoSistema(finestra, guardiano, QStringLiteral("Tenuto"));
        digitaPronostico(finestra, guardiano, 10);
        int domande = 0;
        const auto annulla = [&domande](QWidget &m) {
            ++domande;
            richiestaDiFine(SIGTERM);
            EXPECT_EQ(QApplication::activeModalWidget(), &m) << "a question over the question";
            premi(m, QStringLiteral("Annulla"));
        };
        // The request's own question.
        guardiano.attesoTitolo(TitoloProgramma, annulla);
        richiestaDiFine(SIGINT);
        guardiano.attendi();
        EXPECT_EQ(domande, 1);
        // The question of File > Esci, on the screen when the request comes.
        guardiano.attesoTitolo(TitoloProgramma, [&annulla](QWidget &m) {
            richiestaDiFine(SIGHUP);
            annulla(m);
        });
        menu(finestra, {QStringLiteral("File"), QStringLiteral("Esci")});
        guardiano.attendi();
        EXPECT_EQ(domande, 2);
        EXPECT_TRUE(finestra.isVisible());
        EXPECT_EQ(finestra.sistema().NomeSistema(), QStringLiteral("Tenuto"));
        EXPECT_FALSE(finestra.sistema().Salvato());
        guardiano.attesoTitolo(TitoloProgramma, [](QWidget &m) { premi(m, QStringLiteral("No")); });
        esci(finestra, guardiano);
    }));
}

// A request to end while a window is open over the main window closes it as its close box does: the
// draw typed in Spoglio colonne is kept, as at every close of that window, in the weekly data; then
// the main window asks to save the developed system, and the program ends with the signal's code.
TEST(PercorsoProgramma, ARequestToEndClosesTheWindowOverTheMainWindowAsItsCloseBoxDoes)
{
    const CartelleUtente utente;
    EXPECT_TRUE(programmaInFiglio(
        [](frmMain &finestra, Guardiano &guardiano) {
            nuovoSistema(finestra, guardiano, QStringLiteral("Spoglio"));
            digitaPronostico(finestra, guardiano, 10);
            sviluppa(finestra, guardiano);
            const QStringList digitati{"3", "6", "9", "12", "15", "18", "20", "1", "2", "4", "7"};
            guardiano.atteso("frmSpoglio", [&digitati](QWidget &d) {
                scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTabEstrazioni")),
                             QStringLiteral("Digita i numeri"));
                clic(d.findChild<QLineEdit *>(QStringLiteral("txtEstrazione0")));
                for (const QString &numero : digitati) {
                    // The box selects its old text once it has the focus.
                    QApplication::processEvents();
                    digitaNelFuoco(numero);
                    tastoNelFuoco(Qt::Key_Return);
                }
                richiestaDiFine(SIGTERM);
            });
            QString domanda;
            guardiano.attesoTitolo(TitoloProgramma, [&domanda](QWidget &m) {
                domanda = static_cast<QMessageBox &>(m).text();
                premi(m, QStringLiteral("No"));
            });
            menu(finestra, {QStringLiteral("Gestione"), QStringLiteral("Spoglio colonne")});
            guardiano.attendi();
            EXPECT_EQ(domanda, QStringLiteral("Salvare le modifiche a Spoglio ?"));
            clsDati salvati;
            ASSERT_TRUE(leggiDatiSettimanali(percorsoDatiSettimanali(), salvati));
            QStringList letti;
            for (int i = 1; i <= 11; ++i)
                letti << QString::number(salvati.ColonnaVincente(i));
            EXPECT_EQ(letti, digitati);
        },
        LimiteFiglio, 143));
}

// A request to end while Archivi > Gestione archivio holds a draw added and not confirmed asks
// whether to save the changes, where its close box would give them up: Sì writes the archive with the
// draw after the one it is seeded with (two records of 61 bytes), No leaves the seed alone. The
// program then ends with the signal's code.
TEST(PercorsoProgramma, ARequestToEndAsksToSaveTheDrawsAddedInGestioneArchivio)
{
    const struct
    {
        QString risposta;
        qint64 byte;
    } casi[] = {{QStringLiteral("Sì"), 122}, {QStringLiteral("No"), 61}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.risposta.toStdString());
        const CartelleUtente utente;
        EXPECT_TRUE(programmaInFiglio(
            [&c](frmMain &finestra, Guardiano &guardiano) {
                guardiano.atteso("frmArchivioGestione", [](QWidget &d) {
                    premi(d, QStringLiteral("Aggiungi nuova estrazione"));
                    richiestaDiFine(SIGTERM);
                });
                guardiano.atteso("frmArchivioEstrazione", nuovaEstrazione);
                QString domanda;
                guardiano.attesoTitolo(TitoloProgramma, [&c, &domanda](QWidget &m) {
                    domanda = static_cast<QMessageBox &>(m).text();
                    premi(m, c.risposta);
                });
                menu(finestra, {QStringLiteral("Archivi"), QStringLiteral("Gestione archivio")});
                guardiano.attendi();
                EXPECT_EQ(domanda, QStringLiteral("Salvare le modifiche all'archivio estrazioni ?"));
            },
            LimiteFiglio, 143));
        EXPECT_EQ(QFileInfo(utente.dati().filePath(QStringLiteral("Archivio/Estrazioni.dat"))).size(),
                  c.byte);
    }
}

// A request to end while a question that is not about closing is on the screen (Gestione archivio's
// "Confermi l'eliminazione?", after a draw was added) waits for the user's answer, whichever it is,
// and then goes on as it would have: Gestione archivio asks to save its changes, Sì writes the archive
// with the draw kept (two records of 61 bytes) or deleted (the seed's one), and the program ends with
// the signal's code.
TEST(PercorsoProgramma, ARequestToEndGoesOnOnceAQuestionNotAboutClosingIsAnswered)
{
    const struct
    {
        QString conferma;
        qint64 byte;
    } casi[] = {{QStringLiteral("No"), 122}, {QStringLiteral("Sì"), 61}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.conferma.toStdString());
        const CartelleUtente utente;
        EXPECT_TRUE(programmaInFiglio(
            [&c](frmMain &finestra, Guardiano &guardiano) {
                guardiano.atteso("frmArchivioGestione", [](QWidget &d) {
                    premi(d, QStringLiteral("Aggiungi nuova estrazione"));
                    premi(d, QStringLiteral("Elimina"));
                });
                guardiano.atteso("frmArchivioEstrazione", nuovaEstrazione);
                QStringList domande;
                guardiano.attesoTitolo(QStringLiteral("Attenzione!"), [&c, &domande](QWidget &m) {
                    domande << static_cast<QMessageBox &>(m).text();
                    richiestaDiFine(SIGTERM);
                    EXPECT_EQ(QApplication::activeModalWidget(), &m) << "a question over the question";
                    premi(m, c.conferma);
                });
                guardiano.attesoTitolo(TitoloProgramma, [&domande](QWidget &m) {
                    domande << static_cast<QMessageBox &>(m).text();
                    premi(m, QStringLiteral("Sì"));
                });
                menu(finestra, {QStringLiteral("Archivi"), QStringLiteral("Gestione archivio")});
                guardiano.attendi();
                EXPECT_EQ(domande,
                          (QStringList{QStringLiteral("Confermi l'eliminazione?"),
                                       QStringLiteral("Salvare le modifiche all'archivio estrazioni ?")}));
            },
            LimiteFiglio, 143));
        EXPECT_EQ(QFileInfo(utente.dati().filePath(QStringLiteral("Archivio/Estrazioni.dat"))).size(),
                  c.byte);
    }
}

// A child left on a question nobody answers is killed at its bound, with the process it started,
// and the journey fails saying so.
TEST(ProgrammaInFiglio, AChildStuckOnAQuestionIsEndedAtItsBoundWithWhatItStarted)
{
    const CartelleUtente utente;
    const QString annotati = utente.documenti().filePath(QStringLiteral("processi"));
    constexpr std::chrono::seconds limite(10);
    QElapsedTimer tempo;
    tempo.start();
    EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(programmaInFiglio(
                                [&annotati](frmMain &finestra, Guardiano &guardiano) {
                                    bloccatoSuUnaDomanda(finestra, guardiano, annotati, true);
                                },
                                limite)),
                            "the program did not end within 10000 ms and was killed");
    EXPECT_LT(tempo.elapsed(), 15000);
    const QList<pid_t> processi = processiAnnotati(annotati);
    ASSERT_EQ(processi.size(), 2) << "the child never reached the question";
    for (const pid_t pid : processi) {
        const bool finito = entro(std::chrono::seconds(2), [pid] { return processoFinito(pid); });
        EXPECT_TRUE(finito) << "process " << pid << " left running";
        if (!finito)
            ::kill(pid, SIGKILL);
    }
}

// A child whose test process dies (a test runner's time-out kills it) dies with it.
TEST(ProgrammaInFiglio, AChildDiesWithItsTestProcess)
{
    const CartelleUtente utente;
    const QString annotati = utente.documenti().filePath(QStringLiteral("processi"));
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t test = ::fork();
    ASSERT_GE(test, 0);
    if (test == 0)
        ::_exit(programmaInFiglio([&annotati](frmMain &finestra, Guardiano &guardiano) {
            bloccatoSuUnaDomanda(finestra, guardiano, annotati, false);
        })
                    ? 0
                    : 1);
    const bool annotato =
        entro(std::chrono::minutes(1), [&annotati] { return !processiAnnotati(annotati).isEmpty(); });
    ::kill(test, SIGKILL);
    int stato = 0;
    while (::waitpid(test, &stato, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(annotato) << "the child never reached the question";
    const pid_t figlio = processiAnnotati(annotati).front();
    const bool finito = entro(std::chrono::seconds(5), [figlio] { return processoFinito(figlio); });
    EXPECT_TRUE(finito) << "the child outlived its parent";
    if (!finito)
        ::kill(figlio, SIGKILL);
}

int main(int argc, char **argv)
{
    // The program makes its own application object in each start; this process has none. Each start
    // is sealed from the machine as the tests are, the file types it registers and the pages it opens
    // on the X desktop included.
    sigillaAmbienteTest();
    ApritoreSigillato::installa();
    desktopNonItaliano();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
