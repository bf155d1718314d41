#include "core/SegnaliProcesso.h"
#include "model/LottoFileColonne.h"
#include "model/ScrittoreFileColonne.h"
#include "support/CartellaSalvataggi.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"
#include "support/StampaQt.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <vector>

#include <csignal>

#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// `quante` columns of `numeri` numbers (10 or 12), each different from its neighbours.
std::vector<Colonna> colonneProva(int quante, int numeri, int primo)
{
    std::vector<Colonna> colonne;
    for (int i = 0; i < quante; ++i) {
        Colonna c = 0;
        for (int k = 0; k < numeri; ++k)
            c |= bitNumero((primo + i + k * 3) % 20 + 1);
        colonne.push_back(c);
    }
    return colonne;
}

struct FileProva
{
    QString percorso;
    std::vector<Colonna> colonne;
};

bool scriviFile(ScrittoreFileColonne &scrittore, const FileProva &file)
{
    if (!scrittore.apri(file.percorso))
        return false;
    for (Colonna c : file.colonne)
        scrittore.aggiungi(c);
    return scrittore.chiudi(2, 3, 17);
}

// What the single save writes for these columns.
QByteArray comeFileSingolo(const QString &cartella, const std::vector<Colonna> &colonne)
{
    const QString p = QDir(cartella).filePath(QStringLiteral("Riferimento.Cvc"));
    ScrittoreFileColonne singolo;
    EXPECT_TRUE(scriviFile(singolo, FileProva{p, colonne}));
    QFile f(p);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// As the per-system save does: a file that fails ends the batch, and those before it stay.
bool salvaInLotto(const std::vector<FileProva> &file, const std::function<void()> &primaDellaConferma)
{
    LottoFileColonne lotto;
    ScrittoreFileColonne scrittore(lotto);
    for (const FileProva &f : file) {
        if (!scriviFile(scrittore, f)) {
            scrittore.scarta();
            lotto.conferma();
            return false;
        }
    }
    if (primaDellaConferma)
        primaDellaConferma();
    return lotto.conferma();
}

QByteArray leggi(const QString &p)
{
    const QFileInfo info(p);
    if (info.isDir())
        return "<cartella>";
    if (info.exists() && !info.isFile())
        return "<pipe>"; // not to be opened: that would wait for a writer
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nessun file>");
}

// Every name in the folder, hidden ones included, as fast as the system lists them: a test lists
// the folder thousands of times.
QSet<QString> nomiInCartella(const QString &cartella)
{
    QSet<QString> nomi;
    DIR *elenco = ::opendir(QFile::encodeName(cartella).constData());
    if (!elenco)
        return nomi;
    while (const dirent *voce = ::readdir(elenco)) {
        const QString nome = QFile::decodeName(voce->d_name);
        if (nome != QStringLiteral(".") && nome != QStringLiteral(".."))
            nomi.insert(nome);
    }
    ::closedir(elenco);
    return nomi;
}

// A batch of four files whose third fails as the row says, and what must come of it.
struct FileCheFallisce
{
    const char *nome;
    std::optional<Ristrettezza> ristrettezza;
    qint64 byte;
    std::function<void(const QString &tre)> prepara;
    std::function<void(const QString &tre)> primaDellaConferma;
    QByteArray tre;
};

// False when the machine cannot restrict a folder as the row needs.
bool provaFileCheFallisce(const FileCheFallisce &c)
{
    QTemporaryDir radice;
    const QString a = radice.filePath(QStringLiteral("A")), b = radice.filePath(QStringLiteral("B"));
    EXPECT_TRUE(QDir().mkpath(a) && QDir().mkpath(b));
    // File 3 is 80 KB, larger than the small disk and the size limit; the others take 100 bytes.
    const std::vector<FileProva> file = {
        {a + QStringLiteral("/Uno.Cvc"), colonneProva(3, 10, 1)},
        {a + QStringLiteral("/Due.Cvc"), colonneProva(4, 12, 2)},
        {b + QStringLiteral("/Tre.Cvc"), colonneProva(20000, 10, 3)},
        {a + QStringLiteral("/Quattro.Cvc"), colonneProva(5, 10, 4)},
    };
    for (int i : {0, 1, 3})
        scriviFileSalvataggio(file[size_t(i)].percorso, "vecchio " + QByteArray::number(i + 1));
    const QByteArray uno = comeFileSingolo(radice.path(), file[0].colonne);
    const QByteArray due = comeFileSingolo(radice.path(), file[1].colonne);
    QFile::remove(radice.filePath(QStringLiteral("Riferimento.Cvc")));

    const auto prepara = [&] { c.prepara(file[2].percorso); };
    const auto prova = [&] {
        const std::function<void()> primaDellaConferma =
            c.primaDellaConferma ? std::function<void()>([&] { c.primaDellaConferma(file[2].percorso); })
                                 : std::function<void()>();
        const bool salvato = salvaInLotto(file, primaDellaConferma);
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << salvato;
        for (const FileProva &f : file)
            flusso << leggi(f.percorso);
        flusso << vociCartella(a) << vociCartella(b) << vociCartella(radice.path());
        return dati;
    };
    QByteArray dati;
    if (c.ristrettezza) {
        const EsitoFiglio esito = inFileSystemRistretto(b, *c.ristrettezza, c.byte, prepara, prova);
        if (esito.stato == EsitoFiglio::NonPossibile)
            return false;
        EXPECT_EQ(esito.stato, EsitoFiglio::Riuscito) << c.nome;
        if (esito.stato != EsitoFiglio::Riuscito)
            return true;
        dati = esito.dati;
    } else {
        prepara();
        dati = prova();
    }
    bool salvato = true;
    QByteArray contenuti[4];
    QStringList vociA, vociB, vociRadice;
    QDataStream flusso(dati);
    flusso >> salvato >> contenuti[0] >> contenuti[1] >> contenuti[2] >> contenuti[3] >> vociA >> vociB >>
        vociRadice;
    EXPECT_FALSE(salvato) << c.nome;
    EXPECT_EQ(contenuti[0], uno) << c.nome;
    EXPECT_EQ(contenuti[1], due) << c.nome;
    EXPECT_EQ(contenuti[2], c.tre) << c.nome;
    EXPECT_EQ(contenuti[3], QByteArray("vecchio 4")) << c.nome;
    EXPECT_EQ(vociA, QStringList({QStringLiteral("Due.Cvc"), QStringLiteral("Quattro.Cvc"),
                                  QStringLiteral("Uno.Cvc")}))
        << c.nome;
    EXPECT_EQ(vociB, c.tre == "<nessun file>" ? QStringList() : QStringList{QStringLiteral("Tre.Cvc")})
        << c.nome;
    EXPECT_EQ(vociRadice, c.tre == "<nessun file>" ? QStringList{QStringLiteral("A")}
                                                   : QStringList({QStringLiteral("A"), QStringLiteral("B")}))
        << c.nome;
    return true;
}

void scriviVecchio(const QString &tre)
{
    scriviFileSalvataggio(tre, "vecchio 3");
}

} // namespace

