#include "core/SalvaFile.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <typeinfo>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

// The user and group "nobody": someone other than the saver.
constexpr uid_t altroUtente = 65534;
constexpr gid_t altroGruppo = 65534;

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessun file>");
}

struct stat statoDi(const QString &percorso)
{
    struct stat info
    {
    };
    EXPECT_EQ(::stat(QFile::encodeName(percorso).constData(), &info), 0) << percorso.toStdString();
    return info;
}

mode_t modoNuovoFile()
{
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    return 0666 & ~maschera;
}

void daAltroUtente(const QString &percorso)
{
    ASSERT_EQ(::chown(QFile::encodeName(percorso).constData(), altroUtente, altroGruppo), 0);
}

// The number of a process that has ended.
pid_t processoFinito()
{
    const pid_t figlio = ::fork();
    if (figlio == 0)
        ::_exit(0);
    int stato = 0;
    ::waitpid(figlio, &stato, 0);
    return figlio;
}

QString copia(qint64 processo, const QString &numero)
{
    return QStringLiteral(".~%1-%2.tmp").arg(processo).arg(numero);
}

// Copies that runs which have ended left beside the file (two are removed), and what stays: a
// copy of this run and one of another live process, what another user left, a link, a folder,
// names of other forms.
QStringList copieDiAltreCorse(const QString &cartella, ChiamateRegistrate &)
{
    const pid_t finito = processoFinito();
    const auto in = [&](const QString &nome) { return QDir(cartella).filePath(nome); };
    scriviFileSalvataggio(in(copia(finito, QStringLiteral("1"))), "rimasta");
    scriviFileSalvataggio(in(copia(finito, QStringLiteral("27"))), "rimasta");
    QStringList restano;
    const auto resta = [&](const QString &nome) {
        restano << nome;
        return in(nome);
    };
    scriviFileSalvataggio(resta(copia(::getpid(), QStringLiteral("999999999"))), "di questa corsa");
    scriviFileSalvataggio(resta(copia(1, QStringLiteral("7"))), "di un processo vivo");
    scriviFileSalvataggio(resta(copia(finito, QStringLiteral("2"))), "di un altro utente");
    daAltroUtente(in(copia(finito, QStringLiteral("2"))));
    scriviFileSalvataggio(resta(QStringLiteral("Altrove")), "bersaglio");
    EXPECT_TRUE(QFile::link(QStringLiteral("Altrove"), resta(copia(finito, QStringLiteral("3")))));
    EXPECT_TRUE(QDir().mkdir(resta(copia(finito, QStringLiteral("6")))));
    scriviFileSalvataggio(resta(copia(finito, QStringLiteral("4")) + QStringLiteral(".bak")), "altra forma");
    scriviFileSalvataggio(resta(copia(finito, QStringLiteral("x"))), "altra forma");
    scriviFileSalvataggio(resta(copia(finito, QStringLiteral("5")).mid(1)), "altra forma");
    return restano;
}

// The hundred copy names this run takes next, put there by another user.
QStringList centoNomiOccupati(const QString &cartella, ChiamateRegistrate &registro)
{
    QTemporaryDir altra;
    EXPECT_TRUE(salvaFileIntero(altra.filePath(QStringLiteral("Prova.Cvs")), "prova"));
    const QString usato = registro.solo({QStringLiteral("openat ")}).last();
    registro.chiamate.clear();
    const qsizetype trattino = usato.lastIndexOf(u'-');
    const qint64 ultimo = usato.mid(trattino + 1, usato.size() - trattino - 5).toLongLong();
    QStringList occupati;
    for (qint64 n = ultimo + 1; n <= ultimo + 100; ++n) {
        occupati << copia(::getpid(), QString::number(n));
        scriviFileSalvataggio(QDir(cartella).filePath(occupati.last()), "altrui");
        daAltroUtente(QDir(cartella).filePath(occupati.last()));
    }
    return occupati;
}

// A folder in `base` whose path is `byte` bytes long.
QString cartellaDiByte(const QString &base, qsizetype byte)
{
    QString percorso = base;
    while (percorso.size() < byte) {
        const qsizetype resta = byte - percorso.size() - 1;
        qsizetype lunghezza = std::min<qsizetype>(200, resta);
        // What is left must make a name of its own after its slash.
        if (resta - lunghezza == 1)
            --lunghezza;
        percorso += u'/' + QString(lunghezza, u'c');
    }
    return percorso;
}

} // namespace

