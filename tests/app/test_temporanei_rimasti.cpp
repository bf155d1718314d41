// The real executable removes only the temporary files it made itself, also those a run before it could
// not remove, and between works it keeps nothing open in the data folder.
#include "AmbienteAvvio.h"

#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "support/FileOstili.h"
#include "support/ParteMancante.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// How another run of the program came to its data folder.
enum class CartellaAltrui {
    GiaFatta, // there at its start
    Mancante, // made by its first temporary file
    Rifatta,  // removed after its start and made again by its first temporary file
};

// Another run of the program on the data folder dati, with the system's temporary location temporanea,
// and a temporary file of its own in the data folder.
QByteArray altraEsecuzione(const QString &dati, const QString &temporanea, CartellaAltrui cartella)
{
    qputenv("CORVALINDO_HOME", QFile::encodeName(dati));
    qputenv("TMPDIR", QFile::encodeName(temporanea));
    if (cartella == CartellaAltrui::Mancante)
        QDir(dati).removeRecursively();
    rimuoviTemporaneiRimasti();
    if (cartella == CartellaAltrui::Rifatta)
        QDir(dati).removeRecursively();
    return QFile::encodeName(mkzFileTemporaneoNome());
}

// The names of the program's temporary files.
const QRegularExpression DelProgramma(QStringLiteral("^~[0-9]+[A-Z]{2}~\\.tmp$"));

class TemporaneiRimasti : public testing::Test
{
protected:
    TemporaneiRimasti()
    {
        QDir().mkpath(m_dati);
        // A first start would look for updates on the web.
        QSettings(m_radice.filePath(QStringLiteral("config/Ombracolino/Corvalindo2.conf")),
                  QSettings::IniFormat)
            .setValue(QStringLiteral("UpdateFlag"), 0);
    }