TEST(LottoFileColonne, ScriveIByteDelFileSingoloESostituisceIVecchiSoloAllaConferma)
{
    struct Caso
    {
        const char *nome;
        std::vector<Colonna> colonne;
        std::optional<QByteArray> vecchio;
        QFileDevice::Permissions permessi;
        const char *collegatoA; // the target is a link to this file
    };
    // A name as long as the disk takes: the file waiting beside it has a short name of its own.
    const std::string lungo = std::string(251, 'l') + ".Cvc";
    const Caso casi[] = {
        {"Vuoto.Cvc", {}, std::nullopt, {}, nullptr},
        {"Dieci.Cvc", colonneProva(7, 10, 1), QByteArray(100000, 'x'),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, nullptr},
        {"Dodici.Cvc", colonneProva(5, 12, 3), QByteArray("vecchio"),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner, nullptr},
        // More than one block of the writer.
        {"Molte.Cvc", colonneProva(40000, 10, 2), std::nullopt, {}, nullptr},
        {"Collegato.Cvc", colonneProva(3, 10, 9), QByteArray("vecchio reale"),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner, "Reale.Cvc"},
        {lungo.c_str(), colonneProva(4, 10, 5), QByteArray("vecchio lungo"),
         QFileDevice::ReadOwner | QFileDevice::WriteOwner, nullptr},
    };
    QTemporaryDir riferimento, cartella;
    const auto in = [&](const char *nome) { return QDir(cartella.path()).filePath(QString::fromUtf8(nome)); };
    for (const Caso &c : casi) {
        if (!c.vecchio)
            continue;
        const QString vero = in(c.collegatoA ? c.collegatoA : c.nome);
        scriviFileSalvataggio(vero, *c.vecchio);
        ASSERT_TRUE(QFile::setPermissions(vero, c.permessi));
        if (c.collegatoA) {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(c.collegatoA), in(c.nome)));
        }
    }
    const QStringList primaDelLotto = vociCartella(cartella.path());

    ChiamateRegistrate registro;
    LottoFileColonne lotto;
    ScrittoreFileColonne scrittore(lotto);
    for (const Caso &c : casi)
        ASSERT_TRUE(scriviFile(scrittore, FileProva{in(c.nome), c.colonne})) << c.nome;
    for (const Caso &c : casi)
        EXPECT_EQ(leggi(in(c.nome)), c.vecchio.value_or("<nessun file>")) << c.nome << ": replaced too soon";
    EXPECT_EQ(vociCartella(cartella.path()), primaDelLotto) << "the new files wait without a name";

    ASSERT_TRUE(lotto.conferma());
    EXPECT_EQ(lotto.esito().avviso(), QString());
    // One sync for all the files, each file's name, then the folder that holds the new names, once.
    const QStringList passi = registro.solo({QStringLiteral("syncfs"), QStringLiteral("fsync"),
                                             QStringLiteral("linkat"), QStringLiteral("renameat")});
    ASSERT_GE(passi.size(), 2);
    EXPECT_EQ(passi.first(), QStringLiteral("syncfs"));
    EXPECT_EQ(passi.last(), QStringLiteral("fsync cartella"));
    EXPECT_EQ(passi.filter(QStringLiteral("fsync")).size(), 1) << passi.join(u',').toStdString();
    for (const Caso &c : casi) {
        // A file that was there is replaced by its copy's rename, a new one takes its name at once.
        const QString nome = QString::fromUtf8(c.collegatoA ? c.collegatoA : c.nome);
        const auto suo = [&](const QString &passo) {
            return c.vecchio ? passo.startsWith(QStringLiteral("renameat .~%1-").arg(::getpid())) &&
                                   passo.endsWith(u' ' + nome)
                             : passo == QStringLiteral("linkat ") + nome;
        };
        EXPECT_EQ(std::count_if(passi.begin(), passi.end(), suo), 1) << c.nome;
    }
    for (const Caso &c : casi) {
        EXPECT_EQ(leggi(in(c.nome)), comeFileSingolo(riferimento.path(), c.colonne)) << c.nome;
        if (c.vecchio) {
            EXPECT_EQ(QFileInfo(in(c.collegatoA ? c.collegatoA : c.nome)).permissions() & permessiPropri,
                      c.permessi)
                << c.nome;
        }
        if (c.collegatoA) {
            EXPECT_TRUE(QFileInfo(in(c.nome)).isSymLink());
            EXPECT_EQ(leggi(in(c.collegatoA)), leggi(in(c.nome)));
        }
    }
    QStringList attese = {QStringLiteral("Collegato.Cvc"), QStringLiteral("Dieci.Cvc"),
                          QStringLiteral("Dodici.Cvc"),    QStringLiteral("Molte.Cvc"),
                          QStringLiteral("Reale.Cvc"),     QStringLiteral("Vuoto.Cvc"),
                          QString::fromStdString(lungo)};
    EXPECT_EQ(vociCartella(cartella.path()), attese);
}