// The new file takes the old one's place with its mode exactly, and its owner and group where
// the saver may set them (a new file has what the system gives a new file); over a link it
// replaces the file the link leads to, and the link stays. Copies that ended runs left beside
// it go, taken names are passed over, and the folder is put on disk after the rename.
TEST(FileSalvato, TheNewFileTakesTheOldOnesPlaceModeAndOwnersAndTheFolderGoesToDiskAfter)
{
    const bool root = ::geteuid() == 0;
    struct Caso
    {
        const char *nome;
        std::optional<mode_t> vecchio;    // the old file's mode, when there is one
        bool altroProprietario = false;   // the old file is another user's, of another group
        bool soloGruppo = false;          // the saver may set the group, not the owner
        const char *collegatoA = nullptr; // the path is a link to this file
        bool percorsoLungo = false;       // the path is as long as the system takes
        int erroreSincronizzaCartella = 0;
        // Puts files beside the file; gives those that must stay.
        std::function<QStringList(const QString &, ChiamateRegistrate &)> accanto = {};
    };
    const Caso casi[] = {
        {"nuovo", std::nullopt},
        {"riservato", 0600},
        {"condiviso", 0644},
        {"del gruppo", 0640},
        {"di sola lettura", 0444},
        {"setgid", 02664},
        {"collegato", 0640, false, false, "Reale.Cvs"},
        {"di un altro utente e gruppo", 0640, true},
        {"del gruppo del salvatore", 0664, true, true},
        {"percorso lungo quanto il sistema accetta", 0644, false, false, nullptr, true},
        {"copie di corse finite", 0644, false, false, nullptr, false, 0, copieDiAltreCorse},
        {"cento nomi occupati", 0644, false, false, nullptr, false, 0, centoNomiOccupati},
        {"file system che non sincronizza cartelle", 0644, false, false, nullptr, false, EINVAL},
    };
    for (const Caso &c : casi) {
        // Only root may give a file away or keep writing a read-only one.
        if (!root && (c.altroProprietario || c.accanto || (c.vecchio && !(*c.vecchio & 0200)))) {
            std::cout << c.nome << ": needs root\n";
            continue;
        }
        QTemporaryDir radice;
        // The path as long as the system takes (4095 bytes and the final zero): the copy's own
        // longer path would not be.
        const QString cartella = c.percorsoLungo ? cartellaDiByte(radice.path(), 4095 - 6) : radice.path();
        ASSERT_TRUE(QDir().mkpath(cartella)) << c.nome;
        const auto in = [&](const char *nome) { return QDir(cartella).filePath(QString::fromUtf8(nome)); };
        const QString percorso = in("S.Cvs");
        const QString vero = c.collegatoA ? in(c.collegatoA) : percorso;
        if (c.vecchio) {
            scriviFileSalvataggio(vero, "vecchio");
            if (c.altroProprietario)
                daAltroUtente(vero);
            ASSERT_EQ(::chmod(QFile::encodeName(vero).constData(), *c.vecchio), 0);
        }
        if (c.collegatoA) {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(c.collegatoA), percorso));
        }
        QStringList attese = vociCartella(cartella);
        if (!c.vecchio)
            attese << QStringLiteral("S.Cvs");
        ChiamateRegistrate registro;
        registro.soloGruppo = c.soloGruppo;
        registro.erroreSincronizzaCartella = c.erroreSincronizzaCartella;
        if (c.accanto)
            attese << c.accanto(cartella, registro);
        attese.sort();

        QString motivo;
        ASSERT_TRUE(salvaFileIntero(percorso, "nuovo", &motivo)) << c.nome << ": " << motivo.toStdString();
        EXPECT_EQ(leggi(vero), "nuovo") << c.nome;
        const struct stat nuovo = statoDi(vero);
        EXPECT_EQ(nuovo.st_mode & 07777, c.vecchio.value_or(modoNuovoFile())) << c.nome;
        EXPECT_EQ(nuovo.st_uid, c.altroProprietario && !c.soloGruppo ? altroUtente : ::geteuid()) << c.nome;
        EXPECT_EQ(nuovo.st_gid, c.altroProprietario ? altroGruppo : ::getegid()) << c.nome;
        EXPECT_EQ(QFileInfo(percorso).isSymLink(), c.collegatoA != nullptr) << c.nome;
        EXPECT_EQ(vociCartella(cartella), attese) << c.nome;
        // The copy on disk, then the rename, then the folder that holds the new name.
        const QStringList passi = registro.solo({QStringLiteral("fsync"), QStringLiteral("renameat")});
        ASSERT_EQ(passi.size(), 3) << c.nome << ": " << registro.chiamate.join(u',').toStdString();
        EXPECT_EQ(passi[0], QStringLiteral("fsync file")) << c.nome;
        EXPECT_TRUE(passi[1].startsWith(QStringLiteral("renameat .~%1-").arg(::getpid())) &&
                    passi[1].endsWith(u' ' + QFileInfo(vero).fileName()))
            << c.nome << ": " << passi[1].toStdString();
        EXPECT_EQ(passi[2], QStringLiteral("fsync cartella")) << c.nome;
    }
    // Without a test's own, every save makes the system's calls as they are.
    EXPECT_EQ(typeid(ChiamateSalvataggio::attuali()), typeid(ChiamateSalvataggio));
}

