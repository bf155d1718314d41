// Who may use a file after a save: the same people as before, never one more, whoever saves it.
#include "core/SalvaFile.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"
#include "support/MontaggioFuse.h"
#include "support/ParteMancante.h"
#include "support/ProcessoFiglio.h"
#include "support/StampaQt.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cerrno>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

constexpr const char *AccessiFile = "system.posix_acl_access";
constexpr const char *AccessiPredefiniti = "system.posix_acl_default";

// The saver of the tests that change user: someone with no name on the machine, alone in a group
// of his own.
constexpr uid_t salvatore = 4321;
constexpr gid_t gruppoSalvatore = 4321;

// An entry of an access list: its tag (1 owner, 2 named user, 4 owning group, 8 named group,
// 0x10 mask, 0x20 others), permissions and id, as the system keeps the list.
struct VoceAccessi
{
    quint16 etichetta;
    quint16 permessi;
    quint32 id = 0xFFFFFFFF;
};

QByteArray elencoAccessi(std::initializer_list<VoceAccessi> voci)
{
    QByteArray elenco(4 + 8 * qsizetype(voci.size()), '\0');
    qToLittleEndian<quint32>(2, elenco.data());
    char *p = elenco.data() + 4;
    for (const VoceAccessi &v : voci) {
        qToLittleEndian(v.etichetta, p);
        qToLittleEndian(v.permessi, p + 2);
        qToLittleEndian(v.id, p + 4);
        p += 8;
    }
    return elenco;
}

QByteArray percorsoSistema(const QString &percorso)
{
    return QFile::encodeName(percorso);
}

// The file's access list, or why there is none: "<nessuno>" or the error number.
QByteArray accessiDi(const QString &percorso, const char *attributo = AccessiFile)
{
    char dati[1024];
    const ssize_t n = ::getxattr(percorsoSistema(percorso).constData(), attributo, dati, sizeof dati);
    if (n >= 0)
        return QByteArray(dati, n);
    return errno == ENODATA ? QByteArray("<nessuno>") : "<errore " + QByteArray::number(errno) + '>';
}

// False when the file system of the tests' folder keeps no access lists.
bool impostaAccessi(const QString &percorso, const QByteArray &elenco, const char *attributo = AccessiFile)
{
    const int esito = ::setxattr(percorsoSistema(percorso).constData(), attributo, elenco.constData(),
                                 size_t(elenco.size()), 0);
    if (esito != 0) {
        EXPECT_EQ(errno, EOPNOTSUPP) << percorso.toStdString();
    }
    return esito == 0;
}

mode_t modoDi(const QString &percorso)
{
    struct stat info
    {
    };
    EXPECT_EQ(::stat(percorsoSistema(percorso).constData(), &info), 0);
    return info.st_mode & 07777;
}

// Runs `prova` as the saver, in a child process, also a member of `altroGruppo` when given;
// nullopt when it could not be done.
std::optional<QByteArray> comeSalvatore(const std::function<QByteArray()> &prova, gid_t altroGruppo = 0)
{
    const EsitoFiglio esito = inProcessoFiglio([&] {
        if (::setgroups(altroGruppo ? 1 : 0, &altroGruppo) != 0 ||
            ::setresgid(gruppoSalvatore, gruppoSalvatore, gruppoSalvatore) != 0 ||
            ::setresuid(salvatore, salvatore, salvatore) != 0)
            figlioNonPossibile();
        return prova();
    });
    if (esito.stato != EsitoFiglio::Riuscito)
        return std::nullopt;
    return esito.dati;
}

} // namespace