// Files 1 and 2 go to folder A, file 3 to folder B, file 4 to A again; file 3 cannot be written
// in as many ways as a disk and a folder can refuse it.
TEST(LottoFileColonne, UnFileCheFallisceLasciaIPrecedentiScrittiEISeguentiComeErano)
{
    const auto cartellaAlPosto = [](const QString &tre) {
        QFile::remove(tre);
        ASSERT_TRUE(QDir().mkpath(tre));
    };
    const auto pipeAlPosto = [](const QString &tre) {
        QFile::remove(tre);
        ASSERT_EQ(::mkfifo(QFile::encodeName(tre).constData(), 0600), 0);
    };
    const FileCheFallisce casi[] = {
        {"cartella mancante",
         std::nullopt,
         0,
         [](const QString &tre) { ASSERT_TRUE(QDir(QFileInfo(tre).path()).removeRecursively()); },
         {},
         "<nessun file>"},
        {"una cartella al posto del file", std::nullopt, 0, cartellaAlPosto, {}, "<cartella>"},
        {"una cartella al posto del file prima della conferma", std::nullopt, 0, scriviVecchio,
         cartellaAlPosto, "<cartella>"},
        {"una pipe al posto del file", std::nullopt, 0, pipeAlPosto, {}, "<pipe>"},
        {"una pipe al posto del file prima della conferma", std::nullopt, 0, scriviVecchio, pipeAlPosto,
         "<pipe>"},
    };
    for (const FileCheFallisce &c : casi)
        provaFileCheFallisce(c);
}

