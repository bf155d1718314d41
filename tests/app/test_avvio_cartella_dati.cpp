#include "AmbienteAvvio.h"

#include "support/CartelleDelDiscoMancanti.h"
#include "support/ParteMancante.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// The real executable started on a data folder that earlier starts filled and that it can no longer
// write: never an abort. It says so once, naming the folder, the reason and what cannot be done, and
// opens its main window; with no temporary location either, it ends cleanly, saying why.

namespace {

// How a start of the program ended, and everything it printed.
struct Avvio
{
    bool normale = false;
    int codice = -1;
    QString uscita;
};

Avvio avvia(const QString &programma, const QStringList &argomenti, const QProcessEnvironment &ambiente)
{
    QProcess processo;
    processo.setProcessEnvironment(ambiente);
    processo.setProcessChannelMode(QProcess::MergedChannels);
    processo.start(programma, argomenti);
    Avvio avvio;
    if (!processo.waitForStarted(10000) || !processo.waitForFinished(60000)) {
        processo.kill();
        processo.waitForFinished();
        avvio.uscita = QStringLiteral("(not ended within 60 s) ");
    }
    avvio.normale = processo.exitStatus() == QProcess::NormalExit;
    avvio.codice = processo.exitCode();
    avvio.uscita += QString::fromUtf8(processo.readAll());
    return avvio;
}

// A message of the program, as a start that nobody answers prints it.
const QString Messaggio = QStringLiteral("Messaggio senza interfaccia: ");

// What the start tells of the data folder at dati that cannot be written for `motivo`; every folder of
// it is as the first start made it.
QString avvisoCartellaDati(const QString &dati, const QString &motivo)
{
    return QStringLiteral("Impossibile scrivere nella cartella dei dati <") + dati +
           QStringLiteral(">.\r\n\r\n") + motivo +
           QStringLiteral("\r\n\r\nFinché non sarà possibile, il programma non potrà:\r\n"
                          "- salvare i sistemi nella cartella <") +
           dati +
           QStringLiteral("/Sistemi>;\r\n"
                          "- aggiornare l'archivio estrazioni e le sue statistiche;\r\n"
                          "- installare o aggiungere matrici;\r\n"
                          "- scaricare gli aggiornamenti.\r\n\r\n"
                          "I sistemi si possono comunque aprire, sviluppare, stampare e salvare con nome in "
                          "un'altra cartella.");
}

// The start ended normally with `codice`, no part of it aborted, and it told exactly `messaggi`.
void expectAvvio(const Avvio &avvio, int codice, const QStringList &messaggi)
{
    EXPECT_TRUE(avvio.normale) << avvio.uscita.toStdString();
    EXPECT_EQ(avvio.codice, codice) << avvio.uscita.toStdString();
    EXPECT_FALSE(avvio.uscita.contains(QStringLiteral("terminate called"))) << avvio.uscita.toStdString();
    EXPECT_EQ(avvio.uscita.count(Messaggio), messaggi.size()) << avvio.uscita.toStdString();
    for (const QString &m : messaggi)
        EXPECT_TRUE(avvio.uscita.contains(Messaggio + m)) << m.toStdString() << "\n---\n"
                                                          << avvio.uscita.toStdString();
}

class AvvioCartellaDati : public testing::Test
{
protected:
    // A data folder that a first start filled: the systems' folder, the draw archive with its
    // statistics, the matrices.
    static void SetUpTestSuite()
    {
        s_radice = new QTemporaryDir;
        const Avvio primo = avvia(QStringLiteral(CV_PROGRAMMA), {}, ambienteProva(*s_radice));
        ASSERT_TRUE(primo.normale && primo.codice == 0) << primo.uscita.toStdString();
        ASSERT_TRUE(QFileInfo::exists(dati() + QStringLiteral("/Archivio/Storico.dat")));
    }
    static void TearDownTestSuite()
    {
        delete s_radice;
        s_radice = nullptr;
    }