// The copy takes the old file's access list byte for byte (a named user keeps his access, the
// owning group gains none), and no list the old file had not: not even the one its folder gives
// new files. Where the file system says it takes no list away, the copy's own is looked at: one
// the folder gave it (a named user would read the new file) refuses the save, and the old file
// stays as it was; a copy that shows none is saved.
TEST(FileSalvatoAccessi, TheOldFilesAccessListAndNoOtherIsKept)
{
    const QByteArray conUtente = elencoAccessi({{1, 6}, {2, 6, 1234}, {4, 4}, {0x10, 6}, {0x20, 0}});
    const QByteArray predefinito = elencoAccessi({{1, 7}, {2, 7, 1234}, {4, 5}, {0x10, 7}, {0x20, 5}});
    const QString nonTolto = QStringLiteral("Le autorizzazioni del file precedente non possono essere "
                                            "assegnate al nuovo file (il file system non consente "
                                            "l'operazione).");
    using Guasti = std::vector<std::pair<const char *, int>>;
    struct Caso
    {
        const char *nome;
        std::optional<QByteArray> elenco;   // the old file's
        std::optional<QByteArray> cartella; // the list the folder gives new files
        mode_t modo;                        // the old file's mode when it has no list
        QByteArray atteso;
        mode_t modoAtteso;
        Guasti guasti = {};
        QString motivo = {}; // why the save refuses; empty when it saves
    };
    const Caso casi[] = {
        {"elenco con un utente", conUtente, std::nullopt, 0, conUtente, 0660},
        {"senza elenco in una cartella che ne dà uno", std::nullopt, predefinito, 0600, "<nessuno>", 0600},
        {"elenco della cartella che il file system non toglie",
         std::nullopt,
         predefinito,
         0640,
         "<nessuno>",
         0640,
         {{"removexattr", ENOSYS}},
         nonTolto},
        {"elenco della cartella che il file system dice di non togliere",
         std::nullopt,
         predefinito,
         0640,
         "<nessuno>",
         0640,
         {{"removexattr", EOPNOTSUPP}},
         nonTolto},
        {"elenco della cartella non tolto, e la copia non si lascia esaminare",
         std::nullopt,
         predefinito,
         0640,
         "<nessuno>",
         0640,
         {{"removexattr", ENOSYS}, {"fgetxattr", EIO}},
         nonTolto},
        {"elenco che il file system non toglie in una cartella che non ne dà",
         std::nullopt,
         std::nullopt,
         0640,
         "<nessuno>",
         0640,
         {{"removexattr", ENOSYS}}},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        ASSERT_EQ(::chmod(percorsoSistema(percorso).constData(), c.modo), 0);
        if (c.elenco && !impostaAccessi(percorso, *c.elenco))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";
        if (c.cartella && !impostaAccessi(cartella.path(), *c.cartella, AccessiPredefiniti))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";
        ChiamateRegistrate registro;
        for (const auto &[chiamata, errore] : c.guasti)
            registro.guasta(QString::fromUtf8(chiamata), errore);

        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        EXPECT_EQ(esito.riuscito(), c.motivo.isEmpty()) << c.nome;
        EXPECT_EQ(esito.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(percorso), c.motivo.isEmpty() ? "nuovo" : "vecchio") << c.nome;
        EXPECT_EQ(accessiDi(percorso), c.atteso) << c.nome;
        EXPECT_EQ(modoDi(percorso), c.modoAtteso) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
    }
}

