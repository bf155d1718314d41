/*
 * Runs a private cupsd in a temporary folder and drives it for tests. The constructor writes the
 * configuration, starts the daemon, waits until its socket takes connections, points the process
 * at that socket and then asks one real question; only after an answer does avviato() hold. Queues
 * are added by writing a printer description into the folder and handing it to lpadmin, and their
 * jobs end in files under stampe. Commands run as child processes with this system's environment,
 * while job lists and attributes are read through the CUPS library inside the test process. The
 * socket path, the folder and the QProcess are the shared state: the path is set while the
 * configuration is written, so nothing that needs it can run earlier. Hanging and slowing the
 * daemon are done with stop and continue signals.
 */
#include "SistemaStampaProva.h"
#include "LimiteAttesa.h"

#include "print/document/VPChiediSistemaStampa.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cups/cups.h>
#include <iostream>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// cupsd and the administrator's commands live outside a user's PATH.
QString programma(const QString &nome)
{
    // The PATH is tried first, so a program found there wins over one in the sbin folders. Empty
    // when neither has it, which avvia() tests for before it starts anything.
    const QString trovato = QStandardPaths::findExecutable(nome);
    return trovato.isEmpty() ? QStandardPaths::findExecutable(nome, {QStringLiteral("/usr/sbin"),
                                                                     QStringLiteral("/usr/local/sbin"),
                                                                     QStringLiteral("/sbin")})
                             : trovato;
}

// Replaces the file's whole content and counts a short write as a failure. With no permessi given
// the file keeps the permissions it was created with; the filter script needs them set, since it
// must be executable.
bool scrivi(const QString &percorso, const QByteArray &testo, QFileDevice::Permissions permessi = {})
{
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly) || f.write(testo) != testo.size())
        return false;
    return permessi == QFileDevice::Permissions{} || f.setPermissions(permessi);
}

// The failures the running test has had so far.
int fallimentiDelTest()
{
    // Outside a running test there is no test info, and an object made there counts no failures.
    const ::testing::TestInfo *test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return 0;
    const ::testing::TestResult &esito = *test->result();
    int fallimenti = 0;
    // Both fatal and non-fatal failures count; parts that record a success or a skip do not.
    for (int i = 0; i < esito.total_part_count(); ++i)
        fallimenti += esito.GetTestPartResult(i).failed() ? 1 : 0;
    return fallimenti;
}

// The last lines of a text, at most quante.
QString ultime(const QStringList &righe, qsizetype quante)
{
    return righe.mid(std::max<qsizetype>(0, righe.size() - quante)).join(QLatin1Char('\n'));
}

// Whether the socket takes a connection, and no more: nothing is asked over it. The kernel can
// complete the connection before the daemon reads from it, which is why the constructor still
// calls attendiRisposta() afterwards.
bool risponde(const QString &presa)
{
    sockaddr_un indirizzo{};
    indirizzo.sun_family = AF_UNIX;
    const QByteArray percorso = QFile::encodeName(presa);
    // The path must leave room for its closing zero, which the empty initialisation above already
    // put there; a path as long as the array is therefore refused too.
    if (size_t(percorso.size()) >= sizeof(indirizzo.sun_path))
        return false;
    std::copy(percorso.begin(), percorso.end(), indirizzo.sun_path);
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (s < 0)
        return false;
    const bool connesso = ::connect(s, reinterpret_cast<sockaddr *>(&indirizzo), sizeof(indirizzo)) == 0;
    ::close(s);
    return connesso;
}

// Where the printing system's own filters lie (ServerBin), which lay out the sheets of a PDF job.
const QString Impaginatore = QStringLiteral("/usr/lib/cups/filter/pdftopdf");