    // A file of the user's at nome in the data folder.
    QString fileUtente(const QString &nome) const
    {
        QFile f(QDir(m_dati).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << nome.toStdString();
        f.write(QByteArray(300, 'c'));
        return f.fileName();
    }
    QStringList contenuto() const
    {
        QStringList nomi =
            QDir(m_dati).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        // What any start makes there.
        for (const QString &sempre : {QStringLiteral("Archivio"), QStringLiteral("MatriciN"),
                                      QStringLiteral("Sistemi"), QStringLiteral("Update.dat")})
            nomi.removeAll(sempre);
        return nomi;
    }
    // The program's temporary files in the data folder, less those of `altri`.
    QStringList temporanei(const QStringList &altri = {}) const
    {
        QStringList nomi;
        for (const QString &nome : contenuto())
            if (DelProgramma.match(nome).hasMatch() && !altri.contains(nome))
                nomi << nome;
        return nomi;
    }
    QStringList cartellePrivate() const
    {
        return QDir(m_temporanea)
            .entryList({QStringLiteral("Corvalindo-*")}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Starts the program; durante is called while it runs. Through `comando` where given, which then
    // starts the program; its 77: what it starts the program in could not be set up.
    void avvia(const std::function<void(QProcess &)> &durante = {}, const QStringList &comando = {},
               int codice = 0)
    {
        const EsitoProgramma esito =
            eseguiProgramma(comando.isEmpty() ? QStringList{QStringLiteral(CV_PROGRAMMA)} : comando,
                            m_ambiente, [&](QProcess &programma) {
                                if (durante)
                                    durante(programma);
                            });
        m_uscita = esito.uscita;
        m_codice = esito.codice;
        EXPECT_TRUE(esito.normale) << m_uscita.toStdString();
        EXPECT_TRUE(m_codice == codice || (!comando.isEmpty() && m_codice == 77)) << m_uscita.toStdString();
    }

    // The command that starts the program with the data folder mounted as `allAvvio` (rw or ro), in a
    // mount namespace of its own, and mounts it `poi` once the file `segnale` is there, saying so with
    // the file `segnale`.fatto, then asks the program to end (SIGTERM) where `termina`. The program's
    // number goes to the file m_pid. Where that mount fails, the program is ended at once.
    QStringList inMontaggio(const char *allAvvio, const char *poi, const QString &segnale, bool termina) const
    {
        QFile::remove(m_pid);
        QStringList comando{QStringLiteral("unshare"), QStringLiteral("--mount"),
                            QStringLiteral("--propagation"), QStringLiteral("private")};
        if (::geteuid() != 0)
            comando.insert(1, QStringLiteral("--map-root-user"));
        comando << QStringLiteral("sh") << QStringLiteral("-c")
                << QStringLiteral(
                       "mount --bind \"$1\" \"$1\" && mount -o remount,bind,$4 \"$1\" || exit 77; "
                       "\"$2\" & programma=$!; echo $programma > \"$7.nuovo\" && mv \"$7.nuovo\" \"$7\"; "
                       "while [ ! -e \"$3\" ] && kill -0 $programma 2>/dev/null; do sleep 0.05; done; "
                       "mount -o remount,bind,$5 \"$1\" || { kill -CONT $programma; kill -KILL $programma; "
                       "exit 78; }; "
                       ": > \"$3.fatto\"; "
                       "[ -z \"$6\" ] || kill -TERM $programma; wait $programma")
                << QStringLiteral("sh") << m_dati << QStringLiteral(CV_PROGRAMMA) << segnale
                << QString::fromLatin1(allAvvio) << QString::fromLatin1(poi)
                << (termina ? QStringLiteral("1") : QString()) << m_pid;
        return comando;
    }
    // The program's number, once the command of inMontaggio has started it; 0 before.
    qint64 pidInMontaggio() const
    {
        QFile file(m_pid);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
    }

    // A run of the program that made a temporary file in the data folder, which turned read-only before
    // the run ended: the file it could not remove, which stays.
    QString rimastoDiUnaCorsa(const QStringList &altri)
    {
        const QString segnale = m_radice.filePath(QStringLiteral("sola-lettura"));
        // The system's file, made with the main window: once the program waits for the user, the start's
        // passing looks at the folder are over.
        QString visto;
        avviaInAttesa(
            [&](QProcess &) {
                if (QFileInfo::exists(segnale))
                    return;
                const qint64 pid = pidInMontaggio();
                const QStringList propri = temporanei(altri);
                if (pid > 0 && propri.size() == 1 && attendeLUtente(pid)) {
                    visto = propri.first();
                    QFile(segnale).open(QIODevice::WriteOnly);
                }
            },
            inMontaggio("rw", "ro", segnale, true));
        QFile::remove(segnale);
        QFile::remove(segnale + QStringLiteral(".fatto"));
        return visto;
    }

    // Starts the program as avvia does, without its closing by itself: it waits for the user until
    // `comando` asks it to end (SIGTERM).
    void avviaInAttesa(const std::function<void(QProcess &)> &durante, const QStringList &comando = {})
    {
        m_ambiente.remove(QStringLiteral("CORVALINDO_CHIUDI_DOPO_AVVIO"));
        avvia(durante, comando, 128 + SIGTERM);
        m_ambiente.insert(QStringLiteral("CORVALINDO_CHIUDI_DOPO_AVVIO"), QStringLiteral("1"));
    }

    QTemporaryDir m_radice;
    const QString m_pid = m_radice.filePath(QStringLiteral("pid"));
    QProcessEnvironment m_ambiente = ambienteProva(m_radice);
    const QString m_dati = m_ambiente.value(QStringLiteral("CORVALINDO_HOME"));
    const QString m_temporanea = m_ambiente.value(QStringLiteral("TMPDIR"));
    int m_codice = -1;
    QByteArray m_uscita;
};

} // namespace

// Files of the data folder named as the program's temporary files are, which it did not make (the
// user's, a pipe, a socket, a folder), stay through a start and an end, with those of other names;
// the program's own temporary files there go as it ends, and so does its private folder.
TEST_F(TemporaneiRimasti, AStartAndAnEndRemoveNothingTheProgramDidNotMake)
{
    QStringList restano{QStringLiteral("~4637319037809AH~.tmp"),
                        QStringLiteral("~4637319037810ZZ~.tmp"),
                        QStringLiteral(".~12-34.tmp"),
                        QStringLiteral("Prova.Cvs"),
                        QStringLiteral("~4637319037809AH~.tmp.bak"),
                        QStringLiteral("~nota~.tmp")};
    for (const QString &nome : std::as_const(restano))
        fileUtente(nome);
    const QString tubo = QStringLiteral("~4637319037811CD~.tmp");
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(m_dati).filePath(tubo)).constData(), 0600), 0);
    const QString presa = QStringLiteral("~4637319037812EF~.tmp");
    ASSERT_TRUE(socketA(QDir(m_dati).filePath(presa)));
    const QString cartella = QStringLiteral("~4637319037813AB~.tmp");
    ASSERT_TRUE(QDir(m_dati).mkdir(cartella));
    restano << tubo << presa << cartella;
    restano.sort();
    ASSERT_EQ(contenuto(), restano);

    QStringList propri;
    avvia([&](QProcess &) {
        for (const QString &nome : temporanei(restano))
            if (!propri.contains(nome))
                propri << nome;
    });
    EXPECT_FALSE(propri.isEmpty()) << "the program made no temporary file in its data folder";
    EXPECT_EQ(contenuto(), restano);
    const QFileInfo infoTubo(QDir(m_dati).filePath(tubo));
    EXPECT_FALSE(infoTubo.isFile() || infoTubo.isDir()) << "the pipe is no longer one";
    EXPECT_EQ(cartellePrivate(), QStringList());
}