// The same where file 3's folder is a small file system of its own: read-only, full, or with a
// limit to the size of a file.
TEST(LottoFileColonne, UnFileCheIlDiscoRifiutaLasciaIPrecedentiScrittiEISeguentiComeErano)
{
    scrittureOltreIlLimiteFalliscono();
    const FileCheFallisce casi[] = {
        {"cartella di sola lettura", Ristrettezza::SolaLettura, 0, scriviVecchio, {}, "vecchio 3"},
        {"disco pieno", Ristrettezza::DiscoPieno, 16 * 1024, scriviVecchio, {}, "vecchio 3"},
        {"limite alla dimensione dei file",
         Ristrettezza::LimiteDimensione,
         32 * 1024,
         scriviVecchio,
         {},
         "vecchio 3"},
    };
    for (const FileCheFallisce &c : casi) {
        if (!provaFileCheFallisce(c))
            GTEST_SKIP() << "this machine gives a process no file system of its own";
    }
}

// A batch cut short by an exception, a file dropped and a file started again: no target
// changes but by a confirmed batch, and nothing is left beside them.
TEST(LottoFileColonne, UnLottoInterrottoOScartatoNonSostituisceNullaENonLasciaFile)
{
    QTemporaryDir riferimento, cartella;
    const QString vecchio = QDir(cartella.path()).filePath(QStringLiteral("Vecchio.Cvc"));
    const QString nuovo = QDir(cartella.path()).filePath(QStringLiteral("Nuovo.Cvc"));
    scriviFileSalvataggio(vecchio, "vecchio");
    EXPECT_THROW(
        {
            LottoFileColonne lotto;
            ScrittoreFileColonne scrittore(lotto);
            EXPECT_TRUE(scriviFile(scrittore, FileProva{vecchio, colonneProva(6, 10, 1)}));
            EXPECT_TRUE(scrittore.apri(nuovo));
            scrittore.aggiungi(colonneProva(1, 10, 2).front());
            throw std::runtime_error("interrotto");
        },
        std::runtime_error);
    EXPECT_EQ(leggi(vecchio), QByteArray("vecchio"));
    EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Vecchio.Cvc")});

    const std::vector<Colonna> ultime = colonneProva(2, 12, 5);
    LottoFileColonne lotto;
    ScrittoreFileColonne scrittore(lotto);
    ASSERT_TRUE(scrittore.apri(vecchio));
    scrittore.aggiungi(colonneProva(1, 10, 7).front());
    scrittore.scarta();
    ASSERT_TRUE(scrittore.apri(nuovo));
    scrittore.aggiungi(colonneProva(1, 10, 8).front());
    ASSERT_TRUE(scriviFile(scrittore, FileProva{vecchio, ultime})); // starts again, dropping Nuovo
    EXPECT_FALSE(scrittore.conferma()) << "nothing open any more";
    ASSERT_TRUE(lotto.conferma());
    EXPECT_EQ(leggi(vecchio), comeFileSingolo(riferimento.path(), ultime));
    EXPECT_EQ(vociCartella(cartella.path()), QStringList{QStringLiteral("Vecchio.Cvc")});
}

