#include "core/SalvaFile.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"
#include "support/StampaQt.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A save at S.Cvs, over an old file or of a new one, and what must come of it.
struct Sovrascrittura
{
    const char *nome;
    std::optional<mode_t> vecchio;    // the old file's mode, when there is one
    bool altroProprietario = false;   // the old file is another user's, of another group
    const char *collegatoA = nullptr; // the path is a link to this file
    bool percorsoLungo = false;       // the path is as long as the system takes
    // Puts files beside the file; gives those that must stay.
    std::function<QStringList(const QString &, ChiamateRegistrate &)> accanto = {};
};

void provaSovrascrittura(const Sovrascrittura &c)
{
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
    if (c.accanto)
        attese << c.accanto(cartella, registro);
    attese.sort();

    const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
    ASSERT_TRUE(esito) << c.nome << ": " << esito.motivo().toStdString();
    EXPECT_EQ(esito.avviso(), QString()) << c.nome;
    EXPECT_EQ(contenutoFile(vero), "nuovo") << c.nome;
    const struct stat nuovo = statoDi(vero);
    EXPECT_EQ(nuovo.st_mode & 07777, c.vecchio.value_or(modoNuovoFile())) << c.nome;
    EXPECT_EQ(nuovo.st_uid, c.altroProprietario ? altroUtente : ::geteuid()) << c.nome;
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
            registro.solo({QStringLiteral("write"), QStringLiteral("fchmod"), QStringLiteral("fsync file")}),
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
        return;
    }
    ASSERT_EQ(passi.size(), 4) << c.nome << ": " << registro.chiamate.join(u',').toStdString();
    const QString nomeCopia = passi[1].mid(QStringLiteral("linkat ").size());
    EXPECT_TRUE(copiaDiQuestaCorsa(nomeCopia)) << c.nome << ": " << nomeCopia.toStdString();
    EXPECT_EQ(passi, QStringList({QStringLiteral("fsync file"), QStringLiteral("linkat ") + nomeCopia,
                                  QStringLiteral("renameat %1 %2").arg(nomeCopia, nomeVero),
                                  QStringLiteral("fsync cartella")}))
        << c.nome;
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
    const Sovrascrittura casi[] = {
        {"nuovo", std::nullopt},
        {"riservato", 0600},
        {"condiviso", 0644},
        {"del gruppo", 0640},
        {"setgid", 02664},
        {"collegato", 0640, false, "Reale.Cvs"},
        {"percorso lungo quanto il sistema accetta", 0644, false, nullptr, true},
    };
    for (const Sovrascrittura &c : casi)
        provaSovrascrittura(c);
    // Without a test's own, every save makes the system's calls as they are.
    EXPECT_EQ(typeid(ChiamateSalvataggio::attuali()), typeid(ChiamateSalvataggio));
}

// The same for the files only root may make: a read-only old file, another user's, and files
// named as copies that other users own.
TEST(FileSalvato, AsRootAReadOnlyOrAnotherUsersFileIsReplacedAndOthersCopiesStay)
{
    if (::geteuid() != 0)
        SALTA_SENZA_PARTE("root's rights")
            << "only root may give a file away or keep writing a read-only one";
    const Sovrascrittura casi[] = {
        {"di sola lettura", 0444},
        {"di un altro utente e gruppo", 0640, true},
        {"nuovo accanto a file con nomi di copie", std::nullopt, false, nullptr, false, nomiComeCopie},
        {"file con nomi di copie accanto", 0644, false, nullptr, false, nomiComeCopie},
        {"cento nomi occupati", 0644, false, nullptr, false, centoNomiOccupati},
    };
    for (const Sovrascrittura &c : casi)
        provaSovrascrittura(c);
}