// A printer description with the papers given, the first its default, whose one filter hands the
// document on as it came: the queue keeps the PDF the program made. Its driver cannot print as near
// the paper's edges as margini say, none by default. With impagina the printer prints both sides of the
// paper, and its filter takes the sheets the system's own filter laid out: the queue keeps what that
// filter made of the job. A printer not aColori prints grey only.
QByteArray descrizioneStampante(const QString &filtro, const QList<SistemaStampaProva::Carta> &carte,
                                SistemaStampaProva::Margini margini = {0, 0}, bool impagina = false,
                                bool aColori = true)
{
    // The four blocks are filled in one pass, so that every paper appears in each of them under
    // the same key and in the same order; the defaults further down refer to these keys.
    QByteArray formati, regioni, aree, dimensioni;
    for (const SistemaStampaProva::Carta &c : carte) {
        const QByteArray voce = c.chiave + '/' + c.nome + ": ";
        const QByteArray formato = "\"<</PageSize[" + QByteArray::number(c.larghezza) + ' ' +
                                   QByteArray::number(c.altezza) + "]>>setpagedevice\"\n";
        formati += "*PageSize " + voce + formato;
        regioni += "*PageRegion " + voce + formato;
        // The printable area is given by its lower left and upper right corners, measured from the
        // paper's lower left. A4 (595 by 842) with margins 18 and 36 gives 18 36 577 806; with no
        // margins it is the whole sheet, 0 0 595 842.
        const int x = margini.lati, y = margini.altoBasso;
        aree += "*ImageableArea " + voce + '"' + QByteArray::number(x) + ' ' + QByteArray::number(y) + ' ' +
                QByteArray::number(c.larghezza - x) + ' ' + QByteArray::number(c.altezza - y) + "\"\n";
        dimensioni += "*PaperDimension " + voce + '"' + QByteArray::number(c.larghezza) + ' ' +
                      QByteArray::number(c.altezza) + "\"\n";
    }
    // The first paper's key serves all four defaults. value() gives an empty key for an empty list
    // instead of failing, so callers pass at least one paper to get a usable description.
    const QByteArray prima = carte.value(0).chiave;
    // The filter line is put together from two halves: "*cupsFilter" followed by ": " takes
    // application/pdf directly, while followed by "2: " it takes application/vnd.cups-pdf, the
    // type a PDF has once the system's filter has laid out its sheets, and gives application/pdf.
    // The Duplex options are added only in the second case.
    return QByteArrayLiteral("*PPD-Adobe: \"4.3\"\n"
                             "*FormatVersion: \"4.3\"\n"
                             "*FileVersion: \"1.0\"\n"
                             "*LanguageVersion: English\n"
                             "*LanguageEncoding: ISOLatin1\n"
                             "*PCFileName: \"PROVA.PPD\"\n"
                             "*Manufacturer: \"Prova\"\n"
                             "*Product: \"(Prova)\"\n"
                             "*ModelName: \"Prova PDF\"\n"
                             "*ShortNickName: \"Prova PDF\"\n"
                             "*NickName: \"Prova PDF\"\n"
                             "*PSVersion: \"(3010.000) 0\"\n"
                             "*LanguageLevel: \"3\"\n") +
           (aColori ? "*ColorDevice: True\n*DefaultColorSpace: RGB\n"
                    : "*ColorDevice: False\n*DefaultColorSpace: Gray\n") +
           QByteArrayLiteral("*FileSystem: False\n"
                             "*Throughput: \"1\"\n"
                             "*LandscapeOrientation: Plus90\n"
                             "*TTRasterizer: Type42\n"
                             "*cupsFilter") +
           (impagina ? "2: \"application/vnd.cups-pdf application/pdf 0 " : ": \"application/pdf 0 ") +
           QFile::encodeName(filtro) +
           "\"\n*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
           "*DefaultPageSize: " +
           prima + "\n" + formati +
           "*CloseUI: *PageSize\n*OpenUI *PageRegion/Media Size: PickOne\n"
           "*OrderDependency: 10 AnySetup *PageRegion\n*DefaultPageRegion: " +
           prima + "\n" + regioni + "*CloseUI: *PageRegion\n*DefaultImageableArea: " + prima + "\n" + aree +
           "*DefaultPaperDimension: " + prima + "\n" + dimensioni +
           (impagina ? QByteArrayLiteral("*OpenUI *Duplex/2-Sided Printing: PickOne\n"
                                         "*OrderDependency: 10 AnySetup *Duplex\n*DefaultDuplex: None\n"
                                         "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
                                         "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>"
                                         "setpagedevice\"\n"
                                         "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>"
                                         "setpagedevice\"\n*CloseUI: *Duplex\n")
                     : QByteArray());
}

} // namespace

