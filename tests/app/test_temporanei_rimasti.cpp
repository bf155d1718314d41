// The temporary files that the data folder would not let go: the real executable removes them at its
// start and as it ends, once the folder takes it, and nothing else of the folder; never while another
// run of the program uses the folder.
#include "AmbienteAvvio.h"

#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "support/LimiteAttesa.h"
#include "support/ParteMancante.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another run of the program on the same data folder (the program's own code, in a child process),
// with a temporary file of its own there, until it is killed.
class AltraEsecuzione
{
public:
    explicit AltraEsecuzione(const QString &dati)
    {
        int canale[2];
        if (::pipe(canale) != 0)
            return;
        const pid_t genitore = ::getpid();
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(canale[0]);
            if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != genitore)
                ::_exit(1);
            qputenv("CORVALINDO_HOME", QFile::encodeName(dati));
            rimuoviTemporaneiRimasti();
            const QByteArray file = QFile::encodeName(mkzFileTemporaneoNome()) + '\n';
            if (::write(canale[1], file.constData(), size_t(file.size())) != file.size())
                ::_exit(1);
            for (;;)
                ::pause();
        }
        ::close(canale[1]);
        QByteArray letto;
        char c = 0;
        while (::read(canale[0], &c, 1) == 1 && c != '\n')
            letto += c;
        ::close(canale[0]);
        m_file = QFile::decodeName(letto);
    }
    ~AltraEsecuzione() { uccidi(); }
    AltraEsecuzione(const AltraEsecuzione &) = delete;
    AltraEsecuzione &operator=(const AltraEsecuzione &) = delete;

    // Its temporary file; empty when it made none.
    QString file() const { return m_file; }
    void uccidi()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    QString m_file;
};

class TemporaneiRimasti : public testing::Test
{
protected:
    TemporaneiRimasti() { QDir().mkpath(m_dati); }

    // A temporary file an earlier run could not remove.
    QString rimasto(const QString &nome) const
    {
        QFile f(QDir(m_dati).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
        f.write(QByteArray(300, 'c'));
        return f.fileName();
    }
    QStringList contenuto() const
    {
        QStringList nomi = QDir(m_dati).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // What any start makes there.
        for (const QString &sempre : {QStringLiteral("Archivio"), QStringLiteral("MatriciN"),
                                      QStringLiteral("Sistemi"), QStringLiteral("Update.dat")})
            nomi.removeAll(sempre);
        return nomi;
    }

    // Starts the program, which closes by itself once started; durante is called with it while it runs.
    // Through `comando` where given, which then starts the program.
    void avvia(const std::function<void()> &durante = {}, const QStringList &comando = {})
    {
        QProcess programma;
        programma.setProcessEnvironment(m_ambiente);
        programma.setProcessChannelMode(QProcess::MergedChannels);
        if (comando.isEmpty())
            programma.start(QStringLiteral(CV_PROGRAMMA), {});
        else
            programma.start(comando.first(), comando.mid(1));
        ASSERT_TRUE(programma.waitForStarted(10000));
        const QDeadlineTimer limite(LimiteAttesa);
        while (!programma.waitForFinished(10) && !limite.hasExpired())
            if (durante)
                durante();
        if (programma.state() != QProcess::NotRunning) {
            programma.kill();
            programma.waitForFinished();
            FAIL() << "the program did not end: " << programma.readAll().toStdString();
        }
        m_uscita = programma.readAll();
        m_codice = programma.exitCode();
        EXPECT_EQ(programma.exitStatus(), QProcess::NormalExit);
        // 77: the command could not set up what it starts the program in.
        EXPECT_TRUE(m_codice == 0 || (!comando.isEmpty() && m_codice == 77)) << m_uscita.toStdString();
    }

    QTemporaryDir m_radice;
    QProcessEnvironment m_ambiente = ambienteProva(m_radice);
    const QString m_dati = m_ambiente.value(QStringLiteral("CORVALINDO_HOME"));
    int m_codice = -1;
    QByteArray m_uscita;
};

} // namespace

