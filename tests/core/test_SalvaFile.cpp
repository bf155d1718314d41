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

const QString discoPienoTesto =
    QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.");
const QString erroreDelDisco = QStringLiteral("Il disco ha segnalato un errore di scrittura.");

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
    ASSERT_EQ(::lchown(QFile::encodeName(percorso).constData(), altroUtente, altroGruppo), 0);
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

QString copia(const QString &processo, const QString &numero)
{
    return QStringLiteral(".~%1-%2.tmp").arg(processo, numero);
}

QString copia(qint64 processo, const QString &numero)
{
    return copia(QString::number(processo), numero);
}

// Files named as copies are, none of them made by this save, so all of them stay: the copies of
// an ended run (and of a run on another machine sharing the folder, whose number is not running
// here either), of this run and of a live process, another user's, names the program never
// writes (leading zeros, a number no process has), a second name of a document, a link and a
// folder.
QStringList nomiComeCopie(const QString &cartella, ChiamateRegistrate &)
{
    const pid_t finito = processoFinito();
    const auto in = [&](const QString &nome) { return QDir(cartella).filePath(nome); };
    QStringList restano;
    const auto resta = [&](const QString &nome) {
        restano << nome;
        return in(nome);
    };
    scriviFileSalvataggio(resta(copia(finito, QStringLiteral("1"))), "di una corsa finita");
    scriviFileSalvataggio(resta(copia(QStringLiteral("0") + QString::number(finito), QStringLiteral("1"))),
                          "con uno zero davanti");
    scriviFileSalvataggio(resta(copia(99999999, QStringLiteral("1"))), "di nessun processo");
    scriviFileSalvataggio(resta(copia(::getpid(), QStringLiteral("999999999"))), "di questa corsa");
    scriviFileSalvataggio(resta(copia(1, QStringLiteral("7"))), "di un processo vivo");
    scriviFileSalvataggio(resta(copia(finito, QStringLiteral("2"))), "di un altro utente");
    daAltroUtente(in(copia(finito, QStringLiteral("2"))));
    scriviFileSalvataggio(resta(QStringLiteral("Documento")), "documento");
    EXPECT_EQ(::link(QFile::encodeName(in(QStringLiteral("Documento"))).constData(),
                     QFile::encodeName(resta(copia(finito, QStringLiteral("3")))).constData()),
              0);
    EXPECT_TRUE(QFile::link(QStringLiteral("Documento"), resta(copia(finito, QStringLiteral("4")))));
    EXPECT_TRUE(QDir().mkdir(resta(copia(finito, QStringLiteral("5")))));
    return restano;
}

// The number of the copy name this run gives next.
qint64 prossimaCopia(ChiamateRegistrate &registro)
{
    QTemporaryDir altra;
    const QString prova = altra.filePath(QStringLiteral("Prova.Cvs"));
    scriviFileSalvataggio(prova, "vecchio");
    EXPECT_TRUE(salvaFileIntero(prova, "prova"));
    const QString usato = registro.solo({QStringLiteral("linkat ")}).value(0);
    registro.chiamate.clear();
    const qsizetype trattino = usato.lastIndexOf(u'-');
    return usato.mid(trattino + 1, usato.size() - trattino - 5).toLongLong() + 1;
}