    static QString dati() { return s_radice->filePath(QStringLiteral("dati")); }
    static QString impostazioni()
    {
        return s_radice->filePath(QStringLiteral("config/Ombracolino/Corvalindo2.conf"));
    }
    // The main window writes its state at exit: cleared before a start, it tells whether the window came.
    static void dimenticaFinestra()
    {
        QSettings(impostazioni(), QSettings::IniFormat).remove(QStringLiteral("StatusForm"));
    }
    static bool finestraAperta()
    {
        return QSettings(impostazioni(), QSettings::IniFormat).contains(QStringLiteral("StatusForm"));
    }
    // A folder of the start's own under the test's folder.
    static QString cartella(const char *nome)
    {
        const QString percorso = s_radice->filePath(QString::fromLatin1(nome));
        QDir().mkpath(percorso);
        QFile::setPermissions(percorso,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return percorso;
    }

    // The environment of starts with settings and a data folder of their own (config-<nome>, dati-<nome>),
    // after a first start, whose settings say their release; impostazioni takes the settings' file.
    static QProcessEnvironment ambienteProprio(const QString &nome, QString &impostazioni)
    {
        const QString configurazione = cartella(qPrintable(QStringLiteral("config-") + nome));
        impostazioni = configurazione + QStringLiteral("/Ombracolino/Corvalindo2.conf");
        QProcessEnvironment ambiente = ambienteProva(*s_radice);
        ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
        ambiente.insert(QStringLiteral("CORVALINDO_HOME"),
                        s_radice->filePath(QStringLiteral("dati-") + nome));
        ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
        expectAvvio(avvia(QStringLiteral(CV_PROGRAMMA), {}, ambiente), 0, {});
        return ambiente;
    }

    static QTemporaryDir *s_radice;
};

QTemporaryDir *AvvioCartellaDati::s_radice = nullptr;

// The arguments of `unshare` that run the shell script `script` with argomenti in a mount namespace of
// the start's own; the script ends with code 77 where it cannot set the namespace up.
QStringList inSpazioDiMontaggioProprio(const QString &script, const QStringList &argomenti)
{
    QStringList comando{QStringLiteral("--mount"), QStringLiteral("--propagation"),
                        QStringLiteral("private")};
    if (::geteuid() != 0)
        comando.prepend(QStringLiteral("--map-root-user"));
    return comando << QStringLiteral("sh") << QStringLiteral("-c") << script << QStringLiteral("sh")
                   << argomenti;
}

// The arguments of `unshare` that start the program with the folder `cartella` bound onto itself and
// remounted read-only, in a mount namespace of the start's own; it ends with code 77 where that
// cannot be done.
QStringList suCartellaDiSolaLettura(const QString &cartella)
{
    return inSpazioDiMontaggioProprio(
        QStringLiteral(
            "mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" || exit 77; exec \"$2\""),
        {cartella, QStringLiteral(CV_PROGRAMMA)});
}

// The arguments of `unshare` that start the program in a mount namespace of the start's own, with the
// file `tabella`, where given, bound onto /etc/fstab, as the system's table of file systems, and the folder
// `disco`, where given, bound onto `punto`, as a disk mounted there; it ends with code 77 where that cannot
// be done.
QStringList conDischi(const QString &tabella, const QString &disco = {}, const QString &punto = {})
{
    return inSpazioDiMontaggioProprio(
        QStringLiteral("{ [ -z \"$1\" ] || mount --bind \"$1\" /etc/fstab; } && "
                       "{ [ -z \"$2\" ] || mount --bind \"$2\" \"$3\"; } || exit 77; exec \"$4\""),
        {tabella, disco, punto, QStringLiteral(CV_PROGRAMMA)});
}

// Every file and folder under radice but those under `tranne` passes to the user `utente`.
void cediA(const QString &radice, const QString &tranne, uid_t utente)
{
    const auto cedi = [utente](const QString &percorso) {
        EXPECT_EQ(::lchown(QFile::encodeName(percorso).constData(), utente, gid_t(utente)), 0)
            << percorso.toStdString();
    };
    cedi(radice);
    QDirIterator tutti(radice, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (tutti.hasNext()) {
        const QString percorso = tutti.next();
        if (percorso != tranne && !percorso.startsWith(tranne + u'/'))
            cedi(percorso);
    }
}

} // namespace

// The data folder on a read-only disk (the folder bound onto itself and remounted read-only, in a
// mount namespace of the start's own): the start tells it once and opens the main window. With the
// temporary location on that disk too, the start ends cleanly with code 1, saying only why.
TEST_F(AvvioCartellaDati, OnAReadOnlyDiskTheStartSaysSoOnceAndOpensTheMainWindow)
{
    const QStringList comando = suCartellaDiSolaLettura(dati());
    QProcessEnvironment ambiente = ambienteProva(*s_radice);
    ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));