// A process may keep only so many files open: when 256 files wait, the batch puts them in place
// before it makes the next, so that no file ever waits under a name, and the batch still
// replaces every target and leaves nothing else. A group that fails stops the batch there.
TEST(LottoFileColonne, OltreIFileCheSiPossonoTenereApertiIlLottoConfermaAGruppi)
{
    constexpr int gruppo = 256, oltre = 3;
    QTemporaryDir riferimento, cartella;
    const std::vector<Colonna> colonne = colonneProva(2, 10, 4);
    const QByteArray atteso = comeFileSingolo(riferimento.path(), colonne);
    ChiamateRegistrate registro;
    LottoFileColonne lotto;
    ScrittoreFileColonne scrittore(lotto);
    QStringList nomi;
    for (int i = 0; i < gruppo + oltre; ++i) {
        nomi << QStringLiteral("Sistema_%1.Cvc").arg(i + 1, 3, 10, QLatin1Char('0'));
        ASSERT_TRUE(scriviFile(scrittore, FileProva{cartella.filePath(nomi.last()), colonne})) << i;
    }
    EXPECT_EQ(vociCartella(cartella.path()), nomi.mid(0, gruppo));
    EXPECT_EQ(registro.solo({QStringLiteral("syncfs")}).size(), 1);

    ASSERT_TRUE(lotto.conferma()) << lotto.esito().motivo().toStdString();
    EXPECT_EQ(vociCartella(cartella.path()), nomi);
    EXPECT_EQ(registro.solo({QStringLiteral("syncfs")}).size(), 2);
    // The files the first group put in place count among those the batch saved.
    QStringList salvati;
    for (const QString &nome : nomi)
        salvati << cartella.filePath(nome);
    EXPECT_EQ(lotto.salvati(), salvati);
    for (const QString &nome : nomi)
        EXPECT_EQ(leggi(cartella.filePath(nome)), atteso) << nome.toStdString();

    // A full group that cannot be put in place: the next file is not made, and says why.
    QTemporaryDir altra;
    registro.guasta(QStringLiteral("linkat"), EACCES);
    LottoFileColonne rifiutato;
    ScrittoreFileColonne altroScrittore(rifiutato);
    for (int i = 0; i < gruppo; ++i)
        ASSERT_TRUE(scriviFile(altroScrittore, FileProva{altra.filePath(nomi[i]), colonne})) << i;
    EXPECT_FALSE(altroScrittore.apri(altra.filePath(nomi[gruppo])));
    EXPECT_EQ(altroScrittore.esito().motivo(),
              QStringLiteral("Il nuovo file non può essere aggiunto alla cartella (accesso negato)."));
    EXPECT_EQ(vociCartella(altra.path()), QStringList());
}

// A process that may keep only 256 files open, some of them open already: the batch sizes its
// groups from the files it may still open, and saves 300 files whole.
TEST(LottoFileColonne, IGruppiSiMisuranoSuiFileCheIlProcessoPuoAncoraAprire)
{
    constexpr int quanti = 300;
    QTemporaryDir riferimento, cartella;
    const std::vector<Colonna> colonne = colonneProva(2, 10, 3);
    const QByteArray atteso = comeFileSingolo(riferimento.path(), colonne);
    QStringList nomi;
    for (int i = 0; i < quanti; ++i)
        nomi << QStringLiteral("L_%1.Cvc").arg(i, 3, 10, QLatin1Char('0'));
    const EsitoFiglio figlio = inProcessoFiglio([&] {
        const rlimit limite{256, 256};
        if (::setrlimit(RLIMIT_NOFILE, &limite) != 0)
            figlioNonPossibile();
        LottoFileColonne lotto;
        ScrittoreFileColonne scrittore(lotto);
        for (const QString &nome : nomi) {
            if (!scriviFile(scrittore, FileProva{cartella.filePath(nome), colonne}))
                return (nome + QStringLiteral(": ") + scrittore.esito().motivo()).toUtf8();
        }
        return lotto.conferma() ? QByteArray("salvati") : lotto.esito().motivo().toUtf8();
    });
    if (figlio.stato == EsitoFiglio::NonPossibile)
        GTEST_SKIP() << "the limit of open files cannot be lowered here";
    ASSERT_EQ(figlio.stato, EsitoFiglio::Riuscito);
    EXPECT_EQ(QString::fromUtf8(figlio.dati), QStringLiteral("salvati"));
    EXPECT_EQ(vociCartella(cartella.path()), nomi);
    for (const QString &nome : nomi)
        EXPECT_EQ(leggi(cartella.filePath(nome)), atteso) << nome.toStdString();
}