// Each call of a save that the system fails gives the reason of that call and that error, never
// a full disk for another, from the lookup of the old file to the last rename; the folder stays
// as it was (a new file linked before its close failed goes again; a replacing copy, closed
// after its rename, fails nothing then), and a file that took the
// free name meanwhile is not replaced, whether the copy has a name or not, and whichever call
// the file system offers to put it there.
TEST(FileSalvato, EachFailingCallGivesItsOwnReasonAndLeavesTheFolderAsItWas)
{
    const QString comparso = QStringLiteral(
        "Nel frattempo nella cartella è comparso un altro file con lo stesso nome: non è stato sostituito.");
    const auto altrui = [](const QString &percorso) { scriviFileSalvataggio(percorso, "altrui"); };
    using Guasti = std::vector<std::pair<const char *, int>>;
    // The file system makes no file without a name; without renameat2's no-replace; without hard
    // links.
    const Guasti conNome = {{"openat senza nome", EOPNOTSUPP}};
    const Guasti senzaRinomina = {{"openat senza nome", EOPNOTSUPP}, {"renameat2", EINVAL}};
    const Guasti senzaCollegamenti = {
        {"openat senza nome", EOPNOTSUPP}, {"renameat2", EINVAL}, {"link ", EPERM}};
    struct Caso
    {
        const char *nome;
        const char *chiamata;
        int errore;
        bool vecchio;
        QString motivo;
        std::function<void(const QString &)> primaDellaConferma = {};
        QByteArray resta = {}; // what the path holds after; the old file when empty
        Guasti ancheGuasti = {};
        bool salvato = false;
    };
    const Caso casi[] = {
        {"disco pieno", "write", ENOSPC, true, discoPienoTesto},
        {"quota esaurita", "write", EDQUOT, true, discoPienoTesto},
        {"limite alla dimensione", "write", EFBIG, true, discoPienoTesto},
        {"errore del disco in scrittura", "write", EIO, true, erroreDelDisco},
        {"errore del disco alla sincronizzazione", "fsync file", EIO, true, erroreDelDisco},
        {"errore raro in scrittura", "write", ENOTTY, true,
         QStringLiteral("Il file non può essere scritto (codice %1).").arg(ENOTTY)},
        {"troppi collegamenti in scrittura", "write", ELOOP, true,
         QStringLiteral("Il file non può essere scritto (il percorso passa per troppi collegamenti).")},
        {"disco di sola lettura alla sincronizzazione", "fsync file", EROFS, true,
         QStringLiteral("Il sistema non riesce a registrare il file su disco (il disco è di sola lettura).")},
        {"disco di rete che non risponde", "fsync file", ETIMEDOUT, true,
         QStringLiteral(
             "Il sistema non riesce a registrare il file su disco (il collegamento con il disco di "
             "rete si è interrotto).")},
        {"file cambiato da un altro computer alla sincronizzazione", "fsync file", ESTALE, true,
         QStringLiteral("Il sistema non riesce a registrare il file su disco (il file è stato cambiato o "
                        "rimosso da un altro computer).")},
        // Closed after its rename, the copy was on disk before it had a name: nothing is lost.
        {"chiusura dopo la sostituzione", "close", ESTALE, true, {}, {}, "nuovo", {}, true},
        {"chiusura di un file nuovo", "close", EIO, false, erroreDelDisco},
        // The old file's access list is read with the old file, before the copy is made.
        {"errore del disco alla lettura dell'elenco di accesso", "getxattr", EIO, true,
         QStringLiteral("Il disco ha segnalato un errore di lettura.")},
        {"elenco di accesso negato", "getxattr", EACCES, true,
         QStringLiteral("L'elenco di accesso del file precedente non può essere letto (accesso negato).")},
        {"attributi negati dopo un elenco che il file system dice di non tenere",
         "listxattr",
         EACCES,
         true,
         QStringLiteral("L'elenco di accesso del file precedente non può essere letto (accesso negato)."),
         {},
         {},
         {{"getxattr", EOPNOTSUPP}}},
        {"file precedente non esaminabile", "fstatat", EACCES, true,
         QStringLiteral("Il proprietario e le autorizzazioni del file precedente non possono essere letti "
                        "(accesso negato).")},
        {"errore del disco all'esame del file precedente", "fstatat", EIO, true,
         QStringLiteral("Il disco ha segnalato un errore di lettura.")},
        {"collegamenti in cerchio all'esame del file precedente", "fstatat", ELOOP, true,
         QStringLiteral("Il proprietario e le autorizzazioni del file precedente non possono essere letti "
                        "(il percorso passa per troppi collegamenti).")},
        {"nome negato", "linkat", EACCES, true,
         QStringLiteral("Il nuovo file non può essere aggiunto alla cartella (accesso negato).")},
        {"nome negato a un file nuovo", "linkat", EACCES, false,
         QStringLiteral("Il nuovo file non può essere aggiunto alla cartella (accesso negato).")},
        {"sostituzione negata", "renameat", EPERM, true,
         QStringLiteral("Il file precedente non può essere sostituito (operazione non consentita).")},
        {"un altro file prende il nome nel frattempo", "", 0, false, comparso, altrui, "altrui"},
        {"un altro file prende il nome della copia con nome", "", 0, false, comparso, altrui, "altrui",
         conNome},
        {"... dove il file system non rinomina senza sostituire", "", 0, false, comparso, altrui, "altrui",
         senzaRinomina},
        {"... né collega", "", 0, false, comparso, altrui, "altrui", senzaCollegamenti},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        if (c.vecchio)
            scriviFileSalvataggio(percorso, "vecchio");
        ChiamateRegistrate registro;
        if (*c.chiamata)
            registro.guasta(QString::fromUtf8(c.chiamata), c.errore);
        for (const auto &[chiamata, errore] : c.ancheGuasti)
            registro.guasta(QString::fromUtf8(chiamata), errore);
        FileSalvato file(percorso);
        if (file.open()) {
            file.write("nuovo");
            if (c.primaDellaConferma)
                c.primaDellaConferma(percorso);
            EXPECT_EQ(file.conferma(), c.salvato) << c.nome;
        }
        EXPECT_EQ(file.motivo(), c.motivo) << c.nome;
        const QByteArray resta =
            !c.resta.isEmpty() ? c.resta : QByteArray(c.vecchio ? "vecchio" : "<nessun file>");
        EXPECT_EQ(contenutoFile(percorso), resta) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()),
                  resta == "<nessun file>" ? QStringList() : QStringList{QStringLiteral("Sistema.Cvs")})
            << c.nome;
    }
}