// Saved by someone who may not give it its owner, the file is rewritten where it stands: it keeps
// its owner, group, mode and access list (a write clears the set-user and set-group bits, as the
// system wants), whether the saver writes it as one of the others, of its group or through its
// list. Where he may write it but not read it, it could not be put back after a failure: the
// save refuses, and the file stays as it was, nor does the saver gain the read he never had.
// Saved by its owner who may not give it its group, the bits of its group and of the others are
// both narrowed to what the old group and the others both had (in the access list too). His own
// file keeps its set-user and set-group bits, which a write clears.
TEST(FileSalvatoAccessi, AnotherUsersSaveNeverTakesTheFileFromItsOwnerNorOpensItToAnyoneNew)
{
    if (::geteuid() != 0)
        SALTA_SENZA_PARTE("root's rights") << "only root may give the files of this test to other users";
    const QString rifiuto = QStringLiteral(
        "Il file appartiene a un altro utente: il nuovo file non può essergli assegnato, e quello precedente "
        "non può essere riscritto al suo posto senza poterlo ripristinare in caso di errore (accesso "
        "negato).");
    const QByteArray elencoScrittura =
        elencoAccessi({{1, 6}, {2, 6, salvatore}, {4, 4}, {0x10, 6}, {0x20, 0}});
    const QByteArray elencoSoloScrittura =
        elencoAccessi({{1, 6}, {2, 2, salvatore}, {4, 4}, {0x10, 6}, {0x20, 0}});
    struct Caso
    {
        const char *nome;
        uid_t proprietario;
        gid_t gruppo;
        mode_t modo;
        std::optional<QByteArray> elenco;
        uid_t proprietarioAtteso;
        gid_t gruppoAtteso;
        mode_t modoAtteso;
        std::optional<QByteArray> elencoAtteso;
        gid_t gruppoDelSalvatore = 0; // a group the saver is in, besides his own
        QString motivo = {};          // why the save refuses; empty when it saves
    };
    const Caso casi[] = {
        {"altri che leggono e scrivono, gruppo escluso", 1234, 200, 0606, {}, 1234, 200, 0606, {}},
        {"gruppo che legge, altri che scrivono", 1234, 200, 0646, {}, 1234, 200, 0646, {}},
        {"set-user e set-group altrui", 1234, 200, 06757, {}, 1234, 200, 0757, {}},
        {"del gruppo del salvatore", 1234, 200, 0660, {}, 1234, 200, 0660, {}, 200},
        {"con elenco di accesso, gruppo altrui", 1234, 200, 0666,
         elencoAccessi({{1, 6}, {2, 6, 77}, {4, 4}, {0x10, 6}, {0x20, 6}}), 1234, 200, 0666,
         elencoAccessi({{1, 6}, {2, 6, 77}, {4, 4}, {0x10, 6}, {0x20, 6}})},
        {"scrivibile per elenco di accesso", 1234, 200, 0660, elencoScrittura, 1234, 200, 0660,
         elencoScrittura},
        {"solo scrittura per il gruppo", 1234, 200, 0620, {}, 1234, 200, 0620, {}, 200, rifiuto},
        {"solo scrittura per gli altri", 1234, 200, 0602, {}, 1234, 200, 0602, {}, 0, rifiuto},
        {"solo scrittura per elenco di accesso", 1234, 200, 0660, elencoSoloScrittura, 1234, 200, 0660,
         elencoSoloScrittura, 0, rifiuto},
        {"suo, di un gruppo non suo", salvatore, 200, 0660, {}, salvatore, gruppoSalvatore, 0600, {}},
        {"set-user del salvatore",
         salvatore,
         gruppoSalvatore,
         04755,
         {},
         salvatore,
         gruppoSalvatore,
         04755,
         {}},
        {"set-group del salvatore",
         salvatore,
         gruppoSalvatore,
         02775,
         {},
         salvatore,
         gruppoSalvatore,
         02775,
         {}},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        ASSERT_EQ(::chmod(percorsoSistema(cartella.path()).constData(), 0777), 0);
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        ASSERT_EQ(::chown(percorsoSistema(percorso).constData(), c.proprietario, c.gruppo), 0);
        ASSERT_EQ(::chmod(percorsoSistema(percorso).constData(), c.modo), 0);
        if (c.elenco && !impostaAccessi(percorso, *c.elenco))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";

        const std::optional<QByteArray> dati = comeSalvatore(
            [&] {
                const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
                QByteArray risposta;
                QDataStream(&risposta, QIODevice::WriteOnly) << esito.riuscito() << esito.motivo();
                return risposta;
            },
            c.gruppoDelSalvatore);
        ASSERT_TRUE(dati) << c.nome << ": the save could not be run as another user";
        bool salvato = false;
        QString motivo;
        QDataStream(*dati) >> salvato >> motivo;
        EXPECT_EQ(salvato, c.motivo.isEmpty()) << c.nome;
        EXPECT_EQ(motivo, c.motivo) << c.nome;
        struct stat nuovo
        {
        };
        ASSERT_EQ(::stat(percorsoSistema(percorso).constData(), &nuovo), 0);
        EXPECT_EQ(contenutoFile(percorso), c.motivo.isEmpty() ? "nuovo" : "vecchio") << c.nome;
        EXPECT_EQ(nuovo.st_uid, c.proprietarioAtteso) << c.nome;
        EXPECT_EQ(nuovo.st_gid, c.gruppoAtteso) << c.nome;
        EXPECT_EQ(nuovo.st_mode & 07777, c.modoAtteso) << c.nome;
        EXPECT_EQ(accessiDi(percorso), c.elencoAtteso.value_or("<nessuno>")) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
    }
}