// A temporary file the data folder would not let go as the run that made it ended (the folder had
// turned read-only, in a mount namespace of that run's own) goes once the folder takes it: at a later
// start, or at the end of a later run whose start found the folder read-only still. A file of the
// user's of the same form stays throughout.
TEST_F(TemporaneiRimasti, ALeftoverOfAReadOnlyFolderGoesOnceTheFolderTakesIt)
{
    const QString utente = QFileInfo(fileUtente(QStringLiteral("~4637319037809AH~.tmp"))).fileName();
    for (const bool allaFine : {false, true}) {
        SCOPED_TRACE(allaFine ? "at the end of a run that started on the read-only folder" : "at a start");
        const QString rimasto = rimastoDiUnaCorsa({utente});
        if (m_codice == 77)
            SALTA_SENZA_PARTE("a read-only bind mount of a process's own") << m_uscita.toStdString();
        ASSERT_FALSE(rimasto.isEmpty()) << "the program made no temporary file in its data folder\n"
                                        << m_uscita.toStdString();
        ASSERT_EQ(temporanei({utente}), QStringList{rimasto}) << m_uscita.toStdString();
        // The ended run's, with its record of the file.
        const QStringList lasciate = cartellePrivate();

        if (!allaFine) {
            avvia();
        } else {
            // Once this run has taken the ended run's record, it is past its look at the leftovers: it is
            // stopped there until the folder takes files again, so that it cannot end meanwhile.
            const QString segnale = m_radice.filePath(QStringLiteral("scrivibile"));
            bool restavaAllAvvio = false;
            qint64 fermato = 0;
            avvia(
                [&](QProcess &) {
                    if (fermato > 0 && QFileInfo::exists(segnale + QStringLiteral(".fatto"))) {
                        ::kill(pid_t(fermato), SIGCONT);
                        fermato = 0;
                    }
                    if (QFileInfo::exists(segnale))
                        return;
                    const qint64 pid = pidInMontaggio();
                    for (const QString &cartella : cartellePrivate())
                        if (pid > 0 && !lasciate.contains(cartella) &&
                            QFileInfo::exists(m_temporanea + u'/' + cartella +
                                              QStringLiteral("/temporanei")) &&
                            ::kill(pid_t(pid), SIGSTOP) == 0) {
                            fermato = pid;
                            restavaAllAvvio = temporanei({utente}).contains(rimasto);
                            QFile(segnale).open(QIODevice::WriteOnly);
                            return;
                        }
                },
                inMontaggio("ro", "rw", segnale, false));
            // A program left stopped, once its bound has ended the test's wait, goes.
            if (fermato > 0)
                ::kill(pid_t(fermato), SIGKILL);
            EXPECT_TRUE(restavaAllAvvio) << "the start removed a file from a read-only folder, or took "
                                            "no record of it\n"
                                         << m_uscita.toStdString();
            QFile::remove(segnale);
            QFile::remove(segnale + QStringLiteral(".fatto"));
        }
        EXPECT_EQ(temporanei({utente}), QStringList()) << m_uscita.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(m_dati).filePath(utente)));
        EXPECT_EQ(cartellePrivate(), QStringList());
    }
}