// The hundred copy names this run takes next, put there by another user.
QStringList centoNomiOccupati(const QString &cartella, ChiamateRegistrate &registro)
{
    const qint64 prossima = prossimaCopia(registro);
    QStringList occupati;
    for (qint64 n = prossima; n < prossima + 100; ++n) {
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

bool copiaDiQuestaCorsa(const QString &nome)
{
    return nome.startsWith(QStringLiteral(".~%1-").arg(::getpid())) && nome.endsWith(QStringLiteral(".tmp"));
}

} // namespace

// The new file is written without a name, and only once it is whole and on disk does it take one
// and then the old file's place, with its mode exactly (set after the content), and its owner
// and group where the saver may set them (a new file has what the system gives a new file); a
// new file takes its name at once. Over a link it replaces the file the link leads to, and the
// link stays. Files named like copies beside it are never touched, taken names are passed over,
// and the folder is put on disk last.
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
        {"nuovo accanto a file con nomi di copie", std::nullopt, false, false, nullptr, false, nomiComeCopie},
        {"file con nomi di copie accanto", 0644, false, false, nullptr, false, nomiComeCopie},
        {"cento nomi occupati", 0644, false, false, nullptr, false, centoNomiOccupati},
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
        if (c.accanto)
            attese << c.accanto(cartella, registro);
        attese.sort();

        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        ASSERT_TRUE(esito) << c.nome << ": " << esito.motivo().toStdString();
        EXPECT_EQ(esito.avviso(), QString()) << c.nome;
        EXPECT_EQ(contenutoFile(vero), "nuovo") << c.nome;
        const struct stat nuovo = statoDi(vero);
        EXPECT_EQ(nuovo.st_mode & 07777, c.vecchio.value_or(modoNuovoFile())) << c.nome;
        EXPECT_EQ(nuovo.st_uid, c.altroProprietario && !c.soloGruppo ? altroUtente : ::geteuid()) << c.nome;
        EXPECT_EQ(nuovo.st_gid, c.altroProprietario ? altroGruppo : ::getegid()) << c.nome;
        EXPECT_EQ(QFileInfo(percorso).isSymLink(), c.collegatoA != nullptr) << c.nome;
        EXPECT_EQ(vociCartella(cartella), attese) << c.nome;
        for (const QString &accanto : attese) {
            if (accanto.startsWith(QStringLiteral(".~")) &&
                QFileInfo(QDir(cartella).filePath(accanto)).isFile()) {
                EXPECT_NE(contenutoFile(QDir(cartella).filePath(accanto)), "nuovo") << c.nome;
            }
        }
        EXPECT_EQ(registro.solo({QStringLiteral("openat")}), QStringList{QStringLiteral("openat senza nome")})
            << c.nome;
        // The mode after the content, which would clear the set-group bit.
        if (c.vecchio) {
            EXPECT_EQ(
                registro.solo(
                    {QStringLiteral("write"), QStringLiteral("fchmod"), QStringLiteral("fsync file")}),
                QStringList({QStringLiteral("write 5"), QStringLiteral("fchmod %1").arg(*c.vecchio, 0, 8),
                             QStringLiteral("fsync file")}))
                << c.nome;
        }
        // The copy on disk, then its name (past those taken), then the folder that holds the new name.
        QStringList passi =
            registro.solo({QStringLiteral("fsync"), QStringLiteral("linkat"), QStringLiteral("renameat")});
        passi.removeIf([&](const QString &passo) {
            return passo.startsWith(QStringLiteral("linkat .~")) &&
                   attese.contains(passo.mid(QStringLiteral("linkat ").size()));
        });
        const QString nomeVero = QFileInfo(vero).fileName();
        if (!c.vecchio) {
            EXPECT_EQ(passi, QStringList({QStringLiteral("fsync file"), QStringLiteral("linkat ") + nomeVero,
                                          QStringLiteral("fsync cartella")}))
                << c.nome;
            continue;
        }
        ASSERT_EQ(passi.size(), 4) << c.nome << ": " << registro.chiamate.join(u',').toStdString();
        const QString nomeCopia = passi[1].mid(QStringLiteral("linkat ").size());
        EXPECT_TRUE(copiaDiQuestaCorsa(nomeCopia)) << c.nome << ": " << nomeCopia.toStdString();
        EXPECT_EQ(passi, QStringList({QStringLiteral("fsync file"), QStringLiteral("linkat ") + nomeCopia,
                                      QStringLiteral("renameat %1 %2").arg(nomeCopia, nomeVero),
                                      QStringLiteral("fsync cartella")}))
            << c.nome;
    }
    // Without a test's own, every save makes the system's calls as they are.
    EXPECT_EQ(typeid(ChiamateSalvataggio::attuali()), typeid(ChiamateSalvataggio));
}