// A file system that does no mode changes or keeps no access lists (a FAT disk through FUSE, many
// network and phone mounts) answers that it does not do the call, or says yes and does nothing:
// where the copy already has the mode it gives every file, the old one's, and the old file has
// no list, nothing is lost and the save goes on. Where the old file's mode is not the copy's,
// that mode is kept by the file system after all, and the old file stays. A mode change that was
// said done and was not has no error of its own.
TEST(FileSalvatoAccessi, WhereTheFileSystemDoesNoModesOrListsThereIsNothingToKeep)
{
    const QString nonAssegnate =
        QStringLiteral("Le autorizzazioni del file precedente non possono essere assegnate al nuovo file");
    const QString nonConsente = nonAssegnate + QStringLiteral(" (il file system non consente l'operazione).");
    using Guasti = std::vector<std::pair<const char *, int>>;
    const Guasti senzaAttributi = {{"getxattr", EOPNOTSUPP},
                                   {"listxattr", EOPNOTSUPP},
                                   {"removexattr", EOPNOTSUPP},
                                   {"fgetxattr", EOPNOTSUPP}};
    struct Caso
    {
        const char *nome;
        Guasti guasti;
        mode_t modo;               // the old file's; the copy is made 0600
        QString motivo;            // empty: saved
        bool modiIgnorati = false; // mode changes answer yes and change nothing
    };
    const Caso casi[] = {
        {"modo che il file system non cambia", {{"fchmod", ENOSYS}}, 0600, {}},
        {"modo che il file system dice di non cambiare", {{"fchmod", EOPNOTSUPP}}, 0600, {}},
        {"modo diverso che il file system non cambia", {{"fchmod", ENOSYS}}, 0644, nonConsente},
        {"elenco di accesso che il file system non legge", {{"getxattr", EOPNOTSUPP}}, 0640, {}},
        {"file system senza attributi", senzaAttributi, 0640, {}},
        {"file system che non fa né attributi né modi",
         {{"getxattr", ENOSYS},
          {"listxattr", ENOSYS},
          {"removexattr", ENOSYS},
          {"fgetxattr", ENOSYS},
          {"fchmod", ENOSYS}},
         0600,
         {}},
        {"modo che il file system dice di cambiare e non cambia", {}, 0644, nonAssegnate + u'.', true},
        {"modo che il file system dice di cambiare, già quello del file", {}, 0600, {}, true},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        ASSERT_EQ(::chmod(percorsoSistema(percorso).constData(), c.modo), 0);
        ChiamateRegistrate registro;
        registro.modiIgnorati = c.modiIgnorati;
        for (const auto &[chiamata, errore] : c.guasti)
            registro.guasta(QString::fromUtf8(chiamata), errore);
        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        EXPECT_EQ(esito.riuscito(), c.motivo.isEmpty()) << c.nome;
        EXPECT_EQ(esito.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(percorso), c.motivo.isEmpty() ? "nuovo" : "vecchio") << c.nome;
        EXPECT_EQ(modoDi(percorso), c.modo) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
        // Each refused call was made, none for nothing.
        for (const auto &[chiamata, errore] : c.guasti)
            EXPECT_FALSE(registro.solo({QString::fromUtf8(chiamata)}).isEmpty())
                << c.nome << ": " << chiamata;
    }
}