// While another run uses the data folder, its temporary files stay, also where its first temporary
// file made the folder, missing at its start or removed since; the start after that run was killed
// removes them, found through the record it left, and nothing of the user's.
TEST_F(TemporaneiRimasti, TwoRunsNeverRemoveEachOthersFiles)
{
    const QString utente = fileUtente(QStringLiteral("~4637319037809AH~.tmp"));
    for (const CartellaAltrui cartella :
         {CartellaAltrui::GiaFatta, CartellaAltrui::Mancante, CartellaAltrui::Rifatta}) {
        SCOPED_TRACE(int(cartella));
        AltraEsecuzione altra([&] { return altraEsecuzione(m_dati, m_temporanea, cartella); });
        const QString suo = QFile::decodeName(altra.riga());
        ASSERT_TRUE(suo.startsWith(m_dati + u'/')) << suo.toStdString();
        if (!QFileInfo::exists(utente))
            fileUtente(QFileInfo(utente).fileName());

        avvia();
        EXPECT_TRUE(QFileInfo::exists(suo));
        EXPECT_TRUE(QFileInfo::exists(utente));

        altra.uccidi();
        avvia();
        EXPECT_EQ(contenuto(), QStringList{QFileInfo(utente).fileName()});
        EXPECT_EQ(cartellePrivate(), QStringList());
    }
}

// Idle on its main window, the program holds nothing in the data folder, so that its disk can be
// unmounted: no descriptor, no mapped file, not its current folder.
TEST_F(TemporaneiRimasti, IdleOnItsMainWindowItHoldsNothingInTheDataFolder)
{
    const QString dati = QFileInfo(m_dati).canonicalFilePath();
    const auto nellaCartella = [&](const QString &percorso) {
        return percorso == dati || percorso.startsWith(dati + u'/');
    };
    // What of the data folder the program holds.
    const auto tenutiDa = [&](qint64 pid) {
        const QString proc = QStringLiteral("/proc/%1").arg(pid);
        QStringList tenuti;
        const QFileInfoList descrittori =
            QDir(proc + QStringLiteral("/fd"))
                .entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo &fd : descrittori)
            if (nellaCartella(fd.symLinkTarget()))
                tenuti << QStringLiteral("descriptor %1: %2").arg(fd.fileName(), fd.symLinkTarget());
        if (nellaCartella(QFileInfo(proc + QStringLiteral("/cwd")).symLinkTarget()))
            tenuti << QStringLiteral("current folder");
        QFile mappe(proc + QStringLiteral("/maps"));
        if (mappe.open(QIODevice::ReadOnly))
            for (const QByteArray &riga : mappe.readAll().split('\n'))
                if (const qsizetype barra = riga.indexOf(" /");
                    barra >= 0 && nellaCartella(QString::fromLocal8Bit(riga.mid(barra + 1))))
                    tenuti << QStringLiteral("mapped: ") + QString::fromLocal8Bit(riga.mid(barra + 1));
        return tenuti;
    };

    // Looked at each time the program waits for the user on its main window (its system's file made with
    // the window), twenty times; then it is asked to end. A look during which it woke is not counted: it
    // may have met the program at work.
    constexpr int Sguardi = 20;
    int sguardi = 0;
    QStringList tenutiInAttesa;
    avviaInAttesa([&](QProcess &programma) {
        const qint64 pid = programma.processId();
        if (sguardi == Sguardi || pid <= 0 || temporanei().isEmpty() || !attendeLUtente(pid))
            return;
        const QStringList tenuti = tenutiDa(pid);
        if (!attendeLUtente(pid))
            return;
        for (const QString &tenuto : tenuti)
            if (!tenutiInAttesa.contains(tenuto))
                tenutiInAttesa << tenuto;
        if (++sguardi == Sguardi)
            ::kill(pid_t(pid), SIGTERM);
    });
    ASSERT_EQ(sguardi, Sguardi) << "the program never waited for the user with its system's file made\n"
                                << m_uscita.toStdString();
    EXPECT_EQ(tenutiInAttesa, QStringList());
}