// Each stage runs only if the one before it succeeded, and every failure leaves its reason in
// m_motivo for the test to show.
SistemaStampaProva::SistemaStampaProva(int lavoriMassimi, const QByteArray &configurazioneInPiu)
{
    m_avviato = avvia(lavoriMassimi, configurazioneInPiu);
    if (m_avviato) {
        // The address must be in place before attendiRisposta(), whose question goes wherever this
        // process looks for its printing system.
        m_indirizzo.emplace(indirizzo(), QFile::encodeName(m_cartella.path()));
        m_avviato = attendiRisposta();
        if (!m_avviato)
            m_motivo = QStringLiteral("cupsd did not answer the program's question within the bound:\n") +
                       ultimeRighe();
    }
    // Reached by both kinds of failure. The process gets its former address back, and a daemon
    // that started but did not answer is killed outright, so that none is left running behind an
    // object that reports avviato() false.
    if (!m_avviato) {
        m_indirizzo.reset();
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
        return;
    }
    // Set only now, since attendiRisposta() hands its own time to each question and needs no wider
    // limit.
    m_limiteDiProva.emplace(LimiteAttesa);
    // Failures from before this point are taken as the baseline: a test that had 2 and still has 2
    // at the end prints no logs, one that has 3 does.
    m_fallimentiAllAvvio = fallimentiDelTest();
}