// An access list the system names but does not give, or says it has not: the copy without it would
// be more open than the file, so the save refuses, and says it could not read the list.
TEST(FileSalvatoAccessi, AListTheSystemNamesButDoesNotGiveRefusesTheSaveAtItsRead)
{
    const QByteArray conUtente = elencoAccessi({{1, 6}, {2, 6, 1234}, {4, 4}, {0x10, 6}, {0x20, 0}});
    const QString nonLetto =
        QStringLiteral("L'elenco di accesso del file precedente non può essere letto (%1).");
    const struct
    {
        int errore;
        QString motivo;
    } casi[] = {
        {EOPNOTSUPP, nonLetto.arg(QStringLiteral("il file system non consente l'operazione"))},
        {ENODATA, nonLetto.arg(QStringLiteral("il sistema non riesce a leggere un dato del file"))},
    };
    for (const auto &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        if (!impostaAccessi(percorso, conUtente))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";
        ChiamateRegistrate registro;
        registro.guasta(QStringLiteral("getxattr"), c.errore);
        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        EXPECT_FALSE(esito.riuscito()) << c.errore;
        EXPECT_EQ(esito.motivo(), c.motivo) << c.errore;
        EXPECT_EQ(contenutoFile(percorso), "vecchio") << c.errore;
        EXPECT_EQ(accessiDi(percorso), conUtente) << c.errore;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.errore;
        EXPECT_EQ(registro.solo({QStringLiteral("openat")}), QStringList()) << c.errore;
    }
}

// A file system that refuses to take the copy's list away or to change its mode, whatever its
// reason (a kernel that lets only the owner it thinks the file has do either, attributes kept
// read-only), refuses the save only for what the copy is left with: a list the folder gave it,
// which would let its named user in, or a mode more closed than the old file's. A copy that has
// no list and the old file's mode already is saved, as it would have been.
TEST(FileSalvatoAccessi, ARefusedChangeRefusesTheSaveOnlyForWhatTheCopyIsLeftWith)
{
    const QByteArray predefinito = elencoAccessi({{1, 7}, {2, 7, 1234}, {4, 5}, {0x10, 7}, {0x20, 5}});
    const QString nonAssegnate =
        QStringLiteral("Le autorizzazioni del file precedente non possono essere assegnate al nuovo file");
    const QString nonConsentita = nonAssegnate + QStringLiteral(" (operazione non consentita).");
    struct Caso
    {
        const char *nome;
        const char *chiamata; // the call that is refused
        int errore;
        mode_t modo;              // the old file's; the copy is made 0600
        bool elencoDellaCartella; // the folder gives new files a list
        QString motivo;           // empty: saved
    };
    const Caso casi[] = {
        {"elenco non tolto (operazione non consentita), nessuno dato", "removexattr", EPERM, 0640, false, {}},
        {"elenco non tolto (accesso negato), nessuno dato", "removexattr", EACCES, 0640, false, {}},
        {"elenco della cartella non tolto (operazione non consentita)", "removexattr", EPERM, 0640, true,
         nonConsentita},
        {"elenco della cartella non tolto (accesso negato)", "removexattr", EACCES, 0640, true,
         nonAssegnate + QStringLiteral(" (accesso negato).")},
        {"modo rifiutato, già quello del file", "fchmod", EPERM, 0600, false, {}},
        {"modo rifiutato, più chiuso del file", "fchmod", EPERM, 0644, false, nonConsentita},
    };
    for (const Caso &c : casi) {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("Sistema.Cvs"));
        scriviFileSalvataggio(percorso, "vecchio");
        ASSERT_EQ(::chmod(percorsoSistema(percorso).constData(), c.modo), 0) << c.nome;
        if (c.elencoDellaCartella && !impostaAccessi(cartella.path(), predefinito, AccessiPredefiniti))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";
        ChiamateRegistrate registro;
        registro.guasta(QString::fromUtf8(c.chiamata), c.errore);

        const EsitoSalvataggio esito = salvaFileIntero(percorso, "nuovo");
        EXPECT_EQ(esito.riuscito(), c.motivo.isEmpty()) << c.nome;
        EXPECT_EQ(esito.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(percorso), c.motivo.isEmpty() ? "nuovo" : "vecchio") << c.nome;
        EXPECT_EQ(accessiDi(percorso), "<nessuno>") << c.nome;
        EXPECT_EQ(modoDi(percorso), c.modo) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Sistema.Cvs")}) << c.nome;
        EXPECT_EQ(registro.solo({QString::fromUtf8(c.chiamata)}).size(), 1) << c.nome;
    }
}