    dimenticaFinestra();
    const Avvio avvio = avvia(QStringLiteral("unshare"), comando, ambiente);
    if (avvio.codice == 77)
        SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << avvio.uscita.toStdString();
    expectAvvio(avvio, 0, {avvisoCartellaDati(dati(), QStringLiteral("Il disco è di sola lettura."))});
    EXPECT_TRUE(finestraAperta());

    dimenticaFinestra();
    const QString sistemi = dati() + QStringLiteral("/Sistemi");
    ambiente.insert(QStringLiteral("TMPDIR"), sistemi);
    // Only the reason it ends: the warning would promise work that needs a temporary file.
    expectAvvio(
        avvia(QStringLiteral("unshare"), comando, ambiente), 1,
        {QStringLiteral(
             "Impossibile avviare il programma.\r\n\r\nImpossibile creare un file temporaneo.\r\n\r\n"
             "Cartella dei dati <%1>: il disco è di sola lettura.\r\n\r\nCartella temporanea <%2>: il "
             "disco è di sola lettura.")
             .arg(dati(), sistemi)});
    EXPECT_FALSE(finestraAperta());
}

// The settings' folder on a read-only disk (bound onto itself and remounted read-only): the start says so
// once, with the folder and why, and goes on; the close's write, which the disk refuses, says nothing more.
TEST_F(AvvioCartellaDati, SettingsOnAReadOnlyDiskAreToldOnceWithTheFolderAndWhy)
{
    const QString impostazioni = s_radice->filePath(QStringLiteral("config/Ombracolino"));
    // A value the settings lack, which the close then writes.
    dimenticaFinestra();
    QProcessEnvironment ambiente = ambienteProva(*s_radice);
    ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
    const Avvio avvio = avvia(QStringLiteral("unshare"), suCartellaDiSolaLettura(impostazioni), ambiente);
    if (avvio.codice == 77)
        SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << avvio.uscita.toStdString();
    expectAvvio(avvio, 0,
                {"Impossibile salvare le impostazioni nella cartella:\r\n<" + impostazioni +
                 ">.\r\n\r\nIl disco è di sola lettura.\r\n\r\nFinché non sarà possibile, le impostazioni "
                 "cambiate (configurazione, stampanti, file recenti, finestra principale) non saranno "
                 "conservate per i prossimi avvii del programma."});
    EXPECT_FALSE(finestraAperta()) << "the settings were written all the same";
}