// A save that finds no free name for its copy leaves the old file and says why; one whose folder
// the disk does not take after the rename says that the old file may come back.
TEST(FileSalvato, NoFreeNameOrAFolderNotOnDiskFailsWithItsReason)
{
    struct Caso
    {
        const char *nome;
        bool nomiOccupati;
        int erroreSincronizzaCartella;
        QByteArray contenuto;
        QString motivo;
    };
    const Caso casi[] = {
        {"nessun nome libero", true, 0, "vecchio",
         QStringLiteral(
             "Nella cartella non resta un nome libero per la copia provvisoria del file: troppi file "
             "vi si chiamano già .~<numero>-<numero>.tmp.")},
        {"cartella non scritta su disco", false, EIO, "nuovo",
         QStringLiteral(
             "Il file è stato sostituito, ma il sistema non conferma di averlo registrato su disco: "
             "dopo un'interruzione di corrente potrebbe ricomparire il file precedente.")},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        ChiamateRegistrate registro;
        registro.nomiOccupati = c.nomiOccupati;
        registro.erroreSincronizzaCartella = c.erroreSincronizzaCartella;
        QString motivo;
        EXPECT_FALSE(salvaFileIntero(percorso, "nuovo", &motivo)) << c.nome;
        EXPECT_EQ(motivo, c.motivo) << c.nome;
        EXPECT_EQ(leggi(percorso), c.contenuto) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
    }
}

// Should a copy be left beside the file, unable to replace it or to be removed (the folder let
// files be added, no longer renamed or removed, while it was written), the reason names it.
TEST(FileSalvato, ACopyThatCannotBeRemovedIsNamedInTheReason)
{
    QTemporaryDir cartella;
    const QString percorso = QDir(cartella.path()).filePath(QStringLiteral("Sistema.Cvs"));
    std::unique_ptr<FileSalvato> file;
    const auto prepara = [&] {
        scriviFileSalvataggio(percorso, "vecchio");
        file = std::make_unique<FileSalvato>(percorso);
        ASSERT_TRUE(file->open());
        ASSERT_EQ(file->write("nuovo"), 5);
    };
    const auto prova = [&] {
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << file->conferma() << file->motivo() << leggi(percorso) << vociCartella(cartella.path());
        return dati;
    };
    const EsitoFiglio figlio =
        inFileSystemRistretto(cartella.path(), Ristrettezza::SoloAggiunta, 0, prepara, prova);
    if (figlio.stato == EsitoFiglio::NonPossibile)
        GTEST_SKIP() << "no folder here can be made one where files can only be added";
    ASSERT_EQ(figlio.stato, EsitoFiglio::Riuscito);
    bool confermato = true;
    QString motivo;
    QByteArray contenuto;
    QStringList elenco;
    QDataStream flusso(figlio.dati);
    flusso >> confermato >> motivo >> contenuto >> elenco;
    EXPECT_FALSE(confermato);
    EXPECT_EQ(contenuto, "vecchio");
    ASSERT_EQ(elenco.size(), 2) << elenco.join(u' ').toStdString();
    const QString copia = QDir(cartella.path()).filePath(elenco.first());
    EXPECT_EQ(elenco.last(), QStringLiteral("Sistema.Cvs"));
    EXPECT_EQ(motivo,
              QStringLiteral("Il file precedente non può essere sostituito.\r\nÈ rimasta la copia <") +
                  copia + QStringLiteral(">."));
}