// A batch of 1,100 files (120 with named copies), one in four replacing an old one, killed at each of its
// calls in turn: each kill is of a copy of the process made just before that call, and the folder is listed
// after it. It holds the targets and nothing else: no file waits under a name, whichever group
// the kill falls in. The one moment that leaves more is a replacing file's, between its copy's
// own name and the rename over the target: then that copy, whole, beside the old file. Where the
// file system makes no file without a name, each copy has one from the start: a kill leaves at
// most the copy of the file being made.
TEST(LottoFileColonne, UnLottoUccisoAOgniChiamataNonLasciaFileCheNessunoRimuova)
{
    for (const bool conNome : {false, true}) {
        const char *caso = conNome ? "copie con nome" : "copie senza nome";
        // Named copies never wait for a group: a few files show whether they pile up.
        const int quanti = conNome ? 120 : 1100;
        QTemporaryDir riferimento, cartella;
        const std::vector<Colonna> colonne = colonneProva(2, 10, 6);
        const QByteArray nuovo = comeFileSingolo(riferimento.path(), colonne);
        QStringList nomi, vecchi;
        for (int i = 0; i < quanti; ++i) {
            nomi << QStringLiteral("S_%1.Cvc").arg(i, 4, 10, QLatin1Char('0'));
            if (i % 4 == 0) {
                vecchi << nomi.last();
                scriviFileSalvataggio(cartella.filePath(nomi.last()), "vecchio");
            }
        }
        const QSet<QString> bersagli(nomi.begin(), nomi.end());
        int uccisioni = 0, copieLasciate = 0;
        QStringList difetti;
        ChiamateRegistrate registro;
        if (conNome)
            registro.guasta(QStringLiteral("openat senza nome"), EOPNOTSUPP);
        registro.allaChiamata = [&](const QString &chiamata) {
            // The copy shares the memory until it dies: it makes no call but its own kill.
            const pid_t figlio = ::vfork();
            if (figlio == 0)
                ::kill(::getpid(), SIGKILL);
            int stato = 0;
            ::waitpid(figlio, &stato, 0);
            ++uccisioni;
            if (!WIFSIGNALED(stato) || WTERMSIG(stato) != SIGKILL)
                difetti << chiamata + QStringLiteral(": not killed");
            const QSet<QString> voci = nomiInCartella(cartella.path());
            QStringList estranee;
            for (const QString &voce : voci)
                if (!bersagli.contains(voce))
                    estranee << voce;
            const QStringList parti = chiamata.split(u' ');
            const bool alRinomina = parti.size() == 3 && parti[0] == QStringLiteral("renameat");
            if (alRinomina && estranee == QStringList{parti[1]} && vecchi.contains(parti[2]) &&
                leggi(cartella.filePath(parti[1])) == nuovo)
                ++copieLasciate;
            else if (!estranee.isEmpty() && !(conNome && estranee.size() == 1))
                difetti << chiamata + QStringLiteral(": left ") + estranee.join(u' ');
            for (const QString &vecchio : vecchi)
                if (!voci.contains(vecchio))
                    difetti << chiamata + QStringLiteral(": ") + vecchio + QStringLiteral(" gone");
        };
        {
            LottoFileColonne lotto;
            ScrittoreFileColonne scrittore(lotto);
            for (const QString &nome : nomi)
                ASSERT_TRUE(scriviFile(scrittore, FileProva{cartella.filePath(nome), colonne}))
                    << caso << ": " << nome.toStdString();
            ASSERT_TRUE(lotto.conferma()) << caso << ": " << lotto.esito().motivo().toStdString();
        }
        registro.allaChiamata = {};
        EXPECT_EQ(difetti.mid(0, 10), QStringList())
            << caso << ": " << difetti.size() << " kills left the folder wrong";
        EXPECT_EQ(uccisioni, registro.chiamate.size()) << caso;
        EXPECT_EQ(copieLasciate, vecchi.size())
            << caso << ": each replacing file's rename, and nothing else, leaves its copy";
        EXPECT_EQ(vociCartella(cartella.path()), nomi) << caso;
        for (const QString &nome : nomi)
            EXPECT_EQ(leggi(cartella.filePath(nome)), nuovo) << caso << ": " << nome.toStdString();
    }
}