// The data folder in a folder of mode 0555, the start by an ordinary user (run as the user nobody
// when the test runs as root): the start tells it once and opens the main window.
TEST_F(AvvioCartellaDati, InAFolderTheUserCannotWriteTheStartSaysSoOnceAndOpensTheMainWindow)
{
    // Before the folders pass to the user: the settings' lock file is the user's too.
    dimenticaFinestra();
    QProcessEnvironment ambiente = ambienteProva(*s_radice);
    QString programma = QStringLiteral(CV_PROGRAMMA);
    QStringList argomenti;
    const bool root = ::geteuid() == 0;
    if (root) {
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (setpriv.isEmpty())
            SALTA_SENZA_PARTE("setpriv");
        // The user's own home, desktop folders and temporary location, as any user has.
        for (const char *variabile :
             {"HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"})
            ambiente.insert(QString::fromLatin1(variabile), cartella(variabile));
        constexpr uid_t nessuno = 65534;
        cediA(s_radice->path(), dati(), nessuno);
        argomenti = {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), QStringLiteral("--"), programma};
        programma = setpriv;
    } else {
        ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
    }
    // Only what the first start left there: nothing of it may be written by the user.
    QStringList bloccate{dati()};
    for (const char *sotto : {"Sistemi", "Archivio", "MatriciN"})
        bloccate << dati() + u'/' + QString::fromLatin1(sotto);
    for (const QString &c : bloccate)
        ::chmod(QFile::encodeName(c).constData(), 0555);

    const Avvio avvio = avvia(programma, argomenti, ambiente);
    for (const QString &c : bloccate)
        ::chmod(QFile::encodeName(c).constData(), 0755);
    if (root)
        cediA(s_radice->path(), dati(), 0);
    expectAvvio(avvio, 0, {avvisoCartellaDati(dati(), QStringLiteral("La cartella è di sola lettura."))});
    EXPECT_TRUE(finestraAperta());
}

// A data folder that cannot be made, its parent on a read-only disk: one message says which folder could
// not be made where, and why, with the draw archive among what the program then cannot use; the main
// window opens.
TEST_F(AvvioCartellaDati, AMissingDataFolderThatCannotBeMadeIsToldOnceWithWhy)
{
    const QString sola = cartella("sola");
    const QString mancante = sola + QStringLiteral("/dati");
    QProcessEnvironment ambiente = ambienteProva(*s_radice);
    ambiente.insert(QStringLiteral("CORVALINDO_HOME"), mancante);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), cartella("config-sola"));
    ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
    const Avvio avvio = avvia(QStringLiteral("unshare"), suCartellaDiSolaLettura(sola), ambiente);
    if (avvio.codice == 77)
        SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << avvio.uscita.toStdString();
    expectAvvio(
        avvio, 0,
        {"Impossibile creare la cartella dei dati <" + mancante + "> nella cartella <" + sola +
         ">.\r\n\r\nIl disco è di sola lettura.\r\n\r\nFinché non sarà possibile, il programma non "
         "potrà:\r\n- salvare i sistemi nella cartella <" +
         mancante +
         "/Sistemi>;\r\n- usare l'archivio estrazioni, le sue statistiche e il controllo storico;\r\n- "
         "installare o aggiungere matrici;\r\n- scaricare gli aggiornamenti.\r\n\r\nI sistemi si possono "
         "comunque aprire, sviluppare, stampare e salvare con nome in un'altra cartella."});
    EXPECT_FALSE(QFileInfo::exists(mancante));
    EXPECT_TRUE(QSettings(cartella("config-sola") + QStringLiteral("/Ombracolino/Corvalindo2.conf"),
                          QSettings::IniFormat)
                    .contains(QStringLiteral("StatusForm")));
}