// On a FUSE folder that keeps access lists read-only (bindfs --xattr-ro), where every change of a
// list is refused, a file without one is saved over, whatever its mode, and so is the file a save
// made there; a file with a list, or one in a folder that gives new files a list, is not, since
// the new file would lose the one or keep the other: the old file stays whole.
TEST(FileSalvatoAccessi, OnAFolderWhoseListsAreReadOnlyAFileWithoutAListIsSaved)
{
    const QByteArray conUtente = elencoAccessi({{1, 6}, {2, 6, 1234}, {4, 4}, {0x10, 6}, {0x20, 0}});
    const QByteArray predefinito = elencoAccessi({{1, 7}, {2, 7, 1234}, {4, 5}, {0x10, 7}, {0x20, 5}});
    const QString negato = QStringLiteral(
        "Le autorizzazioni del file precedente non possono essere assegnate al nuovo file (accesso negato).");
    struct Caso
    {
        const char *nome;
        std::optional<mode_t> modo;         // the old file's; none: there is none
        std::optional<QByteArray> elenco;   // the old file's
        std::optional<QByteArray> cartella; // the list the folder gives new files
        QString motivo;                     // empty: saved
    };
    const Caso casi[] = {
        {"leggibile da tutti", 0644, std::nullopt, std::nullopt, {}},
        {"riservato", 0600, std::nullopt, std::nullopt, {}},
        {"nessun file", std::nullopt, std::nullopt, std::nullopt, {}},
        {"con un elenco", 0660, conUtente, std::nullopt, negato},
        {"in una cartella che dà un elenco", 0640, std::nullopt, predefinito, negato},
    };
    QTemporaryDir radice;
    const QString origine = radice.filePath(QStringLiteral("origine"));
    const QString punto = radice.filePath(QStringLiteral("fuse"));
    ASSERT_TRUE(QDir().mkpath(origine));
    ASSERT_TRUE(QDir().mkpath(punto));
    const MontaggioFuse montaggio(origine, punto, {QStringLiteral("--xattr-ro")});
    if (!montaggio.motivo().isEmpty())
        SALTA_SENZA_PARTE("FUSE mount (bindfs)") << montaggio.motivo().toStdString();
    for (const Caso &c : casi) {
        const QString sotto = QString::number(&c - casi);
        ASSERT_TRUE(QDir(origine).mkdir(sotto)) << c.nome;
        const QString vero = QDir(origine).filePath(sotto + QStringLiteral("/Sistema.Cvs"));
        const QString visto = QDir(punto).filePath(sotto + QStringLiteral("/Sistema.Cvs"));
        if (c.modo) {
            scriviFileSalvataggio(vero, "vecchio");
            ASSERT_EQ(::chmod(percorsoSistema(vero).constData(), *c.modo), 0) << c.nome;
        }
        if (c.elenco && !impostaAccessi(vero, *c.elenco))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";
        if (c.cartella && !impostaAccessi(QDir(origine).filePath(sotto), *c.cartella, AccessiPredefiniti))
            GTEST_SKIP() << "the file system of the tests' folder keeps no access lists";

        const EsitoSalvataggio primo = salvaFileIntero(visto, "nuovo");
        EXPECT_EQ(primo.motivo(), c.motivo) << c.nome;
        const EsitoSalvataggio secondo = salvaFileIntero(visto, "ancora");
        EXPECT_EQ(secondo.motivo(), c.motivo) << c.nome;
        EXPECT_EQ(contenutoFile(vero), c.motivo.isEmpty() ? "ancora" : "vecchio") << c.nome;
        EXPECT_EQ(accessiDi(vero), c.elenco.value_or("<nessuno>")) << c.nome;
        if (c.modo) {
            EXPECT_EQ(modoDi(vero), *c.modo) << c.nome;
        }
        EXPECT_EQ(vociCartella(QDir(origine).filePath(sotto)), QStringList{QStringLiteral("Sistema.Cvs")})
            << c.nome;
    }
}