SistemaStampaProva::~SistemaStampaProva()
{
    // A test that failed while the daemon ran shows what the daemon was asked and did meanwhile.
    if (m_avviato && fallimentiDelTest() > m_fallimentiAllAvvio)
        std::cerr << "The test's own cupsd (" << m_cartella.path().toStdString()
                  << "), the requests it answered:\n"
                  << ultime(registro(QStringLiteral("access_log")), 200).toStdString()
                  << "\nand what it did:\n"
                  << ultime(registroErrori(), 300).toStdString() << std::endl;
    // Nothing is left to do after ferma() or a daemon that ended by itself. The process must be
    // gone before the members are destroyed, the folder last of all because it is declared first:
    // the daemon would otherwise still be writing in it.
    if (m_cupsd.state() != QProcess::NotRunning) {
        // A hung daemon takes no signal to end until it runs again.
        segnale(SIGCONT);
        // A polite end first, so the daemon can finish its files; the kill follows only when 5
        // seconds were not enough.
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(5000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }
}

// The conditions are checked from the cheapest on, before any process is started. True means only
// that the socket takes connections.
bool SistemaStampaProva::avvia(int lavoriMassimi, const QByteArray &configurazioneInPiu)
{
    const QString cupsd = programma(QStringLiteral("cupsd"));
    if (cupsd.isEmpty() || programma(QStringLiteral("lpadmin")).isEmpty()) {
        m_motivo = QStringLiteral("cupsd or lpadmin is missing (Debian's cups-daemon and cups-client)");
        return false;
    }
    if (::geteuid() != 0) {
        m_motivo = QStringLiteral("the test's own cupsd runs as root");
        return false;
    }
    if (!m_cartella.isValid()) {
        m_motivo = QStringLiteral("no temporary folder");
        return false;
    }
    // This also sets m_presa, which the environment of the daemon and the waiting loop below both
    // read.
    if (!scriviConfigurazione(lavoriMassimi, configurazioneInPiu)) {
        m_motivo = QStringLiteral("the printing system's configuration could not be written");
        return false;
    }
    const QDir d(m_cartella.path());
    // Both output channels go into one, so ultimeRighe() finds everything the daemon said with a
    // single read. The death signal set next is bound on Linux to the thread that starts the
    // child, so the object belongs on a thread that outlives it.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    // A test that dies takes its printing system with it.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_cupsd.setProcessEnvironment(ambienteProprio());
    // With -f the daemon stays in the foreground and remains the very process QProcess started.
    // Without it the pid that segnale() uses, the exit code and waitForFinished() would belong to
    // a parent that leaves at once.
    m_cupsd.start(cupsd,
                  {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                   QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
    // A daemon that cannot start ends at once: only a stuck one meets the bound.
    if (!m_cupsd.waitForStarted(int(LimiteAttesa.count()))) {
        m_motivo = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        return false;
    }
    // A daemon that ends is seen as it ends, with what it said: only a stuck one meets the bound.
    const QDeadlineTimer limite(LimiteAttesa);
    while (!risponde(m_presa)) {
        // The wait of 10 ms is also the pause between two tries. The state is tested as well
        // because waitForFinished() returns false for a process that had already ended before the
        // call.
        if (m_cupsd.waitForFinished(10) || m_cupsd.state() == QProcess::NotRunning) {
            m_motivo = QStringLiteral("cupsd ended at its start (exit code %1):\n").arg(m_cupsd.exitCode()) +
                       ultimeRighe();
            return false;
        }
        if (limite.hasExpired()) {
            m_motivo = QStringLiteral("cupsd did not take connections within the bound:\n") + ultimeRighe();
            return false;
        }
    }
    return true;
}

QString SistemaStampaProva::ultimeRighe()
{
    // The limit holds for the three sources together, not for each.
    constexpr int Righe = 20;
    // A configuration the daemon refuses is told before its log is opened: its own check says why.
    QProcess verifica;
    verifica.setProcessEnvironment(ambienteProprio());
    verifica.setProcessChannelMode(QProcess::MergedChannels);
    const QDir d(m_cartella.path());
    verifica.start(programma(QStringLiteral("cupsd")),
                   {QStringLiteral("-t"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                    QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
    verifica.waitForFinished(int(LimiteAttesa.count()));
    // The check's output comes last and so survives the cut to the last lines first. Reading the
    // daemon's output empties it: a second call would show only the log and the check.
    QStringList righe = QString::fromLocal8Bit(m_cupsd.readAll()).split(QLatin1Char('\n')) +
                        registroErrori() +
                        QString::fromLocal8Bit(verifica.readAll()).split(QLatin1Char('\n'));
    // Empty lines go before the cut, or they would use up places among the 20.
    righe.removeAll(QString());
    return ultime(righe, Righe);
}

// Writes the two configuration files, the filter script and the plain A4 and Letter description,
// stopping at the first that fails. MaxJobs is written only for a positive lavoriMassimi.
// FileDevice Yes is what lets installaCoda() use file: addresses, and AccessLogLevel all is what
// makes richieste() see plain queries too. CUPS gives a filter its document as the sixth argument
// or on standard input; the script's ${6:--} takes whichever comes.
bool SistemaStampaProva::scriviConfigurazione(int lavoriMassimi, const QByteArray &configurazioneInPiu)
{
    // The filters run as the system's printing user, who must reach the filter.
    const QFileDevice::Permissions aperto =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
        QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    const QDir d(m_cartella.path());
    // A temporary folder is created for its owner alone, so without this the filters' user could
    // not even enter it.
    if (!QFile::setPermissions(d.path(), aperto))
        return false;
    // The first five are the folders named in cups-files.conf or holding its logs; stampe receives
    // what the queues print.
    for (const char *sotto : {"spool", "cache", "state", "tmp", "log", "stampe"})
        d.mkpath(QString::fromLatin1(sotto));
    // Kept as a member because the daemon's Listen line, the child processes and indirizzo() must
    // all name the same socket.
    m_presa = d.filePath(QStringLiteral("cups.sock"));
    const QByteArray radice = QFile::encodeName(d.path());
    // Every file the daemon writes lies in the folder: its printcap, which the machine's programs
    // read to list printers, and its certificates would otherwise go to the machine's own places.
    return scrivi(
               d.filePath(QStringLiteral("cupsd.conf")),
               "Listen " + QFile::encodeName(m_presa) +
                   "\nLogLevel warn\nAccessLogLevel all\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                   "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                   "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n" +
                   (lavoriMassimi > 0 ? "MaxJobs " + QByteArray::number(lavoriMassimi) + "\n"
                                      : QByteArray()) +
                   configurazioneInPiu) &&
           scrivi(d.filePath(QStringLiteral("cups-files.conf")),
                  "ServerRoot " + radice + "\nRequestRoot " + radice + "/spool\nCacheDir " + radice +
                      "/cache\nStateDir " + radice + "/state\nTempDir " + radice + "/tmp\nAccessLog " +
                      radice + "/log/access_log\nErrorLog " + radice + "/log/error_log\nPageLog " + radice +
                      "/log/page_log\nPrintcap " + radice + "/printcap\nServerKeychain " + radice +
                      "/ssl\nFileDevice Yes\n") &&
           scrivi(d.filePath(QStringLiteral("copia")), "#!/bin/sh\nexec cat \"${6:--}\"\n", aperto) &&
           scrivi(d.filePath(QStringLiteral("prova.ppd")),
                  descrizioneStampante(d.filePath(QStringLiteral("copia")), {A4, Letter}));
}

QProcessEnvironment SistemaStampaProva::ambienteProprio() const
{
    // Starting from the inherited environment keeps PATH and the rest, while insert() replaces any
    // CUPS_SERVER already there, so a command cannot reach the machine's own printing system
    // through it.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("CUPS_SERVER"), m_presa);
    ambiente.insert(QStringLiteral("CUPS_SERVERROOT"), m_cartella.path());
    return ambiente;
}

QStringList SistemaStampaProva::registro(const QString &nome) const
{
    // Read afresh at each call, so the lines are those written up to now. A log that does not
    // exist yet gives an empty list, not a failure.
    QFile f(QDir(m_cartella.path()).filePath(QStringLiteral("log/") + nome));
    return f.open(QIODevice::ReadOnly)
               ? QString::fromLocal8Bit(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
               : QStringList();
}

QStringList SistemaStampaProva::registroErrori() const
{
    return registro(QStringLiteral("error_log"));
}

// Runs one command to its end and records a test failure itself when it does not start, takes over
// 30 seconds, crashes or returns anything but 0. Callers need only pass the result on. The
// daemon's log is read for the message only in that case.
bool SistemaStampaProva::comando(const QString &nome, const QStringList &argomenti) const
{
    QProcess p;
    p.setProcessEnvironment(ambienteProprio());
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(programma(nome), argomenti);
    const bool riuscito =
        p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    EXPECT_TRUE(riuscito) << nome.toStdString() << " " << argomenti.join(QLatin1Char(' ')).toStdString()
                          << ": " << p.readAll().toStdString() << ultime(registroErrori(), 40).toStdString();
    return riuscito;
}

bool SistemaStampaProva::aggiungiCoda(const QString &nome, bool predefinita)
{
    // The description was written once at start and is shared by the queues made here: A4 first,
    // then Letter, with no margins.
    return installaCoda(nome, QDir(m_cartella.path()).filePath(QStringLiteral("prova.ppd")), predefinita);
}

bool SistemaStampaProva::aggiungiCodaConMargini(const QString &nome, bool predefinita)
{
    // The margins come from the default argument of aggiungiCodaConCarte(), 18 points at the sides
    // and 36 at top and bottom.
    return aggiungiCodaConCarte(nome, {A4, Letter}, predefinita);
}

bool SistemaStampaProva::aggiungiCodaConCarte(const QString &nome, const QList<Carta> &carte,
                                              bool predefinita, Margini margini)
{
    const QDir d(m_cartella.path());
    // The description is named after the queue, so queues with different papers do not overwrite
    // each other's; making a queue again under the same name replaces its file.
    const QString descrizione = d.filePath(nome + QStringLiteral(".ppd"));
    const bool scritta =
        scrivi(descrizione, descrizioneStampante(d.filePath(QStringLiteral("copia")), carte, margini));
    EXPECT_TRUE(scritta);
    return scritta && installaCoda(nome, descrizione, predefinita);
}

QString SistemaStampaProva::impaginazioneMancante()
{
    // Looks at the file itself, with no daemon needed, so it can be asked before any object
    // exists.
    return QFileInfo(Impaginatore).isExecutable()
               ? QString()
               : Impaginatore + QStringLiteral(" is missing (Debian's cups-filters-core-drivers)");
}

bool SistemaStampaProva::aggiungiCodaCheImpagina(const QString &nome, bool predefinita)
{
    const QDir d(m_cartella.path());
    const QString descrizione = d.filePath(nome + QStringLiteral(".ppd"));
    // The last argument is what brings in the system's own filter and the two-sided options; A4 is
    // the only paper offered.
    const bool scritta =
        scrivi(descrizione, descrizioneStampante(d.filePath(QStringLiteral("copia")), {A4}, {0, 0}, true));
    EXPECT_TRUE(scritta);
    return scritta && installaCoda(nome, descrizione, predefinita);
}

bool SistemaStampaProva::aggiungiCodaInGrigio(const QString &nome, bool predefinita)
{
    const QDir d(m_cartella.path());
    const QString descrizione = d.filePath(nome + QStringLiteral(".ppd"));
    // The two flags are impagina and aColori, both false: an ordinary queue in all but its colour
    // lines.
    const bool scritta = scrivi(descrizione, descrizioneStampante(d.filePath(QStringLiteral("copia")),
                                                                  {A4, Letter}, {0, 0}, false, false));
    EXPECT_TRUE(scritta);
    return scritta && installaCoda(nome, descrizione, predefinita);
}

bool SistemaStampaProva::aggiungiCodaSenzaDescrizione(const QString &nome, bool predefinita)
{
    // An empty description makes installaCoda() leave out -P altogether, and lpadmin then makes
    // the queue without a driver.
    return installaCoda(nome, QString(), predefinita);
}

bool SistemaStampaProva::installaCoda(const QString &nome, const QString &descrizione, bool predefinita)
{
    QStringList argomenti{QStringLiteral("-p"), nome, QStringLiteral("-v"),
                          QStringLiteral("file://") + documento(nome)};
    if (!descrizione.isEmpty())
        argomenti << QStringLiteral("-P") << descrizione;
    // The place of -E matters to lpadmin: after -p it enables the queue and makes it accept jobs,
    // while before it the same letter asks for encryption. Hence it is added last.
    if (!comando(QStringLiteral("lpadmin"), argomenti << QStringLiteral("-E")))
        return false;
    // The default is set by a second command, once the queue exists. When that one fails the
    // result is false although the queue is there.
    return !predefinita || comando(QStringLiteral("lpadmin"), {QStringLiteral("-d"), nome});
}

// Closes the queue to new jobs; those it already holds can still print.
bool SistemaStampaProva::rifiuta(const QString &coda)
{
    return comando(QStringLiteral("cupsreject"), {coda});
}

// The opposite of rifiuta(): printing stops but new jobs are still accepted, and they wait until
// riprendi().
bool SistemaStampaProva::sospendi(const QString &coda)
{
    return comando(QStringLiteral("cupsdisable"), {coda});
}

bool SistemaStampaProva::riprendi(const QString &coda)
{
    return comando(QStringLiteral("cupsenable"), {coda});
}

bool SistemaStampaProva::rimuovi(const QString &coda)
{
    return comando(QStringLiteral("lpadmin"), {QStringLiteral("-x"), coda});
}

bool SistemaStampaProva::ferma()
{
    // Sends the ordinary end signal, which a daemon held by blocca() does not act on until it runs
    // again. The process's address is left as it is, so later questions find nobody there.
    m_cupsd.terminate();
    const bool fermato = m_cupsd.waitForFinished(30000);
    EXPECT_TRUE(fermato) << "cupsd did not stop";
    return fermato;
}

bool SistemaStampaProva::segnale(int numero)
{
    const qint64 pid = m_cupsd.processId();
    // processId() is 0 when the daemon is not running, and kill() with 0 would signal the test's
    // own process group, hence the check before it.
    return pid > 0 && ::kill(pid_t(pid), numero) == 0;
}

bool SistemaStampaProva::blocca()
{
    // SIGSTOP cannot be caught or ignored, and the listening socket stays open, so the kernel goes
    // on queueing connections.
    const bool bloccato = segnale(SIGSTOP);
    EXPECT_TRUE(bloccato) << "cupsd is not running";
    // Dropped only once the daemon is really stopped, which brings back the program's own bound;
    // ripartiDaBlocco() sets the wider one again.
    if (bloccato)
        m_limiteDiProva.reset();
    return bloccato;
}

bool SistemaStampaProva::ripartiDaBlocco()
{
    const bool ripartito = segnale(SIGCONT);
    EXPECT_TRUE(ripartito) << "cupsd is not running";
    if (!ripartito)
        return false;
    // The wider limit returns only after an answer, so a daemon that stays silent leaves the
    // program's own bound in force.
    const bool risponde = attendiRisposta();
    EXPECT_TRUE(risponde) << "cupsd did not answer once it ran again";
    // The limit may still be held, as when the daemon was only slowed by rallenta(); it is then
    // left alone instead of being made anew.
    if (risponde && !m_limiteDiProva)
        m_limiteDiProva.emplace(LimiteAttesa);
    return risponde;
}

bool SistemaStampaProva::rallenta(std::chrono::milliseconds per)
{
    const bool fermato = segnale(SIGSTOP);
    EXPECT_TRUE(fermato) << "cupsd is not running";
    // Returns at once; the timer needs this thread's event loop to run for the daemon to go on.
    // Tied to m_ripresa, it dies with the object, and the destructor then wakes the daemon itself.
    // Unlike blocca(), this keeps the wider limit, so the program waits for the late answer.
    if (fermato)
        QTimer::singleShot(per, &m_ripresa, [this] { segnale(SIGCONT); });
    return fermato;
}

bool SistemaStampaProva::attendiRisposta() const
{
    // One bound covers all the tries: each question gets what is left of it, and at least 1 ms, so
    // the last never goes out with no time. The thread is joined before its result is read, which
    // is what lets it write to a local variable.
    const QDeadlineTimer limite(LimiteAttesa);
    for (;;) {
        // A thread of its own, as the program's: the printing library keeps what each thread first
        // read, and this one's would outlive the system.
        const std::chrono::milliseconds resto(std::max<qint64>(1, limite.remainingTime()));
        bool risponde = false;
        std::thread([&risponde, resto] { risponde = VPChiediSistemaStampa(resto).risponde; }).join();
        if (risponde)
            return true;
        if (limite.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

QByteArray SistemaStampaProva::indirizzo() const
{
    return QFile::encodeName(m_presa);
}

bool SistemaStampaProva::accoda(const QString &coda, const QString &titolo)
{
    // One blank page of 595 by 842 points, A4, written again at each call with the same content;
    // jobs differ only by their title.
    const QString pagina = QDir(m_cartella.path()).filePath(QStringLiteral("pagina.pdf"));
    const bool scritta = scrivi(pagina, "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n"
                                        "2 0 obj<</Type/Pages/Kids[3 0 R]/Count 1>>endobj\n"
                                        "3 0 obj<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]>>endobj\n"
                                        "trailer<</Root 1 0 R>>\n%%EOF\n");
    EXPECT_TRUE(scritta);
    return scritta && accodaFile(coda, pagina, {QStringLiteral("-t"), titolo});
}

bool SistemaStampaProva::accodaFile(const QString &coda, const QString &file, const QStringList &opzioni)
{
    // The options stand between the queue and the file because lp takes what follows its options
    // as files to print.
    return comando(QStringLiteral("lp"),
                   QStringList{QStringLiteral("-d"), coda} + opzioni + QStringList{file});
}

int SistemaStampaProva::accodaSenzaDocumento(const QString &coda, const QString &titolo)
{
    // Only the job is created and no document is sent, so it stays open in the queue. The call is
    // made from the test process itself, hence under the same user as the program under test.
    const int numero =
        cupsCreateJob(CUPS_HTTP_DEFAULT, coda.toUtf8().constData(), titolo.toUtf8().constData(), 0, nullptr);
    EXPECT_GT(numero, 0) << "Create-Job: " << cupsLastErrorString();
    return numero;
}

bool SistemaStampaProva::impostaPredefinito(const QString &coda, const QString &opzione,
                                            const QString &valore)
{
    // The option's name gets the ending -default: "number-up" and "2" become number-up-default=2,
    // which holds for jobs that do not set the option themselves.
    return comando(QStringLiteral("lpadmin"), {QStringLiteral("-p"), coda, QStringLiteral("-o"),
                                               opzione + QStringLiteral("-default=") + valore});
}

QList<SistemaStampaProva::Lavoro> SistemaStampaProva::lavori(const QString &coda) const
{
    cups_job_t *elenco = nullptr;
    // The 0 asks for every user's jobs, not just this one's, and the last argument includes
    // finished ones. The titles are copied out before the list is freed.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &elenco, coda.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<Lavoro> trovati;
    for (int i = 0; i < n; ++i)
        trovati.append({elenco[i].id, QString::fromUtf8(elenco[i].title), int(elenco[i].state)});
    cupsFreeJobs(n, elenco);
    // Job numbers grow as jobs are made, so sorting by them gives the oldest first.
    std::sort(trovati.begin(), trovati.end(), [](const Lavoro &a, const Lavoro &b) { return a.id < b.id; });
    return trovati;
}

QString SistemaStampaProva::carta(int lavoro) const
{
    return attributo(lavoro, "media");
}

QString SistemaStampaProva::attributo(int lavoro, const char *nome) const
{
    // No attributes are named in the request, and the one wanted is picked from the answer. The
    // job is identified by the number in its address.
    ipp_t *domanda = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(lavoro);
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ippAddString(domanda, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest() frees the request, so only the answer is deleted below. When it fails the
    // answer is null, which the ipp functions accept, and the result is an empty text.
    ipp_t *risposta = cupsDoRequest(CUPS_HTTP_DEFAULT, domanda, "/");
    ipp_attribute_t *trovato = ippFindAttribute(risposta, nome, IPP_TAG_ZERO);
    // Holds 255 bytes and the closing zero; a longer value is cut. IPP_TAG_ZERO above accepts the
    // attribute whatever its type, and several values come out joined by commas.
    char testo[256] = {};
    if (trovato)
        ippAttributeString(trovato, testo, sizeof(testo));
    ippDelete(risposta);
    return QString::fromUtf8(testo);
}

bool SistemaStampaProva::attendiStampati(const QString &coda) const
{
    const QDeadlineTimer limite(30000);
    for (;;) {
        const QList<Lavoro> tutti = lavori(coda);
        // The states from 7 on are final: cancelled, aborted and completed. True therefore says
        // that nothing is left to do, not that everything printed, and a queue with no jobs passes
        // at once. A suspended queue with waiting jobs runs into the 30 seconds.
        const bool finiti = std::all_of(tutti.begin(), tutti.end(),
                                        [](const Lavoro &l) { return l.stato >= IPP_JSTATE_CANCELED; });
        if (finiti)
            return true;
        if (limite.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

bool SistemaStampaProva::attendiAnnullati(const QString &coda, const QString &titolo,
                                          QList<Lavoro> *lavori) const
{
    const QDeadlineTimer limite(LimiteAttesa);
    for (;;) {
        // The parameter hides the method of the same name, hence this->.
        QList<Lavoro> suoi = this->lavori(coda);
        suoi.removeIf([&titolo](const Lavoro &l) { return !titolo.isEmpty() && l.titolo != titolo; });
        // Written at each turn, so after a timeout the caller can show the jobs as they last
        // stood; on success it holds the cancelled ones.
        if (lavori)
            *lavori = suoi;
        // An empty list is not enough here, unlike in attendiStampati(): the job may not have
        // reached the queue yet. A job that completed or was aborted does not count as cancelled,
        // and the wait then ends at the bound.
        if (!suoi.isEmpty() && std::all_of(suoi.begin(), suoi.end(),
                                           [](const Lavoro &l) { return l.stato == IPP_JSTATE_CANCELED; }))
            return true;
        if (limite.hasExpired())
            return false;
        QThread::msleep(20);
    }
}

QString SistemaStampaProva::documento(const QString &coda) const
{
    // installaCoda() builds the queue's device from this same path, so the two agree for any queue
    // made by this class.
    return QDir(m_cartella.path()).filePath(QStringLiteral("stampe/") + coda + QStringLiteral(".pdf"));
}

QStringList SistemaStampaProva::richieste() const
{
    // Each line ends with the operation and its status.
    QStringList operazioni;
    for (const QString &riga : registro(QStringLiteral("access_log"))) {
        const QStringList campi = riga.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line ending in "200 182 CUPS-Get-Default successful-ok" gives CUPS-Get-Default, the
        // last field but one. Counting from the end avoids depending on the fields before it, and
        // a line with a single field gives an empty text, since value() accepts an index out of
        // range.
        operazioni.append(campi.value(campi.size() - 2));
    }
    return operazioni;
}