// Only the draw archive's folder on a read-only disk, with a new profile whose statistics are still to
// be built: the start tells once that they cannot be, which file could not be written and why; the
// main window opens.
TEST_F(AvvioCartellaDati, OnlyTheArchiveFolderReadOnlyTheStatisticsRefusalNamesTheFileAndWhy)
{
    QProcessEnvironment ambiente = ambienteProva(*s_radice);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), cartella("config-archivio"));
    ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
    const Avvio avvio = avvia(QStringLiteral("unshare"),
                              suCartellaDiSolaLettura(dati() + QStringLiteral("/Archivio")), ambiente);
    if (avvio.codice == 77)
        SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << avvio.uscita.toStdString();
    expectAvvio(avvio, 0,
                {"Attenzione! Impossibile elaborare l'archivio estrazioni.\r\nLe funzioni di statistica e "
                 "controllo storico saranno disabilitate!\r\n\r\nImpossibile scrivere il file <" +
                 dati() + "/Archivio/Ambate.dat>.\r\n\r\nIl disco è di sola lettura."});
    EXPECT_TRUE(QSettings(cartella("config-archivio") + QStringLiteral("/Ombracolino/Corvalindo2.conf"),
                          QSettings::IniFormat)
                    .contains(QStringLiteral("StatusForm")));
}

// Starts of the program with one $CORVALINDO_HOME, then another: each works in its own data folder, where
// it puts the draw archive and the matrices, and the settings keep no folder of it. A folder picked in
// Configurazione > Percorsi stays in use, and the folders an earlier release stored (settings that say
// no release), the first data folder's own, follow the data folder all the same. Five folders picked in
// a folder laid out as a data folder, as the user moves everything to another disk, stay picked and in
// use: the settings this release wrote say so.
TEST_F(AvvioCartellaDati, EachStartWorksInItsOwnDataFolderAndKeepsTheFoldersPicked)
{
    const QString impostazioni = cartella("config-case") + QStringLiteral("/Ombracolino/Corvalindo2.conf");
    const QStringList nomi = {QStringLiteral("PathDefault"), QStringLiteral("PathDefaultColonne"),
                              QStringLiteral("PathConsole"), QStringLiteral("ArchivioPath"),
                              QStringLiteral("MatriciPath")};
    const auto memorizzate = [&] {
        QStringList valori;
        const QSettings s(impostazioni, QSettings::IniFormat);
        for (const QString &nome : nomi)
            valori << s.value(nome, QStringLiteral("-")).toString();
        return valori;
    };
    QProcessEnvironment ambiente = ambienteProva(*s_radice);
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), s_radice->filePath(QStringLiteral("config-case")));
    ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
    // A start in the data folder `casa`, which then holds what a start puts in the data folder.
    const auto avviaIn = [&](const char *nome) {
        const QString casa = s_radice->filePath(QString::fromLatin1(nome));
        ambiente.insert(QStringLiteral("CORVALINDO_HOME"), casa);
        expectAvvio(avvia(QStringLiteral(CV_PROGRAMMA), {}, ambiente), 0, {});
        EXPECT_TRUE(QFileInfo::exists(casa + QStringLiteral("/Archivio/Storico.dat"))) << nome;
        EXPECT_FALSE(QDir(casa + QStringLiteral("/MatriciN")).isEmpty()) << nome;
        return casa;
    };
    const QString prima = avviaIn("casa-prima");
    EXPECT_EQ(memorizzate(), QStringList(nomi.size(), QString()));

    // Made as the user picked it in Configurazione > Percorsi.
    const QString scelta = cartella("colonne-scelte");
    {
        QSettings s(impostazioni, QSettings::IniFormat);
        const QStringList precedenti = {prima + QStringLiteral("/Sistemi/"), scelta, prima,
                                        prima + QStringLiteral("/Archivio/"),
                                        prima + QStringLiteral("/MatriciN/")};
        for (qsizetype i = 0; i < nomi.size(); ++i)
            s.setValue(nomi[i], precedenti[i]);
        s.remove(QStringLiteral("VersioneImpostazioni"));
    }
    const QString seconda = avviaIn("casa-seconda");
    EXPECT_EQ(memorizzate(), (QStringList{QString(), scelta, QString(), QString(), QString()}));
    EXPECT_TRUE(
        QSettings(impostazioni, QSettings::IniFormat).contains(QStringLiteral("VersioneImpostazioni")));

    const QStringList scelte = {prima + QStringLiteral("/Sistemi/"), prima + QStringLiteral("/Sistemi/"),
                                prima, prima + QStringLiteral("/Archivio/"),
                                prima + QStringLiteral("/MatriciN/")};
    {
        QSettings s(impostazioni, QSettings::IniFormat);
        for (qsizetype i = 0; i < nomi.size(); ++i)
            s.setValue(nomi[i], scelte[i]);
    }
    // The statistics are built again in the archive's folder the start uses, and only there.
    for (const QString &casa : {prima, seconda})
        ASSERT_TRUE(QFile::remove(casa + QStringLiteral("/Archivio/Storico.dat")));
    expectAvvio(avvia(QStringLiteral(CV_PROGRAMMA), {}, ambiente), 0, {});
    EXPECT_TRUE(QFileInfo::exists(prima + QStringLiteral("/Archivio/Storico.dat")));
    EXPECT_FALSE(QFileInfo::exists(seconda + QStringLiteral("/Archivio/Storico.dat")));
    EXPECT_EQ(memorizzate(), scelte);
}