// Each call of a save that the system fails gives the reason of that call and that error, never
// a full disk for another; the folder stays as it was (a new file linked before its close failed
// goes again), and a file that took the free name meanwhile is not replaced.
TEST(FileSalvato, EachFailingCallGivesItsOwnReasonAndLeavesTheFolderAsItWas)
{
    struct Caso
    {
        const char *nome;
        const char *chiamata;
        int errore;
        bool vecchio;
        QString motivo;
        std::function<void(const QString &)> primaDellaConferma = {};
        QByteArray resta = {}; // what the path holds after; the old file when empty
    };
    const Caso casi[] = {
        {"disco pieno", "write", ENOSPC, true, discoPienoTesto},
        {"quota esaurita", "write", EDQUOT, true, discoPienoTesto},
        {"limite alla dimensione", "write", EFBIG, true, discoPienoTesto},
        {"errore del disco in scrittura", "write", EIO, true, erroreDelDisco},
        {"errore del disco alla sincronizzazione", "fsync file", EIO, true, erroreDelDisco},
        {"errore raro in scrittura", "write", ENOTTY, true,
         QStringLiteral("Il file non può essere scritto (errore di sistema numero %1).").arg(ENOTTY)},
        {"disco di sola lettura alla sincronizzazione", "fsync file", EROFS, true,
         QStringLiteral("Il sistema non riesce a registrare il file su disco (il disco è di sola lettura).")},
        {"disco di rete che non risponde", "fsync file", ETIMEDOUT, true,
         QStringLiteral(
             "Il sistema non riesce a registrare il file su disco (il collegamento con il disco di "
             "rete si è interrotto).")},
        {"chiusura su un disco di rete", "close", ESTALE, true,
         QStringLiteral(
             "Il sistema ha segnalato un errore alla chiusura del file (il file è stato cambiato o "
             "rimosso da un altro computer).")},
        {"chiusura di un file nuovo", "close", EIO, false, erroreDelDisco},
        {"elenco di accesso rifiutato", "removexattr", EPERM, true,
         QStringLiteral("Le autorizzazioni del file precedente non possono essere date al nuovo file "
                        "(operazione non consentita).")},
        {"nome negato", "linkat", EACCES, true,
         QStringLiteral("Il nuovo file non può essere aggiunto alla cartella (accesso negato).")},
        {"nome negato a un file nuovo", "linkat", EACCES, false,
         QStringLiteral("Il nuovo file non può essere aggiunto alla cartella (accesso negato).")},
        {"sostituzione negata", "renameat", EPERM, true,
         QStringLiteral("Il file precedente non può essere sostituito (operazione non consentita).")},
        {"un altro file prende il nome nel frattempo", "", 0, false,
         QStringLiteral(
             "Nel frattempo nella cartella è comparso un altro file con lo stesso nome: non è stato "
             "sostituito."),
         [](const QString &percorso) { scriviFileSalvataggio(percorso, "altrui"); }, "altrui"},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        if (c.vecchio)
            scriviFileSalvataggio(percorso, "vecchio");
        ChiamateRegistrate registro;
        if (*c.chiamata)
            registro.guasta(QString::fromUtf8(c.chiamata), c.errore);
        FileSalvato file(percorso);
        ASSERT_TRUE(file.open()) << c.nome;
        file.write("nuovo");
        if (c.primaDellaConferma)
            c.primaDellaConferma(percorso);
        EXPECT_FALSE(file.conferma()) << c.nome;
        EXPECT_EQ(file.motivo(), c.motivo) << c.nome;
        const QByteArray resta =
            !c.resta.isEmpty() ? c.resta : QByteArray(c.vecchio ? "vecchio" : "<nessun file>");
        EXPECT_EQ(contenutoFile(percorso), resta) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()),
                  resta == "<nessun file>" ? QStringList() : QStringList{QStringLiteral("Sistema.Cvs")})
            << c.nome;
    }
}

// A call a signal cuts short is made again and the save goes on; a close is not, since the
// system has let the descriptor go already.
TEST(FileSalvato, CallsCutShortByASignalAreMadeAgain)
{
    const QStringList ripetute = {
        QStringLiteral("openat senza nome"),
        QStringLiteral("getxattr"),
        QStringLiteral("write"),
        QStringLiteral("fchown"),
        QStringLiteral("removexattr"),
        QStringLiteral("fchmod"),
        QStringLiteral("fsync file"),
        QStringLiteral("linkat"),
        QStringLiteral("renameat"),
        QStringLiteral("fsync cartella"),
    };
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
    scriviFileSalvataggio(percorso, "vecchio");
    ASSERT_EQ(::chmod(QFile::encodeName(percorso).constData(), 0640), 0);
    ChiamateRegistrate registro;
    for (const QString &chiamata : ripetute)
        registro.guasta(chiamata, EINTR, 1);
    registro.guasta(QStringLiteral("close"), EINTR, 1);

    const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
    ASSERT_TRUE(esito) << esito.motivo().toStdString();
    EXPECT_EQ(esito.avviso(), QString());
    EXPECT_EQ(contenutoFile(percorso), "nuovo");
    EXPECT_EQ(statoDi(percorso).st_mode & 07777, mode_t(0640));
    EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")});
    for (const QString &chiamata : ripetute)
        EXPECT_EQ(registro.solo({chiamata}).size(), 2) << chiamata.toStdString();
    EXPECT_EQ(registro.solo({QStringLiteral("close")}).size(), 1);
}