// The batch tells why as the single save does, from what the system answered at each step; a
// folder not confirmed on disk after the renames replaces the files all the same, with a warning.
TEST(LottoFileColonne, IlLottoDaIMotiviDelSalvataggioSingolo)
{
    QTemporaryDir riferimento, cartella;
    const std::vector<Colonna> colonne = colonneProva(3, 10, 2);
    const QByteArray nuovo = comeFileSingolo(riferimento.path(), colonne);
    struct Caso
    {
        const char *nome;
        const char *chiamata;
        int errore;
        bool scritto;  // what the writer's chiudi answers
        bool salvato;  // what the batch's conferma answers
        QString testo; // the writer's reason, else the batch's, else its warning
    };
    const Caso casi[] = {
        {"errore del disco in scrittura", "write", EIO, false, false,
         QStringLiteral("Il disco ha segnalato un errore di scrittura.")},
        {"disco pieno", "write", ENOSPC, false, false,
         QStringLiteral("Il disco è pieno o il file supera la dimensione massima consentita.")},
        {"errore del disco alla sincronizzazione", "syncfs", EIO, true, false,
         QStringLiteral("Il disco ha segnalato un errore di scrittura.")},
        {"sostituzione negata", "renameat", EACCES, true, false,
         QStringLiteral("Il file precedente non può essere sostituito (accesso negato).")},
        {"cartella non confermata su disco", "fsync cartella", EIO, true, true,
         QStringLiteral("I file della cartella <%1> sono stati salvati, ma il sistema non conferma di averli "
                        "registrati su disco: dopo un'interruzione di corrente potrebbero ricomparire i file "
                        "precedenti.")
             .arg(cartella.path())},
    };
    for (const Caso &c : casi) {
        const QString uno = cartella.filePath(QStringLiteral("Uno.Cvc")),
                      due = cartella.filePath(QStringLiteral("Due.Cvc"));
        scriviFileSalvataggio(uno, "vecchio 1");
        scriviFileSalvataggio(due, "vecchio 2");
        ChiamateRegistrate registro;
        registro.guasta(QString::fromUtf8(c.chiamata), c.errore);
        LottoFileColonne lotto;
        ScrittoreFileColonne scrittore(lotto);
        EXPECT_EQ(scriviFile(scrittore, FileProva{uno, colonne}), c.scritto) << c.nome;
        if (!c.scritto) {
            EXPECT_EQ(scrittore.esito().motivo(), c.testo) << c.nome;
            continue;
        }
        ASSERT_TRUE(scriviFile(scrittore, FileProva{due, colonne})) << c.nome;
        EXPECT_EQ(lotto.conferma(), c.salvato) << c.nome;
        EXPECT_EQ(c.salvato ? lotto.esito().avviso() : lotto.esito().motivo(), c.testo) << c.nome;
        EXPECT_EQ(leggi(uno), c.salvato ? nuovo : QByteArray("vecchio 1")) << c.nome;
        EXPECT_EQ(leggi(due), c.salvato ? nuovo : QByteArray("vecchio 2")) << c.nome;
        EXPECT_EQ(vociCartella(cartella.path()),
                  QStringList({QStringLiteral("Due.Cvc"), QStringLiteral("Uno.Cvc")}))
            << c.nome;
    }
}