// Five folders picked on a disk that is not mounted, laid out there as a data folder: the real program's
// start makes nothing on the bare mount point (no folder, no draw archive, no matrix library), says once
// which folders are missing and what each is for, opens its main window, and keeps the five picked in the
// settings. With the disk mounted there again (bound there, in a mount namespace of the start's own), the
// next start uses them as before: nothing told, the statistics built on the disk.
TEST_F(AvvioCartellaDati, FoldersPickedOnADiskNotMountedAreToldKeptAndNeverMade)
{
    QString impostazioni;
    const QProcessEnvironment ambiente = ambienteProprio("disco", impostazioni);

    const QString punto = cartella("media/disco");
    const QString sulDisco = cartella("contenuto-disco");
    const QString disco = punto + QStringLiteral("/Corvalindo");
    const QStringList nomi = {QStringLiteral("PathDefault"), QStringLiteral("PathDefaultColonne"),
                              QStringLiteral("PathConsole"), QStringLiteral("ArchivioPath"),
                              QStringLiteral("MatriciPath")};
    const QStringList scelte = {disco + QStringLiteral("/Sistemi/"), disco + QStringLiteral("/Colonne/"),
                                disco, disco + QStringLiteral("/Archivio/"),
                                disco + QStringLiteral("/MatriciN/")};
    {
        QSettings s(impostazioni, QSettings::IniFormat);
        ASSERT_TRUE(s.contains(QStringLiteral("VersioneImpostazioni")));
        for (qsizetype i = 0; i < nomi.size(); ++i)
            s.setValue(nomi[i], scelte[i]);
    }
    // The folders the user picked, as the disk holds them.
    for (const char *sotto :
         {"Corvalindo/Sistemi", "Corvalindo/Colonne", "Corvalindo/Archivio", "Corvalindo/MatriciN"})
        ASSERT_TRUE(QDir().mkpath(sulDisco + u'/' + QLatin1String(sotto)));

    QSettings(impostazioni, QSettings::IniFormat).remove(QStringLiteral("StatusForm"));
    expectAvvio(avvia(QStringLiteral(CV_PROGRAMMA), {}, ambiente), 0, {cartelleDelDiscoMancanti(disco)});
    EXPECT_TRUE(QDir(punto).isEmpty()) << "the start made something on the bare mount point";
    const QSettings dopo(impostazioni, QSettings::IniFormat);
    EXPECT_TRUE(dopo.contains(QStringLiteral("StatusForm"))) << "the main window did not open";
    for (qsizetype i = 0; i < nomi.size(); ++i)
        EXPECT_EQ(dopo.value(nomi[i]).toString(), scelte[i]) << nomi[i].toStdString();

    const Avvio montato = avvia(QStringLiteral("unshare"), conDischi({}, sulDisco, punto), ambiente);
    if (montato.codice == 77)
        SALTA_SENZA_PARTE("a bind mount of a process's own") << montato.uscita.toStdString();
    expectAvvio(montato, 0, {});
    EXPECT_TRUE(QFileInfo::exists(sulDisco + QStringLiteral("/Corvalindo/Archivio/Storico.dat")));
    EXPECT_FALSE(QDir(sulDisco + QStringLiteral("/Corvalindo/MatriciN")).isEmpty());
    EXPECT_TRUE(QDir(punto).isEmpty()) << "written on the mount point, not on the disk";
}

