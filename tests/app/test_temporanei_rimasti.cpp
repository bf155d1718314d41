// The temporary files that the data folder would not let go: the real executable removes them at its
// start and as it ends, once the folder takes it, and nothing else of the folder; never while another
// run of the program uses the folder.
#include "AmbienteAvvio.h"

#include "core/TemporaneiRimasti.h"
#include "core/mkzFunzioniFile.h"
#include "support/ParteMancante.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// How another run of the program came to its data folder.
enum class CartellaAltrui {
    GiaFatta, // there at its start
    Mancante, // made by its first temporary file
    Rifatta,  // removed after its start and made again by its first temporary file
};

// Another run of the program on the data folder dati, with a temporary file of its own there.
QByteArray altraEsecuzione(const QString &dati, CartellaAltrui cartella)
{
    qputenv("CORVALINDO_HOME", QFile::encodeName(dati));
    if (cartella == CartellaAltrui::Mancante)
        QDir(dati).removeRecursively();
    rimuoviTemporaneiRimasti();
    if (cartella == CartellaAltrui::Rifatta)
        QDir(dati).removeRecursively();
    return QFile::encodeName(mkzFileTemporaneoNome());
}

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

    // Starts the program, which closes by itself once started; durante is called while it runs.
    // Through `comando` where given, which then starts the program; its 77: what it starts the
    // program in could not be set up.
    void avvia(const std::function<void()> &durante = {}, const QStringList &comando = {})
    {
        const EsitoProgramma esito =
            eseguiProgramma(comando.isEmpty() ? QStringList{QStringLiteral(CV_PROGRAMMA)} : comando,
                            m_ambiente, [&](QProcess &) {
                                if (durante)
                                    durante();
                            });
        m_uscita = esito.uscita;
        m_codice = esito.codice;
        EXPECT_TRUE(esito.normale) << m_uscita.toStdString();
        EXPECT_TRUE(m_codice == 0 || (!comando.isEmpty() && m_codice == 77)) << m_uscita.toStdString();
    }

    // Whether the program has made a temporary file in its private folder: it is past its start then.
    bool temporaneoPrivato() const
    {
        const QString temporanea = m_ambiente.value(QStringLiteral("TMPDIR"));
        const QStringList cartelle = QDir(temporanea)
                                         .entryList({QStringLiteral("Corvalindo-*")},
                                                    QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
        return std::any_of(cartelle.cbegin(), cartelle.cend(), [&](const QString &cartella) {
            return !QDir(temporanea + u'/' + cartella)
                        .entryList({QStringLiteral("~*~.tmp")}, QDir::Files | QDir::Hidden)
                        .isEmpty();
        });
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
    const QRegularExpression delProgramma(QStringLiteral("^~[0-9]+[A-Z]{2}~\\.tmp$"));
    bool lasciato = false;
    avvia([&] {
        if (lasciato)
            return;
        for (const QString &nome : contenuto())
            if (delProgramma.match(nome).hasMatch()) {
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
    bool reso = false;
    bool restavaAllAvvio = false;
    avvia(
        [&] {
            if (reso || !temporaneoPrivato())
                return;
            restavaAllAvvio = QFileInfo::exists(vecchio);
            QFile(scrivibile).open(QIODevice::WriteOnly);
            reso = true;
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
// nothing of whose they are, also where that run's first temporary file made the folder, missing at
// its start or removed since; the start after that run was killed removes them all.
TEST_F(TemporaneiRimasti, WhileAnotherRunUsesTheFolderTheyStay)
{
    for (const CartellaAltrui cartella :
         {CartellaAltrui::GiaFatta, CartellaAltrui::Mancante, CartellaAltrui::Rifatta}) {
        SCOPED_TRACE(int(cartella));
        AltraEsecuzione altra([&] { return altraEsecuzione(m_dati, cartella); });
        const QString suo = QFile::decodeName(altra.riga());
        ASSERT_TRUE(suo.startsWith(m_dati + u'/')) << suo.toStdString();
        const QString vecchio = rimasto(QStringLiteral("~4637319037809AH~.tmp"));

        avvia();
        EXPECT_TRUE(QFileInfo::exists(suo));
        EXPECT_TRUE(QFileInfo::exists(vecchio));

        altra.uccidi();
        avvia();
        EXPECT_EQ(contenuto(), QStringList());
    }
}

// Another run stopped while it holds the data folder alone (its leftovers' removal) keeps no start
// waiting: the program starts and ends normally, removes nothing, and keeps none of its temporary files
// where that run, going on, would take them for leftovers. (The start's look at whether the folder takes
// a file makes one and removes it at once: it holds no work.)
TEST_F(TemporaneiRimasti, ARunStoppedWhileRemovingKeepsNoStartWaiting)
{
    const QString vecchio = rimasto(QStringLiteral("~4637319037809AH~.tmp"));
    AltraEsecuzione ferma([this]() -> QByteArray {
        const int fd = ::open(QFile::encodeName(m_dati).constData(), O_RDONLY | O_DIRECTORY);
        return fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? "presa" : "";
    });
    ASSERT_EQ(ferma.riga(), "presa");

    std::optional<QStringList> visti;
    avvia([&] {
        if (!visti && temporaneoPrivato())
            visti = contenuto();
    });
    ASSERT_TRUE(visti) << "the program made no temporary file in its private folder\n"
                       << m_uscita.toStdString();
    EXPECT_EQ(*visti, QStringList{QFileInfo(vecchio).fileName()});
    EXPECT_EQ(contenuto(), QStringList{QFileInfo(vecchio).fileName()});
}
