#include "AmbienteAvvio.h"
#include "support/ParteMancante.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t nessuno = 65534;

struct EsitoInstallazione
{
    int codice = -1;
    QByteArray uscita;
};

// `cmake --install` of this build, of one component or of the program, into a folder of the test's own
// (DESTDIR), as root does it on a machine whose umask keeps everything new to root alone.
EsitoInstallazione installa(const QString &radice, const QStringList &componente = {})
{
    QProcess cmake;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DESTDIR"), radice);
    cmake.setProcessEnvironment(ambiente);
    cmake.setProcessChannelMode(QProcess::MergedChannels);
    cmake.setChildProcessModifier([] { ::umask(077); });
    cmake.start(QStringLiteral(CV_CMAKE),
                QStringList{QStringLiteral("--install"), QStringLiteral(CV_BUILD)} + componente);
    EsitoInstallazione esito;
    if (!cmake.waitForStarted() ||
        !cmake.waitForFinished(int(std::chrono::milliseconds(LimiteAttesa).count()))) {
        esito.uscita = "cmake --install did not start or did not end: " + cmake.errorString().toUtf8();
        return esito;
    }
    esito.uscita = cmake.readAll();
    esito.codice = cmake.exitStatus() == QProcess::NormalExit ? cmake.exitCode() : -1;
    return esito;
}

// What the README's `cmake --install build` puts in place, made once from this build into a folder
// of the test's own.
class Installazione : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_radice = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_radice->isValid());
        // Another user reaches the installation through the folders of its prefix, as through /usr/local.
        ASSERT_TRUE(QDir().mkpath(prefisso()));
        for (QString cartella = prefisso(); cartella.startsWith(s_radice->path());
             cartella = QFileInfo(cartella).path())
            ::chmod(QFile::encodeName(cartella).constData(), 0755);
        const EsitoInstallazione esito = installa(s_radice->path());
        s_uscitaInstallazione = esito.uscita;
        s_esitoInstallazione = esito.codice;
    }
    static void TearDownTestSuite() { s_radice.reset(); }

    // Where the build installs, under the test's folder.
    static QString prefisso() { return s_radice->path() + QStringLiteral(CV_PREFISSO); }

    static std::unique_ptr<QTemporaryDir> s_radice;
    static int s_esitoInstallazione;
    static QByteArray s_uscitaInstallazione;
};

std::unique_ptr<QTemporaryDir> Installazione::s_radice;
int Installazione::s_esitoInstallazione = -1;
QByteArray Installazione::s_uscitaInstallazione;

// The matrices the program ships, by name.
QStringList matriciDistribuite()
{
    return QDir(QStringLiteral(CV_MATRICI_DATA))
        .entryList({QStringLiteral("QPNumeri.*"), QStringLiteral("NQP*.MAT")}, QDir::Files, QDir::Name);
}

} // namespace

// The program, its library, the desktop's files, the manual and the matrices, and nothing else: no
// developer's tool, which a build of the program alone (tools/run.sh) does not make. Every folder and
// file can be read by every user, and the program run, whatever root's umask.
TEST_F(Installazione, InstallsTheProgramsFilesForEveryUser)
{
    ASSERT_EQ(s_esitoInstallazione, 0) << s_uscitaInstallazione.toStdString();
    const QString lib = QStringLiteral(CV_LIBDIR);
    QStringList attesi{QStringLiteral("bin/Corvalindo"),
                       lib + QStringLiteral("/libMkzControlPunti.so"),
                       lib + QStringLiteral("/libMkzControlPunti.so.1"),
                       lib + QStringLiteral("/libMkzControlPunti.so.1.0.0"),
                       QStringLiteral("share/applications/corvalindo.desktop"),
                       QStringLiteral("share/mime/packages/corvalindo.xml"),
                       QStringLiteral("share/icons/hicolor/scalable/apps/corvalindo.svg"),
                       QStringLiteral("share/icons/hicolor/scalable/mimetypes/corvalindo-file.svg"),
                       QStringLiteral("share/corvalindo/Corvalindo.html")};
    const QStringList matrici = matriciDistribuite();
    ASSERT_GT(matrici.size(), 100);
    for (const QString &matrice : matrici)
        attesi << QStringLiteral("share/corvalindo/MatriciN/") + matrice;
    attesi.sort();

    const QDir radice(prefisso());
    QStringList installati;
    QDirIterator tutti(prefisso(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (tutti.hasNext()) {
        const QFileInfo voce(tutti.next());
        struct stat stato
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(voce.filePath()).constData(), &stato), 0);
        EXPECT_TRUE(stato.st_mode & S_IROTH)
            << "not readable by other users: " << voce.filePath().toStdString();
        if (voce.isDir() || voce.fileName() == QLatin1String("Corvalindo")) {
            EXPECT_TRUE(stato.st_mode & S_IXOTH)
                << "closed to other users: " << voce.filePath().toStdString();
        }
        if (!voce.isDir())
            installati << radice.relativeFilePath(voce.filePath());
    }
    installati.sort();
    EXPECT_EQ(installati, attesi);
}