// The mount point of a disk the user mounts by hand (noauto in the system's table of file systems), picked
// itself for the archives, and for the matrices through a link that leads there. While nothing is mounted
// there, that empty folder stands in for the disk: the real program's start (in a mount namespace of its own,
// the table a test's own bound onto /etc/fstab, the mount point's name with a space, escaped there) writes
// nothing in it, neither the statistics nor the matrix library, takes no archive that an earlier release left
// there for the disk's, says the folder is missing, opens its main window and keeps the folder picked. With a
// folder bound there as the disk, the next start uses it: nothing told, the statistics and the matrices
// written on the disk.
TEST_F(AvvioCartellaDati, AMountPointPickedItselfWhileItsDiskIsNotMountedIsToldKeptAndNeverWritten)
{
    QString impostazioni;
    const QProcessEnvironment ambiente = ambienteProprio("punto", impostazioni);

    const QString punto = cartella("mnt/disco archivio");
    const QString tabella = s_radice->filePath(QStringLiteral("fstab"));
    {
        QFile fstab(tabella);
        ASSERT_TRUE(fstab.open(QIODevice::WriteOnly));
        fstab.write("# <file system> <mount point> <type> <options> <dump> <pass>\n"
                    "UUID=0a1b2c3d-radice / ext4 errors=remount-ro 0 1\n"
                    "LABEL=Archivio\t" +
                    QFile::encodeName(punto).replace(" ", "\\040") + "/\text4\tnoauto,user\t0\t2\n");
    }
    // The matrices' folder is picked through a link that leads there.
    const QString collegamento = s_radice->filePath(QStringLiteral("matrici"));
    ASSERT_TRUE(QFile::link(punto, collegamento));
    // The empty archive an earlier release made there, while the disk was away.
    ASSERT_TRUE(QFile::copy(dati() + QStringLiteral("/Archivio/Estrazioni.dat"),
                            punto + QStringLiteral("/Estrazioni.dat")));
    const auto contenuto = [&punto] {
        QStringList voci;
        QDirIterator tutte(punto, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
        while (tutte.hasNext())
            voci << tutte.next().mid(punto.size());
        return voci;
    };
    {
        QSettings s(impostazioni, QSettings::IniFormat);
        ASSERT_TRUE(s.contains(QStringLiteral("VersioneImpostazioni")));
        s.setValue(QStringLiteral("ArchivioPath"), punto + u'/');
        s.setValue(QStringLiteral("MatriciPath"), collegamento + u'/');
        s.remove(QStringLiteral("StatusForm"));
    }

    const Avvio avvio = avvia(QStringLiteral("unshare"), conDischi(tabella), ambiente);
    if (avvio.codice == 77)
        SALTA_SENZA_PARTE("a table of file systems of a process's own") << avvio.uscita.toStdString();
    expectAvvio(avvio, 0,
                {"Mancano le cartelle scelte in Configurazione > Percorsi:\r\n\r\n"
                 "Percorso archivi <" +
                 punto +
                 ">: la cartella dell'archivio estrazioni e delle sue statistiche;\r\n"
                 "Percorso matrici <" +
                 collegamento +
                 ">: la cartella delle matrici.\r\n\r\n"
                 "Forse si trovano su un disco non collegato o non montato. Il programma non le crea e non "
                 "vi scrive nulla: restano scelte, per quando ci saranno di nuovo.\r\n\r\n"
                 "Finché mancano, il programma non potrà:\r\n"
                 "- usare l'archivio estrazioni, le sue statistiche e il controllo storico;\r\n"
                 "- installare o aggiungere matrici."});
    EXPECT_EQ(contenuto(), QStringList{QStringLiteral("/Estrazioni.dat")})
        << "the start wrote on the bare mount point";
    const QSettings dopo(impostazioni, QSettings::IniFormat);
    EXPECT_TRUE(dopo.contains(QStringLiteral("StatusForm"))) << "the main window did not open";
    EXPECT_EQ(dopo.value(QStringLiteral("ArchivioPath")).toString(), punto + u'/');
    EXPECT_EQ(dopo.value(QStringLiteral("MatriciPath")).toString(), collegamento + u'/');

    const QString disco = cartella("disco-archivio");
    const Avvio montato = avvia(QStringLiteral("unshare"), conDischi(tabella, disco, punto), ambiente);
    if (montato.codice == 77)
        SALTA_SENZA_PARTE("a bind mount of a process's own") << montato.uscita.toStdString();
    expectAvvio(montato, 0, {});
    EXPECT_TRUE(QFileInfo::exists(disco + QStringLiteral("/Storico.dat")));
    EXPECT_FALSE(QDir(disco).entryList({QStringLiteral("NQP*.MAT")}, QDir::Files).isEmpty());
    EXPECT_EQ(contenuto(), QStringList{QStringLiteral("/Estrazioni.dat")})
        << "written on the mount point, not on the disk";
}

// A request to end the program (SIGTERM, as a shutdown sends it) while the start's warning waits for the
// user, with nobody there to close it: a data folder on a read-only disk, or settings on a read-only disk
// over a new data folder. The program ends as File > Esci ends it at a request, with 128 + the signal's
// number, and the start goes no further: no matrices installed, no draw archive made, no main window.
TEST_F(AvvioCartellaDati, ARequestToEndWhileTheStartsWarningWaitsEndsTheProgramThere)
{
    const QString nuovi = s_radice->filePath(QStringLiteral("dati-richiesta"));
    const struct
    {
        const char *caso;
        QString solaLettura;
        QString dati;
    } casi[] = {
        {"the data folder's warning", dati(), dati()},
        {"the settings' warning", s_radice->filePath(QStringLiteral("config/Ombracolino")), nuovi},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        dimenticaFinestra();
        QProcessEnvironment ambiente = ambienteProva(*s_radice);
        // The warning waits for the user, shown as on the desktop.
        ambiente.remove(QStringLiteral("CORVALINDO_CHIUDI_DOPO_AVVIO"));
        ambiente.insert(QStringLiteral("CORVALINDO_HOME"), c.dati);
        ambiente.insert(QStringLiteral("TMPDIR"), cartella("tmp"));
        bool richiesta = false;
        const EsitoProgramma esito =
            eseguiProgramma(QStringList{QStringLiteral("unshare")} + suCartellaDiSolaLettura(c.solaLettura),
                            ambiente, [&richiesta](QProcess &programma) {
                                if (!richiesta && attendeLUtente(programma.processId()))
                                    richiesta = ::kill(pid_t(programma.processId()), SIGTERM) == 0;
                            });
        if (esito.codice == 77)
            SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << esito.uscita.toStdString();
        EXPECT_TRUE(richiesta);
        EXPECT_TRUE(esito.normale) << "the program was ended by its signal: " << esito.uscita.toStdString();
        EXPECT_EQ(esito.codice, 128 + SIGTERM) << esito.uscita.toStdString();
        EXPECT_FALSE(finestraAperta());
        if (c.dati == nuovi) {
            EXPECT_TRUE(QDir(nuovi + QStringLiteral("/MatriciN")).isEmpty()) << "the matrices were installed";
            EXPECT_TRUE(QDir(nuovi + QStringLiteral("/Archivio")).isEmpty()) << "the draw archive was made";
        }
    }
}