// The new file cannot be made, at the open without a name or at the named copy's: a refusal
// the folder explains is told by the folder, any other cause as at any other step.
TEST(FileSalvato, ACopyThatCannotBeMadeGivesItsOwnCause)
{
    struct Caso
    {
        int errore;
        QString motivo;
    };
    const Caso casi[] = {
        {ENOSPC, discoPienoTesto},
        {EDQUOT, discoPienoTesto},
        {EIO, erroreDelDisco},
        {EMFILE, QStringLiteral("Il file non può essere creato (il programma ha troppi file aperti).")},
        {EACCES, QStringLiteral("Il file non può essere creato (accesso negato).")},
    };
    for (const bool conNome : {false, true}) {
        for (const Caso &c : casi) {
            const std::string nome =
                std::string(conNome ? "copia con nome, " : "copia senza nome, ") + std::to_string(c.errore);
            QTemporaryDir cartella;
            const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
            scriviFileSalvataggio(percorso, "vecchio");
            ChiamateRegistrate registro;
            registro.guasta(QStringLiteral("openat senza nome"), conNome ? EOPNOTSUPP : c.errore);
            if (conNome)
                registro.guasta(QStringLiteral("openat .~"), c.errore);
            const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
            EXPECT_FALSE(esito.riuscito()) << nome;
            EXPECT_EQ(esito.motivo(), c.motivo) << nome;
            EXPECT_EQ(contenutoFile(percorso), "vecchio") << nome;
            EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << nome;
        }
    }
    // A folder the saver may not write: the folder says why.
    QTemporaryDir cartella;
    ChiamateRegistrate registro;
    registro.guasta(QStringLiteral("openat senza nome"), EROFS);
    ASSERT_EQ(::chmod(QFile::encodeName(cartella.path()).constData(), 0555), 0);
    const EsitoSalvataggio esito = salvaFileIntero(cartella.filePath(QStringLiteral("Nuovo.Cvs")), "nuovo");
    ::chmod(QFile::encodeName(cartella.path()).constData(), 0755);
    EXPECT_FALSE(esito.riuscito());
    const QString &motivo = esito.motivo();
    if (::geteuid() != 0) {
        EXPECT_EQ(motivo, QStringLiteral("La cartella è di sola lettura."));
    } else {
        // Root writes any folder: the system's word says why.
        EXPECT_EQ(motivo, QStringLiteral("Il file non può essere creato (il disco è di sola lettura)."));
    }
}