// A start removes the temporary files an earlier run left, and only those: files and folders of other
// forms stay, the save's named copies among them. One left while the program runs (its folder
// refused to let it go, and takes it again) goes as the program ends.
TEST_F(TemporaneiRimasti, TheStartAndTheEndRemoveTheLeftoversAndNothingElse)
{
    rimasto(QStringLiteral("~4637319037809AH~.tmp"));
    rimasto(QStringLiteral("~4637319037810ZZ~.tmp"));
    const QStringList restano{QStringLiteral(".~12-34.tmp"),
                              QStringLiteral("Prova.Cvs"),
                              QStringLiteral("~4637319037809AH~.tmp.bak"),
                              QStringLiteral("~nota~.tmp"),
                              QStringLiteral("~4637319037811ah~.tmp"),
                              QStringLiteral("~AB~.tmp"),
                              QStringLiteral("~46373190378141A~.tmp")};
    for (const QString &nome : restano)
        rimasto(nome);
    ASSERT_TRUE(QDir(m_dati).mkdir(QStringLiteral("~4637319037812AB~.tmp")));

    avvia();
    QStringList attesi = restano;
    attesi << QStringLiteral("~4637319037812AB~.tmp");
    attesi.sort();
    EXPECT_EQ(contenuto(), attesi);

    // Once the program has made its own temporary file, it is past its start.
    bool lasciato = false;
    avvia([&] {
        if (lasciato)
            return;
        for (const QString &nome : contenuto())
            if (mkzFileTemporaneoDelProgramma(nome)) {
                rimasto(QStringLiteral("~4637319037813CD~.tmp"));
                lasciato = true;
                return;
            }
    });
    EXPECT_TRUE(lasciato) << "the program made no temporary file in its data folder";
    EXPECT_EQ(contenuto(), attesi);
}

// The data folder on a read-only disk at the start (the folder bound onto itself and remounted
// read-only, in a mount namespace of the start's own), writable again while the program runs: the
// leftover the start could not remove goes as the program ends normally.
TEST_F(TemporaneiRimasti, ALeftoverOfAReadOnlyFolderGoesAtTheEndOnceTheFolderTakesIt)
{
    const QString vecchio = rimasto(QStringLiteral("~4637319037809AH~.tmp"));
    const QString altro = rimasto(QStringLiteral("Prova.Cvs"));
    const QString scrivibile = m_radice.filePath(QStringLiteral("scrivibile"));
    QStringList comando{QStringLiteral("unshare"), QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private")};
    if (::geteuid() != 0)
        comando.insert(1, QStringLiteral("--map-root-user"));
    comando << QStringLiteral("sh") << QStringLiteral("-c")
            << QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 77; "
                              "\"$2\" & programma=$!; "
                              "while [ ! -e \"$3\" ] && kill -0 $programma 2>/dev/null; do sleep 0.05; done; "
                              "mount -o remount,bind,rw \"$1\" || exit 78; wait $programma")
            << QStringLiteral("sh") << m_dati << QStringLiteral(CV_PROGRAMMA) << scrivibile;

    // Once the program has made a temporary file in its private folder, the data folder refusing it,
    // it is past its start: the folder becomes writable.
    const QString temporanea = m_ambiente.value(QStringLiteral("TMPDIR"));
    bool reso = false;
    bool restavaAllAvvio = false;
    avvia(
        [&] {
            if (reso)
                return;
            const QStringList cartelle = QDir(temporanea)
                                             .entryList({QStringLiteral("Corvalindo-*")},
                                                        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &cartella : cartelle)
                if (!QDir(temporanea + u'/' + cartella)
                         .entryList({QStringLiteral("~*~.tmp")}, QDir::Files | QDir::Hidden)
                         .isEmpty()) {
                    restavaAllAvvio = QFileInfo::exists(vecchio);
                    QFile(scrivibile).open(QIODevice::WriteOnly);
                    reso = true;
                    return;
                }
        },
        comando);
    if (m_codice == 77)
        SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << m_uscita.toStdString();
    ASSERT_TRUE(reso) << "the program made no temporary file in its private folder\n"
                      << m_uscita.toStdString();
    EXPECT_TRUE(restavaAllAvvio) << "the start removed a file from a read-only folder";
    EXPECT_FALSE(QFileInfo::exists(vecchio)) << m_uscita.toStdString();
    EXPECT_TRUE(QFileInfo::exists(altro));
    EXPECT_FALSE(m_uscita.contains("QRegularExpression")) << m_uscita.toStdString();
}

// While another run uses the data folder, the leftovers stay with its own files, whose names tell
// nothing of whose they are; the start after that run was killed removes them all.
TEST_F(TemporaneiRimasti, WhileAnotherRunUsesTheFolderTheyStay)
{
    AltraEsecuzione altra(m_dati);
    ASSERT_FALSE(altra.file().isEmpty());
    const QString vecchio = rimasto(QStringLiteral("~4637319037809AH~.tmp"));

    avvia();
    EXPECT_TRUE(QFileInfo::exists(altra.file()));
    EXPECT_TRUE(QFileInfo::exists(vecchio));

    altra.uccidi();
    avvia();
    EXPECT_EQ(contenuto(), QStringList());
}