// Where the file system makes no file without a name (some network and FAT disks say so in one
// of three ways), the copy is made under a free name of the copies' form and renamed over the
// file; any other refusal fails the save at once.
TEST(FileSalvato, WhereNoFileWithoutANameCanBeMadeTheCopyHasOne)
{
    struct Caso
    {
        const char *nome;
        int errore;
        bool salvato;
    };
    const Caso casi[] = {
        {"operazione non supportata", EOPNOTSUPP, true},
        {"sistema che non conosce i file senza nome", EISDIR, true},
        {"argomento non valido", EINVAL, true},
        {"accesso negato", EACCES, false},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        ASSERT_EQ(::chmod(QFile::encodeName(percorso).constData(), 0640), 0);
        ChiamateRegistrate registro;
        registro.guasta(QStringLiteral("openat senza nome"), c.errore);
        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        EXPECT_EQ(esito.riuscito(), c.salvato) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
        const QStringList passi =
            registro.solo({QStringLiteral("openat"), QStringLiteral("linkat"), QStringLiteral("renameat")});
        if (!c.salvato) {
            EXPECT_EQ(esito.motivo(), QStringLiteral("Il file non può essere creato.")) << c.nome;
            EXPECT_EQ(contenutoFile(percorso), "vecchio") << c.nome;
            EXPECT_EQ(passi, QStringList{QStringLiteral("openat senza nome")}) << c.nome;
            continue;
        }
        EXPECT_EQ(esito.avviso(), QString()) << c.nome;
        EXPECT_EQ(contenutoFile(percorso), "nuovo") << c.nome;
        EXPECT_EQ(statoDi(percorso).st_mode & 07777, mode_t(0640)) << c.nome;
        ASSERT_EQ(passi.size(), 3) << c.nome << ": " << passi.join(u',').toStdString();
        const QString nomeCopia = passi[1].mid(QStringLiteral("openat ").size());
        EXPECT_TRUE(copiaDiQuestaCorsa(nomeCopia)) << c.nome << ": " << nomeCopia.toStdString();
        EXPECT_EQ(passi,
                  QStringList({QStringLiteral("openat senza nome"), QStringLiteral("openat ") + nomeCopia,
                               QStringLiteral("renameat %1 Sistema.Cvs").arg(nomeCopia)}))
            << c.nome;
    }
}

// A save that finds no free name for its copy leaves the old file and says why. One whose folder
// the system does not confirm on disk after the rename has replaced the file: it succeeds, with
// a warning that the old file may come back.
TEST(FileSalvato, NoFreeNameFailsButAFolderNotOnDiskIsOnlyAWarning)
{
    struct Caso
    {
        const char *nome;
        bool nomiOccupati;
        bool cartellaNonSuDisco;
        bool salvato;
        QByteArray contenuto;
        QString motivo;
    };
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
    const Caso casi[] = {
        {"nessun nome libero", true, false, false, "vecchio",
         QStringLiteral(
             "Nella cartella non resta un nome libero per la copia provvisoria del file: troppi file "
             "vi si chiamano già .~<numero>-<numero>.tmp.")},
        {"cartella non scritta su disco", false, true, true, "nuovo",
         QStringLiteral(
             "Il file <%1> è stato salvato, ma il sistema non conferma di averlo registrato su disco: "
             "dopo un'interruzione di corrente potrebbe ricomparire il file precedente.")
             .arg(percorso)},
    };
    for (const Caso &c : casi) {
        scriviFileSalvataggio(percorso, "vecchio");
        ChiamateRegistrate registro;
        registro.nomiOccupati = c.nomiOccupati;
        if (c.cartellaNonSuDisco)
            registro.guasta(QStringLiteral("fsync cartella"), EIO);
        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        EXPECT_EQ(esito.riuscito(), c.salvato) << c.nome;
        EXPECT_EQ(c.salvato ? esito.avviso() : esito.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(percorso), c.contenuto) << c.nome;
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
        flusso << file->conferma() << file->motivo() << contenutoFile(percorso)
               << vociCartella(cartella.path());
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
              QStringLiteral("Il file precedente non può essere sostituito (operazione non consentita).\r\n"
                             "È rimasta la copia <") +
                  copia + QStringLiteral(">."));
}