// A new file whose copy has a name takes the file's name only where nothing is there: with
// renameat2's no-replace, else a hard link and the copy's name removed, else a look just before
// the rename; each leaves the file and nothing else.
TEST(FileSalvato, ANewFilesNamedCopyTakesItsNameOnlyWhereNothingIs)
{
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<const char *, int>> guasti;
        QStringList passi; // the calls that put the copy there, "<copia>" for its name
    };
    const Caso casi[] = {
        {"rinomina senza sostituire", {}, {QStringLiteral("renameat2 <copia> Nuovo.Cvs")}},
        {"collegamento",
         {{"renameat2", EINVAL}},
         {QStringLiteral("renameat2 <copia> Nuovo.Cvs"), QStringLiteral("link <copia> Nuovo.Cvs"),
          QStringLiteral("unlinkat <copia>")}},
        {"né l'uno né l'altro",
         {{"renameat2", ENOSYS}, {"link ", EPERM}},
         {QStringLiteral("renameat2 <copia> Nuovo.Cvs"), QStringLiteral("link <copia> Nuovo.Cvs"),
          QStringLiteral("fstatat Nuovo.Cvs"), QStringLiteral("renameat <copia> Nuovo.Cvs")}},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Nuovo.Cvs"));
        ChiamateRegistrate registro;
        registro.guasta(QStringLiteral("openat senza nome"), EOPNOTSUPP);
        for (const auto &[chiamata, errore] : c.guasti)
            registro.guasta(QString::fromUtf8(chiamata), errore);
        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        ASSERT_TRUE(esito.riuscito()) << c.nome << ": " << esito.motivo().toStdString();
        EXPECT_EQ(contenutoFile(percorso), "nuovo") << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Nuovo.Cvs")}) << c.nome;
        const QStringList aperture = registro.solo({QStringLiteral("openat .~")});
        ASSERT_EQ(aperture.size(), 1) << c.nome;
        const QString copia = aperture.first().mid(QStringLiteral("openat ").size());
        QStringList passi = registro.solo({QStringLiteral("renameat"), QStringLiteral("link "),
                                           QStringLiteral("unlinkat"), QStringLiteral("fstatat Nuovo")});
        passi.removeFirst(); // the lookup of the old file, before the copy is made
        passi.replaceInStrings(copia, QStringLiteral("<copia>"));
        EXPECT_EQ(passi, c.passi) << c.nome;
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
            EXPECT_EQ(esito.motivo(), QStringLiteral("Il file non può essere creato (accesso negato)."))
                << c.nome;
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

// Where even root cannot give the new file the old one's owner (a file system that refuses it),
// the old file is rewritten where it stands, keeping its owner: the longer content's room is
// taken first, and after any failure the old content is put back and the reason is that
// failure's, or the save says the file could not be put back either. A file that cannot be read
// to be put back is not touched.
TEST(FileSalvato, AFileWhoseOwnerCannotBeKeptIsRewrittenWhereItStandsAndPutBackOnFailure)
{
    if (::geteuid() != 0)
        SALTA_SENZA_PARTE("root's rights") << "only root may give the file of this test to another user";
    const QByteArray nuovo = "il nuovo contenuto, più lungo";
    struct Caso
    {
        const char *nome;
        const char *chiamata;
        int errore;
        int volte;
        QString motivo; // empty when saved
    };
    QTemporaryDir cartella;
    const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
    const Caso casi[] = {
        {"riscritto sul posto", "", 0, 0, {}},
        {"file system che non riserva spazio", "fallocate", EOPNOTSUPP, -1, {}},
        {"disco pieno alla riserva", "fallocate", ENOSPC, -1, discoPienoTesto},
        {"disco pieno in scrittura", "pwrite", ENOSPC, 1, discoPienoTesto},
        // Once the new content is written: it must be put back.
        {"errore del disco al troncamento", "ftruncate", EIO, 1, erroreDelDisco},
        {"errore del disco alla sincronizzazione", "fsync file", EIO, 1, erroreDelDisco},
        {"errore del disco alla lettura", "pread", EIO, 1,
         QStringLiteral("Il disco ha segnalato un errore di lettura.")},
        {"file non leggibile", "openat Sistema.Cvs", EACCES, -1,
         QStringLiteral(
             "Il file appartiene a un altro utente: il nuovo file non può essergli assegnato, e "
             "quello precedente non può essere riscritto al suo posto senza poterlo ripristinare in "
             "caso di errore (accesso negato).")},
        {"contenuto precedente non ripristinabile", "pwrite", EIO, -1,
         erroreDelDisco + QStringLiteral("\r\nNemmeno il contenuto precedente ha potuto essere riscritto: il "
                                         "file <%1> potrebbe essere danneggiato.")
                              .arg(percorso)},
    };
    for (const Caso &c : casi) {
        scriviFileSalvataggio(percorso, "vecchio");
        daAltroUtente(percorso);
        ASSERT_EQ(::chmod(QFile::encodeName(percorso).constData(), 0664), 0);
        ChiamateRegistrate registro;
        registro.soloGruppo = true;
        if (*c.chiamata)
            registro.guasta(QString::fromUtf8(c.chiamata), c.errore, c.volte);
        const EsitoSalvataggio esito = salvaFileIntero(percorso, nuovo);
        EXPECT_EQ(esito.riuscito(), c.motivo.isEmpty()) << c.nome;
        EXPECT_EQ(esito.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(percorso), c.motivo.isEmpty() ? nuovo : "vecchio") << c.nome;
        const struct stat dopo = statoDi(percorso);
        EXPECT_EQ(dopo.st_uid, altroUtente) << c.nome;
        EXPECT_EQ(dopo.st_gid, altroGruppo) << c.nome;
        EXPECT_EQ(dopo.st_mode & 07777, mode_t(0664)) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
        EXPECT_EQ(registro.solo({QStringLiteral("linkat"), QStringLiteral("renameat")}), QStringList())
            << c.nome;
        if (!*c.chiamata) {
            EXPECT_EQ(registro.solo({QStringLiteral("fallocate"), QStringLiteral("pwrite"),
                                     QStringLiteral("ftruncate")}),
                      QStringList({QStringLiteral("fallocate %1").arg(nuovo.size()),
                                   QStringLiteral("pwrite %1").arg(nuovo.size()),
                                   QStringLiteral("ftruncate %1").arg(nuovo.size())}));
        }
    }
}