// The installed program starts for another user than root, who installed it (the user nobody), on data
// folders of that user's own: it finds its library, and the matrices it installs into the data folder
// come from its share folder.
TEST_F(Installazione, TheInstalledProgramStartsForAnotherUser)
{
    ASSERT_EQ(s_esitoInstallazione, 0) << s_uscitaInstallazione.toStdString();
    if (::geteuid() != 0)
        SALTA_SENZA_PARTE("root, to start the program as another user");
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (setpriv.isEmpty())
        SALTA_SENZA_PARTE("setpriv (util-linux)") << "the program cannot be started as another user";
    if (!QFileInfo(QDir::tempPath()).permission(QFile::ExeOther))
        GTEST_SKIP() << "the temporary folder " << QDir::tempPath().toStdString()
                     << " is closed to other users, who cannot reach a folder in it";

    QTemporaryDir utente;
    ASSERT_TRUE(utente.isValid());
    QProcessEnvironment ambiente = ambienteProva(utente);
    for (const char *variabile : {"HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString cartella = utente.filePath(QString::fromLatin1(variabile));
        QDir().mkpath(cartella);
        ::chmod(QFile::encodeName(cartella).constData(), 0700);
        ambiente.insert(QString::fromLatin1(variabile), cartella);
    }
    QDirIterator tutti(utente.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    ASSERT_EQ(::chown(QFile::encodeName(utente.path()).constData(), nessuno, nessuno), 0);
    while (tutti.hasNext())
        ASSERT_EQ(::chown(QFile::encodeName(tutti.next()).constData(), nessuno, nessuno), 0);
    const QStringList comando{setpriv,
                              QStringLiteral("--reuid=65534"),
                              QStringLiteral("--regid=65534"),
                              QStringLiteral("--clear-groups"),
                              QStringLiteral("--"),
                              prefisso() + QStringLiteral("/bin/Corvalindo")};

    const EsitoProgramma esito = eseguiProgramma(comando, ambiente);

    EXPECT_TRUE(esito.normale) << esito.uscita.toStdString();
    EXPECT_EQ(esito.codice, 0) << esito.uscita.toStdString();
    QFile installata(prefisso() + QStringLiteral("/share/corvalindo/MatriciN/NQP10.MAT"));
    QFile copiata(utente.filePath(QStringLiteral("dati/MatriciN/NQP10.MAT")));
    ASSERT_TRUE(installata.open(QIODevice::ReadOnly));
    ASSERT_TRUE(copiata.open(QIODevice::ReadOnly)) << "the start installed no matrices";
    EXPECT_EQ(copiata.readAll(), installata.readAll());
}

// The form designer's plugin, installed as the README says after the program: its folders open to every
// user as the program's are, whatever root's umask, and the plugin, loaded, takes the score-selector
// library the installation put in place, not one of the build's or of the machine's.
TEST(InstallazioneDesigner, ThePluginFindsTheInstalledLibraryAndIsOpenToEveryUser)
{
    const QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    const QString prefisso = radice.path() + QStringLiteral(CV_PREFISSO);
    ASSERT_TRUE(QDir().mkpath(prefisso));
    for (QString cartella = prefisso; cartella.startsWith(radice.path());
         cartella = QFileInfo(cartella).path())
        ::chmod(QFile::encodeName(cartella).constData(), 0755);
    const EsitoInstallazione programma = installa(radice.path());
    ASSERT_EQ(programma.codice, 0) << programma.uscita.toStdString();
    const EsitoInstallazione designer = installa(radice.path(), {"--component", "designer"});
    ASSERT_EQ(designer.codice, 0) << designer.uscita.toStdString();

    const QString lib = prefisso + QLatin1Char('/') + QStringLiteral(CV_LIBDIR);
    const QString plugin = lib + QStringLiteral("/qt6/plugins/designer/libMkzControlPuntiDesigner.so");
    ASSERT_TRUE(QFileInfo::exists(plugin)) << designer.uscita.toStdString();
    for (QString voce = plugin; voce != prefisso; voce = QFileInfo(voce).path()) {
        struct stat stato
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(voce).constData(), &stato), 0) << voce.toStdString();
        EXPECT_TRUE(stato.st_mode & S_IROTH) << "not readable by other users: " << voce.toStdString();
        if (voce != plugin) {
            EXPECT_TRUE(stato.st_mode & S_IXOTH) << "closed to other users: " << voce.toStdString();
        }
    }

    void *caricato = ::dlopen(QFile::encodeName(plugin).constData(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(caricato, nullptr) << ::dlerror();
    void *libreria = ::dlopen("libMkzControlPunti.so.1", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(libreria, nullptr) << "the plugin loaded without the score-selector library";
    link_map *mappa = nullptr;
    ASSERT_EQ(::dlinfo(libreria, RTLD_DI_LINKMAP, &mappa), 0) << ::dlerror();
    EXPECT_EQ(QFileInfo(QFile::decodeName(mappa->l_name)).canonicalFilePath(),
              QFileInfo(lib + QStringLiteral("/libMkzControlPunti.so.1")).canonicalFilePath());
    ::dlclose(libreria);
}
