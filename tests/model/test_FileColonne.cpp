/*
 * Checks how column files are written, read and used as a system's disk filter. A file is a run of
 * four-byte little-endian records, one a column, closed by a twelve-byte trailer: forecast, count
 * of single columns, then four bytes for win-with, times, merge flag and numerone. Most tests
 * build such bytes by hand in a temporary folder, pass the path to a reader or to clsSistema and
 * compare the outcome, so the expected values do not lean on the writer. The writer's tests go the
 * other way and look at what reaches the disk, and when it replaces the old file.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/LettoreFileColonne.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsFileColonneCorvalindo.h"
#include "model/clsSistema.h"
#include "support/FileOstili.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// Sets one bit for each number, so order and repeats make no difference and an empty list gives 0.
// Numbers 1 to 10 lie in bits 0 to 9 and 11 to 20 in bits 16 to 25; the six bits above each group
// belong to no number.
Colonna colonnaDi(std::initializer_list<int> numeri)
{
    Colonna c = 0;
    for (int n : numeri)
        c |= bitNumero(n);
    return c;
}

// A column file made byte by byte: column records, forecast, count, four trailer bytes.
QByteArray fileColonne(int colonne, Colonna pronostico, int32_t conteggio, std::array<uint8_t, 4> coda)
{
    // The length is 4 * colonne + 12 bytes, so three columns make 24. The records all hold 1 to 10
    // whatever the forecast and count say: a test can make the trailer disagree with the columns
    // on purpose.
    QByteArray b;
    char r[4];
    for (int i = 0; i < colonne; ++i) {
        qToLittleEndian(uint32_t(colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})), r);
        b.append(r, 4);
    }
    qToLittleEndian(uint32_t(pronostico), r);
    b.append(r, 4);
    qToLittleEndian(conteggio, r);
    b.append(r, 4);
    b.append(reinterpret_cast<const char *>(coda.data()), 4);
    return b;
}

class FileColonne : public ::testing::Test
{
protected:
    // Opening for writing empties a file of the same name, so loops can reuse one name. The local
    // QFile is closed on return, which puts the bytes on disk before the caller reads them.
    QString scrivi(const QString &nome, const QByteArray &b)
    {
        const QString p = QDir(m_cartella.path()).filePath(nome);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return p;
    }
    // Builds the path without creating anything, as the tests on missing files need.
    QString percorso(const QString &nome) const { return QDir(m_cartella.path()).filePath(nome); }
    // A named pipe: opening it for reading would wait for a writer forever.
    QString pipe(const QString &nome) const
    {
        const QString p = percorso(nome);
        EXPECT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0);
        return p;
    }

    // Each test gets a new fixture and with it an empty folder, deleted with its content when the
    // fixture goes.
    QTemporaryDir m_cartella;
    // Collects the messages a system raises, so that tests can count them and read their text.
    PrompterScriptatoInstallato m_prompter;
};

} // namespace

TEST_F(FileColonne, RaggruppamentoSulleSchedine)
{
    // Expected split of the columns over slips. A group is the first and last column of a slip,
    // counted from 1 with both ends included.
    struct Caso
    {
        int colonne;
        int32_t perSchedina;
        int32_t schedine;
        int32_t ultimaGiocabile;
        std::vector<std::pair<int32_t, int32_t>> gruppi;
    };
    // Seven columns at three a slip would leave one alone on the last; the slip before gives one
    // up, so 3, 3, 1 becomes 3, 2, 2 and the flag is 1. Four columns become 2 and 2 the same way.
    // At two a slip the lone seventh stays alone with the flag at 0, as does a single column that
    // has no slip before it. Zero a slip gives no slips at all, though the nine columns are still
    // counted.
    const std::vector<Caso> casi = {
        {0, 1, 0, 0, {}},
        {7, 3, 3, 1, {{1, 3}, {4, 5}, {6, 7}}},
        {7, 2, 4, 0, {{1, 2}, {3, 4}, {5, 6}, {7, 7}}},
        {5, 1, 5, 0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
        {6, 3, 2, 0, {{1, 3}, {4, 6}}},
        {4, 3, 2, 1, {{1, 2}, {3, 4}}},
        {1, 3, 1, 0, {{1, 1}}},
        {9, 0, 0, 0, {}},
    };
    for (const Caso &c : casi) {
        const QString p =
            scrivi(QStringLiteral("Gruppi.Cvc"), fileColonne(c.colonne, 0, c.colonne, {1, 0, 0, 0}));
        clsFileColonneCorvalindo f;
        f.Init(p, QStringLiteral("Sistema"), c.perSchedina);
        // Stops here on a failed read, since the numbers below would mean nothing.
        ASSERT_EQ(f.Errore(), 0);
        EXPECT_EQ(f.NumeroColonne(), c.colonne);
        EXPECT_EQ(f.NumeroSchedine(), c.schedine) << c.colonne << "/" << c.perSchedina;
        EXPECT_EQ(f.FlagUltimaGiocabile(), c.ultimaGiocabile) << c.colonne << "/" << c.perSchedina;
        // Slips are numbered from 1, hence i + 1.
        for (size_t i = 0; i < c.gruppi.size(); ++i)
            EXPECT_EQ(f.ColonneSchedina(int32_t(i + 1)), c.gruppi[i]) << c.colonne << "/" << c.perSchedina;
    }
}

TEST_F(FileColonne, LaCodaÈRiportataComeScritta)
{
    // The column price is a global shared with other tests. The checks below are EXPECTs, which do
    // not leave the function, so the line that restores it is reached even after a failed one.
    const float prezzo = gCostoColonna;
    gCostoColonna = 0.5f;
    const Colonna pronostico = colonnaDi({1, 5, 11, 20});
    const QString p = scrivi(QStringLiteral("Prova.Cvc"), fileColonne(3, pronostico, 198, {2, 9, 1, 17}));
    clsFileColonneCorvalindo f;
    f.Init(p, QString(), 1);
    EXPECT_EQ(f.Errore(), 0);
    // With an empty name the system takes that of the file, without folder or extension.
    EXPECT_EQ(f.NomeSistema(), QStringLiteral("Prova"));
    // Comes from the trailer, not from the three records: a column of twelve numbers stands for 66
    // columns of ten, and 3 * 66 is 198.
    EXPECT_EQ(f.NumeroColonneSingole(), 198);
    EXPECT_EQ(f.VinciCon(), 2);
    EXPECT_EQ(f.Volte(), 9);
    EXPECT_EQ(f.FlagAccorpamento(), 1);
    EXPECT_EQ(f.Numerone(), 17);
    // The forecast is handed out in two ten-bit words. Numbers 1 and 5 are bits 0 and 4, so 0x11;
    // 11 and 20 are bits 0 and 9 of the second word, so 0x201. An index past the second word gives
    // 0.
    EXPECT_EQ(f.Pronostico(1), 0x11);
    EXPECT_EQ(f.Pronostico(2), 0x201);
    EXPECT_EQ(f.Pronostico(3), 0);
    // Single columns times price times the win-with byte: 198 * 0.5 * 2.
    EXPECT_DOUBLE_EQ(f.CostoSistema(), 198.0);
    EXPECT_TRUE(f.CheckSchedina(42));

    // Reuses the object, so values left over from the first file would show. The cost is now 2 *
    // 0.5 * 1.
    f.Init(scrivi(QStringLiteral("Uno.Cvc"), fileColonne(2, 0, 2, {1, 0, 0, 0})), QStringLiteral("Nome"), 1);
    EXPECT_EQ(f.NomeSistema(), QStringLiteral("Nome"));
    EXPECT_DOUBLE_EQ(f.CostoSistema(), 1.0);
    gCostoColonna = prezzo;
}

TEST_F(FileColonne, FileIlleggibiliDannoErroreSenzaCrearli)
{
    clsFileColonneCorvalindo f;
    const QString manca = percorso(QStringLiteral("Manca.Cvc"));
    f.Init(manca, QString(), 1);
    EXPECT_EQ(f.Errore(), 1);
    // Opening for reading and writing would have created the file.
    EXPECT_FALSE(QFile::exists(manca));

    // A trailer needs three records. Nine bytes are 2.25 records, which round to two, so they are
    // still too few.
    for (int byte : {0, 4, 8, 9}) {
        f.Init(scrivi(QStringLiteral("Corto.Cvc"), QByteArray(byte, '\x01')), QString(), 1);
        EXPECT_EQ(f.Errore(), 1) << byte;
    }
    // Twelve bytes are a trailer alone; a length not a multiple of four is rounded.
    f.Init(scrivi(QStringLiteral("Coda.Cvc"), fileColonne(0, 1, 0, {1, 0, 0, 0})), QString(), 1);
    EXPECT_EQ(f.Errore(), 0);
    EXPECT_EQ(f.NumeroColonne(), 0);
    EXPECT_EQ(f.NumeroSchedine(), 0);
    EXPECT_EQ(f.FlagUltimaGiocabile(), 0);
    // Two columns and a trailer are 20 bytes; the extra one makes 5.25 records, rounded to 5, and
    // 5 - 3 leaves two columns.
    f.Init(scrivi(QStringLiteral("Storto.Cvc"), fileColonne(2, 1, 2, {1, 0, 0, 0}) + "x"), QString(), 1);
    EXPECT_EQ(f.Errore(), 0);
    EXPECT_EQ(f.NumeroColonne(), 2);
}

TEST_F(FileColonne, LoScrittoreRicavaLaCodaDalleColonne)
{
    // Columns given to the writer and the trailer fields it must work out from them: the union as
    // forecast, the count of single columns and the merge flag.
    struct Caso
    {
        std::vector<Colonna> colonne;
        Colonna unione;
        int32_t singole;
        uint8_t accorpato;
    };
    const Colonna dieci = colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna dodici = colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20});
    const Colonna altre = colonnaDi({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    // A column of ten counts as 1 and one of twelve as 66, the ways to pick 10 out of 12. So three
    // of twelve make 198, and one of each makes 67. A single column of more than ten numbers is
    // enough to set the flag. With no columns the trailer is still written, with zeros in these
    // fields.
    const std::vector<Caso> casi = {
        {{dieci, altre}, dieci | altre, 2, 0},
        {{dodici, dodici, dodici}, dodici, 198, 1},
        {{dieci, dodici}, dodici, 67, 1},
        {{}, 0, 0, 0},
    };
    for (const Caso &c : casi) {
        const QString p = percorso(QStringLiteral("Scritto.Cvc"));
        ScrittoreFileColonne scrittore(p);
        ASSERT_TRUE(scrittore.apri());
        for (Colonna col : c.colonne)
            scrittore.aggiungi(col);
        ASSERT_TRUE(scrittore.chiudi(2, 3, 11));

        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray b = f.readAll();
        // One record a column plus the three of the trailer.
        ASSERT_EQ(b.size(), qsizetype(c.colonne.size() + 3) * 4);
        for (size_t i = 0; i < c.colonne.size(); ++i)
            EXPECT_EQ(qFromLittleEndian<uint32_t>(b.constData() + i * 4), c.colonne[i]);
        const char *coda = b.constData() + c.colonne.size() * 4;
        EXPECT_EQ(qFromLittleEndian<uint32_t>(coda), c.unione);
        EXPECT_EQ(qFromLittleEndian<int32_t>(coda + 4), c.singole);
        // The caller's 2, 3 and 11 go around the merge flag, which the writer puts in third place.
        // Adding the flag as a char keeps a 0 as a real byte instead of ending the text.
        EXPECT_EQ(QByteArray(coda + 8, 4), QByteArray("\x02\x03", 2) + char(c.accorpato) + '\x0B');
    }
}

TEST_F(FileColonne, UnoScrittoreCheNonArrivaInFondoLasciaIlVecchioFile)
{
    const QString p = scrivi(QStringLiteral("Vecchio.Cvc"), "vecchio");
    {
        // The inner block destroys the writer before chiudi is called; its column must be dropped
        // and the old file left as it was.
        ScrittoreFileColonne scrittore(p);
        ASSERT_TRUE(scrittore.apri());
        scrittore.aggiungi(colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vecchio"));

    // The folder does not exist, so opening fails, and closing afterwards must report failure too
    // rather than claim a file was written.
    ScrittoreFileColonne senzaCartella(percorso(QStringLiteral("manca/Nuovo.Cvc")));
    EXPECT_FALSE(senzaCartella.apri());
    EXPECT_FALSE(senzaCartella.chiudi(1, 0, 0));
}

// ---- the disk filter ----

TEST_F(FileColonne, FiltroDaDiscoAccettaSoloColonneSingoleDaDieci)
{
    // Eleven numbers, one more than a column holds: the forecast is the union of the columns, not
    // one of them. The count of 84 equals the number of records, which marks the columns as
    // single.
    const Colonna pronostico = colonnaDi({2, 3, 5, 7, 11, 13, 17, 19, 20, 1, 4});
    const QString valido =
        scrivi(QStringLiteral("Valido.Cvc"), fileColonne(84, pronostico, 84, {2, 3, 0, 9}));

    clsSistema s;
    // Both values differ from what the file brings, so the checks can tell which is kept and which
    // replaced.
    s.setNumerone(6);
    s.setGiocata(12);
    s.setFiltroDaDisco(valido);
    EXPECT_EQ(s.FiltroDaDisco(), valido);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(s.Pronostico(n), contieneNumero(pronostico, n) ? 1 : 0) << n;
    // Falls from 12 to 10, the size of the file's columns, and the amount and times come from the
    // trailer's first two bytes. The numerone stays 6 although the trailer says 9.
    EXPECT_EQ(s.Giocata(), 10);
    EXPECT_EQ(s.GiocataImporto(), 2);
    EXPECT_EQ(s.GiocataVolte(), 3);
    EXPECT_EQ(s.Numerone(), 6);
    EXPECT_EQ(s.FlagPronostico(), 2);
    EXPECT_TRUE(s.SviluppoValido());
    // An accepted file raises no message.
    EXPECT_TRUE(m_prompter.prompter.domande().isEmpty());

    // Only the trailer matters: three records with a count of 0 are a valid empty file.
    clsSistema vuoto;
    vuoto.setFiltroDaDisco(
        scrivi(QStringLiteral("Vuoto.Cvc"), fileColonne(0, colonnaDi({8}), 0, {1, 0, 0, 0})));
    EXPECT_FALSE(vuoto.FiltroDaDisco().isEmpty());
    EXPECT_EQ(vuoto.Pronostico(8), 1);
    EXPECT_EQ(vuoto.NumeroPronostici(), 1);
}

TEST_F(FileColonne, UnFiltroDaDiscoRifiutatoTieneIlPronosticoEDiceIlPerché)
{
    struct Caso
    {
        const char *nome;
        QString percorso;
    };
    ASSERT_TRUE(QDir(m_cartella.path()).mkdir(QStringLiteral("Ωmega")));
    // The file itself is sound, two records with a count of two, so its path is the sole ground
    // for refusal.
    const QString fuoriCodifica =
        scrivi(QStringLiteral("Ωmega/Valido.Cvc"), fileColonne(2, 0, 2, {1, 0, 0, 0}));
    const QString zero = percorso(QStringLiteral("Zero.Cvc"));
    creaFileOstile(zero, FileOstile::Zero, 0);
    const QString sparso = percorso(QStringLiteral("Sparso.Cvc"));
    // Four bytes over the limit, the smallest excess that is still a whole record.
    creaFileOstile(sparso, FileOstile::Sparso, DimensioneMassimaFileColonne + 4);
    // The first two fail on what the trailer says: the merge flag with 198 single columns in three
    // records, then a count of 4 against three records. Eight zero bytes are two records, one
    // short of a trailer. The rest fail on the path or on the kind of file it leads to.
    const std::vector<Caso> casi = {
        {"accorpato",
         scrivi(QStringLiteral("Dodici.Cvc"), fileColonne(3, colonnaDi({1, 2}), 198, {1, 0, 1, 0}))},
        {"conteggio diverso", scrivi(QStringLiteral("Conteggio.Cvc"), fileColonne(3, 0, 4, {1, 0, 0, 0}))},
        {"troppo corto", scrivi(QStringLiteral("Corto.Cvc"), QByteArray(8, '\0'))},
        {"mancante", percorso(QStringLiteral("Manca.Cvc"))},
        {"cartella", m_cartella.path()},
        {"pipe", pipe(QStringLiteral("Pipe.Cvc"))},
        {"/dev/zero", zero},
        {"file sparso oltre ogni file colonne", sparso},
        // A valid file in a folder whose name the system file cannot hold.
        {"cartella fuori dalla codifica", fuoriCodifica},
    };
    for (const Caso &c : casi) {
        // Forgets the messages of the case before, so that the count of 1 below belongs to this
        // one.
        m_prompter.prompter.azzera();
        clsSistema s;
        s.setPronostico(4, 1);
        s.setPronostico(9, 2);
        s.setNumerone(12);
        s.setGiocata(11);
        // Set after the other fields, so that the false expected below can come from the filter
        // call alone.
        s.setSalvato(true);
        s.setFiltroDaDisco(c.percorso);
        EXPECT_EQ(s.FiltroDaDisco(), QString()) << c.nome;
        EXPECT_EQ(s.Pronostico(4), 1) << c.nome;
        EXPECT_EQ(s.Pronostico(9), 2) << c.nome;
        EXPECT_EQ(s.NumeroPronostici(), 2) << c.nome;
        EXPECT_EQ(s.Numerone(), 12) << c.nome;
        EXPECT_EQ(s.Giocata(), 11) << c.nome;
        // Even a refused file counts as a change: the system is unsaved and its development out of
        // date, while forecast, numerone and play size stay as set.
        EXPECT_FALSE(s.Salvato()) << c.nome;
        EXPECT_TRUE(s.ModificatoSviluppo()) << c.nome;
        ASSERT_EQ(m_prompter.prompter.domande().size(), 1) << c.nome;
        // The message shows the path with the platform's own separators, so the expected text is
        // converted in the same way.
        EXPECT_TRUE(
            m_prompter.prompter.domande().first().testo.contains(QDir::toNativeSeparators(c.percorso)))
            << c.nome;
    }
    EXPECT_FALSE(QFile::exists(percorso(QStringLiteral("Manca.Cvc"))));
}

TEST_F(FileColonne, FiltroDaDiscoLettoUnaVoltaETolto)
{
    const QString p =
        scrivi(QStringLiteral("Valido.Cvc"), fileColonne(2, colonnaDi({3, 4}), 2, {1, 0, 0, 0}));
    clsSistema s;
    s.setFiltroDaDisco(p);
    ASSERT_EQ(s.Pronostico(3), 1);
    // A second set of the same path reads nothing: the changed file would otherwise show.
    scrivi(QStringLiteral("Valido.Cvc"), fileColonne(2, colonnaDi({5}), 2, {1, 0, 0, 0}));
    // Marks the system saved, so that a repeated set which counted as a change would show.
    s.setSalvato(true);
    s.setFiltroDaDisco(p);
    EXPECT_EQ(s.Pronostico(5), 0);
    EXPECT_TRUE(s.Salvato());

    // An empty path takes the filter off. The forecast it brought stays, and just its flag returns
    // to 0.
    s.setFiltroDaDisco(QString());
    EXPECT_EQ(s.FiltroDaDisco(), QString());
    EXPECT_FALSE(s.Salvato());
    EXPECT_EQ(s.Pronostico(3), 1);
    EXPECT_EQ(s.FlagPronostico(), 0);
}

TEST_F(FileColonne, OgniTroncamentoDiUnFileDiColonneÈLettoORifiutatoSenzaDanni)
{
    // Five columns and a trailer, 32 bytes; the loop tries each length from 0 to 32.
    const QByteArray intero = fileColonne(5, colonnaDi({1, 2, 3}), 5, {2, 7, 0, 20});
    for (qsizetype n = 0; n <= intero.size(); ++n) {
        const QString p = scrivi(QStringLiteral("Tronco.Cvc"), intero.left(n));
        // The record count is the length over four, rounded half to even.
        const auto record = qsizetype(std::nearbyint(double(n) / 4.0));
        clsFileColonneCorvalindo f;
        f.Init(p, QString(), 3);
        // Ten bytes are 2.5 records and round to the even 2, an error; eleven are 2.75 and round
        // to 3, a bare trailer.
        EXPECT_EQ(f.Errore(), record < 3 ? 1 : 0) << n << " byte";
        if (f.Errore() == 0) {
            EXPECT_EQ(f.NumeroColonne(), record - 3) << n << " byte";
        }

        clsSistema s;
        // Lengths 30, 31 and 32 give eight records, as 7.5 rounds to the even 8. At 30 the merge
        // flag and the numerone are the missing bytes, and a flag of 0 is what a plain file has.
        s.setFiltroDaDisco(p);
        // A trailer cut inside its last record reads the missing bytes as 0 and still counts
        // its five plain columns; any shorter cut moves the trailer onto the wrong records.
        EXPECT_EQ(s.FiltroDaDisco().isEmpty(), record != 8) << n << " byte";
    }
}

// ---- the one reader and its counting rules ----

TEST_F(FileColonne, OgniRegolaDiConteggioLeggeIRecordCheDice)
{
    using R = ConteggioRecord;
    using E = ErroreFileColonne;
    // Five columns of 1..10, then forecast {1, 2, 3}, count 5 and the bytes 2, 7, 0, 20: 32 bytes.
    const QByteArray intero = fileColonne(5, colonnaDi({1, 2, 3}), 5, {2, 7, 0, 20});
    struct Caso
    {
        qsizetype byte; // the file is cut, or grown by zero bytes, to this length
        bool conCoda;
        R conteggio;
        E errore;
        size_t colonne;
        // The last byte of the trailer. Where the intact file's 20 comes back the trailer was
        // found in its place; a 0 means it was cut, sought elsewhere or not read.
        int numerone;
    };
    // The rules differ in what they round. ArrotondatoPari rounds the whole length and then takes
    // off three records; ColonneArrotondatePari takes off twelve bytes first and rounds the rest.
    // At 34 bytes that is 8.5 to 8, less 3, so 5, against 22 / 4 = 5.5, so 6. At 30 it is 7.5 to
    // 8, so 5, against 4.5 to 4. Troncato drops the partial record, and Esatto refuses it.
    const std::vector<Caso> casi = {
        {32, true, R::ArrotondatoPari, E::Nessuno, 5, 20},
        {32, true, R::ColonneArrotondatePari, E::Nessuno, 5, 20},
        {32, true, R::Troncato, E::Nessuno, 5, 20},
        {32, true, R::Esatto, E::Nessuno, 5, 20},
        // 8.5 records: rounding the whole length keeps the trailer in place; rounding after the
        // trailer takes the forecast for a sixth column and reads the trailer past the end.
        {34, true, R::ArrotondatoPari, E::Nessuno, 5, 20},
        {34, true, R::ColonneArrotondatePari, E::Nessuno, 6, 0},
        {34, true, R::Troncato, E::Nessuno, 5, 20},
        {34, true, R::Esatto, E::LunghezzaNonValida, 0, 0},
        // 7.5 records, the trailer cut in half.
        {30, true, R::ArrotondatoPari, E::Nessuno, 5, 0},
        {30, true, R::ColonneArrotondatePari, E::Nessuno, 4, 0},
        {30, true, R::Troncato, E::Nessuno, 4, 0},
        // Too short for a trailer, except where only its last record must start in the file.
        {8, true, R::ArrotondatoPari, E::TroppoCorto, 0, 0},
        {8, true, R::ColonneArrotondatePari, E::Nessuno, 0, 0},
        {8, true, R::Troncato, E::TroppoCorto, 0, 0},
        {8, true, R::Esatto, E::TroppoCorto, 0, 0},
        {1, true, R::ColonneArrotondatePari, E::TroppoCorto, 0, 0},
        // Without a trailer every record is a column; a half record counts when rounded up.
        {6, false, R::ArrotondatoPari, E::Nessuno, 2, 0},
        {6, false, R::ColonneArrotondatePari, E::Nessuno, 2, 0},
        {6, false, R::Troncato, E::Nessuno, 1, 0},
        {6, false, R::Esatto, E::LunghezzaNonValida, 0, 0},
        {0, false, R::Esatto, E::Nessuno, 0, 0},
    };
    const Colonna dieci = colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    for (const Caso &c : casi) {
        // left copes with a length beyond the end, and resize then fills with zeros: 34 bytes are
        // the whole file and two zero bytes.
        QByteArray b = intero.left(c.byte);
        b.resize(c.byte, '\0');
        const QString p = scrivi(QStringLiteral("Regole.Cvc"), b);
        OpzioniLetturaColonne opzioni;
        opzioni.conCoda = c.conCoda;
        opzioni.conteggio = c.conteggio;
        const FileColonneLetto f = leggiFileColonne(p, opzioni);
        const std::string caso = std::to_string(c.byte) + " byte, regola " +
                                 std::to_string(int(c.conteggio)) + (c.conCoda ? " con coda" : " senza coda");
        EXPECT_EQ(f.errore, c.errore) << caso;
        // Must stop on a mismatch, because the loop below relies on the size.
        ASSERT_EQ(f.colonne.size(), c.colonne) << caso;
        EXPECT_EQ(f.coda.numeroColonne, int32_t(c.colonne)) << caso;
        EXPECT_EQ(f.coda.numerone, c.numerone) << caso;
        // Stops at five, since a sixth column is really the forecast. A column that runs past the
        // end keeps the bytes it has, the missing ones reading as 0: at 6 bytes the second column
        // has its low two.
        for (size_t i = 0; i < f.colonne.size() && i < 5; ++i)
            EXPECT_EQ(f.colonne[i], i * 4 + 4 <= size_t(c.byte) ? dieci : dieci & 0xFFFF) << caso << " " << i;
    }
}

TEST_F(FileColonne, IlLettoreMascheraLeggeLaSolaCodaERifiutaCiòCheNonÈUnFile)
{
    // The mask sets the twelve bits that belong to no number, which the reader must clear from the
    // forecast as well as from the columns.
    QByteArray b = fileColonne(2, colonnaDi({4}) | 0xFC00FC00u, 2, {1, 0, 0, 0});
    b[3] = char(0xFF); // six stray bits above the numbers 19 and 20
    const QString p = scrivi(QStringLiteral("Sporco.Cvc"), b);
    FileColonneLetto f = leggiFileColonne(p);
    ASSERT_TRUE(f.letto());
    // The two low bits of the 0xFF byte are 19 and 20 and survive; the six above them are gone.
    EXPECT_EQ(f.colonne[0], colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 19, 20}));
    EXPECT_EQ(f.coda.pronostico, colonnaDi({4}));

    OpzioniLetturaColonne soloCoda;
    soloCoda.soloCoda = true;
    f = leggiFileColonne(p, soloCoda);
    EXPECT_TRUE(f.colonne.empty());
    // The columns are left out but still counted, from the length of the file.
    EXPECT_EQ(f.coda.numeroColonne, 2);
    EXPECT_EQ(f.coda.colonneSingole, 2);

    // A missing path has its own error, apart from one that exists but cannot be read as a plain
    // file, such as a folder.
    EXPECT_EQ(leggiFileColonne(percorso(QStringLiteral("Manca.Cvc"))).errore, ErroreFileColonne::Mancante);
    EXPECT_FALSE(QFile::exists(percorso(QStringLiteral("Manca.Cvc"))));
    EXPECT_EQ(leggiFileColonne(m_cartella.path()).errore, ErroreFileColonne::NonApribile);
    for (FileOstile tipo : fileOstili()) {
        const QString ostile = percorso(QStringLiteral("Ostile.Cvc"));
        creaFileOstile(ostile, tipo, DimensioneMassimaFileColonne + 4);
        EXPECT_EQ(leggiFileColonne(ostile, soloCoda).errore, ErroreFileColonne::NonApribile)
            << nomeFileOstile(tipo);
    }
}

// A file written and started again keeps the old one in place until it is confirmed, as the
// record search writes each better system; a file that cannot be created says so.
TEST_F(FileColonne, LoScrittoreTieneIlVecchioFinoAllaConfermaEDiceCosaNonVa)
{
    // Seven bytes round to two records, too short for a trailer. That error is how the loop below
    // recognises the old file.
    const QString p = scrivi(QStringLiteral("Confermato.Cvc"), "vecchio");
    ScrittoreFileColonne scrittore(p);
    CodaFileColonne coda;
    // Each apri starts from nothing, and the three passes write 1, 2 and 3 columns.
    for (int volta = 1; volta <= 3; ++volta) {
        ASSERT_TRUE(scrittore.apri());
        for (int i = 0; i < volta; ++i)
            scrittore.aggiungi(colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        ASSERT_TRUE(scrittore.scriviCoda(coda));
        EXPECT_EQ(leggiFileColonne(p).errore, ErroreFileColonne::TroppoCorto) << "still the old file";
    }
    EXPECT_TRUE(scrittore.esito());
    ASSERT_TRUE(scrittore.conferma());
    // Three are from the last pass alone; columns piled up over the passes would be six.
    EXPECT_EQ(leggiFileColonne(p).colonne.size(), 3u);
    EXPECT_EQ(QDir(m_cartella.path()).entryList(QDir::Files).size(), 1) << "no half-written copy is left";

    ScrittoreFileColonne mancante(percorso(QStringLiteral("Manca/Nuovo.Cvc")));
    EXPECT_FALSE(mancante.apri());
    EXPECT_EQ(mancante.esito().motivo(), QStringLiteral("La cartella non esiste."));
    // After a failed opening there is nothing to confirm.
    EXPECT_FALSE(mancante.conferma());
}

// The reader hands the columns over a block at a time, in file order, so a file of any size
// takes little memory; a caller that can use only so many columns refuses a file of more.
TEST_F(FileColonne, IlLettoreDaLeColonneABlocchiEdRifiutaPiùColonneDelPossibile)
{
    std::vector<Colonna> colonne;
    ScrittoreFileColonne scrittore(percorso(QStringLiteral("Molte.Cvc")));
    ASSERT_TRUE(scrittore.apri());
    for (int i = 0; i < 40000; ++i) {
        // Two ten-bit words, the second growing by one each 1024 columns, make 40000 different
        // values, so a lost, repeated or swapped block cannot go unnoticed.
        colonne.push_back(colonnaDaParole(uint16_t(i % 1024), uint16_t(i / 1024)));
        scrittore.aggiungi(colonne.back());
    }
    ASSERT_TRUE(scrittore.chiudi(1, 0, 0));

    LettoreFileColonne lettore;
    ASSERT_EQ(lettore.apri(percorso(QStringLiteral("Molte.Cvc"))), ErroreFileColonne::Nessuno);
    EXPECT_EQ(lettore.colonne(), 40000);
    EXPECT_EQ(lettore.coda().numeroColonne, 40000);
    std::vector<Colonna> lette, blocco;
    size_t blocchi = 0;
    // An empty block marks the end, so the loop body must run once more after the last columns.
    do {
        ASSERT_TRUE(lettore.prossime(blocco, 7000));
        EXPECT_LE(blocco.size(), 7000u);
        lette.insert(lette.end(), blocco.begin(), blocco.end());
        ++blocchi;
    } while (!blocco.empty());
    // Five blocks of 7000, one of 5000 and the empty one.
    EXPECT_EQ(blocchi, 7u);
    EXPECT_EQ(lette, colonne);
    EXPECT_EQ(leggiFileColonne(percorso(QStringLiteral("Molte.Cvc"))).colonne, colonne);

    OpzioniLetturaColonne limitate;
    // One below the real count is refused and the exact count accepted, so the limit is inclusive.
    limitate.massimoColonne = 39999;
    EXPECT_EQ(leggiFileColonne(percorso(QStringLiteral("Molte.Cvc")), limitate).errore,
              ErroreFileColonne::TroppeColonne);
    limitate.massimoColonne = 40000;
    EXPECT_TRUE(leggiFileColonne(percorso(QStringLiteral("Molte.Cvc")), limitate).letto());
    OpzioniLetturaColonne prime;
    // Unlike the limit, this cuts the result short without an error, and the trailer still tells
    // the full count.
    prime.primeColonne = 20000;
    const FileColonneLetto inizio = leggiFileColonne(percorso(QStringLiteral("Molte.Cvc")), prime);
    EXPECT_EQ(inizio.colonne, std::vector<Colonna>(colonne.begin(), colonne.begin() + 20000));
    EXPECT_EQ(inizio.coda.numeroColonne, 40000);
}

TEST_F(FileColonne, LoScrittoreScriveLaCodaDataERiscriveOScartaSenzaToccareIlVecchio)
{
    const QString p = scrivi(QStringLiteral("Riscritto.Cvc"), "vecchio");
    CodaFileColonne coda;
    // Stray bits go in with the forecast, and below with the columns too; none may come back on
    // reading.
    coda.pronostico = colonnaDi({1, 20}) | 0xFC00FC00u;
    // Right for one column of twelve. The second pass adds two, which would make 132, yet 66 is
    // expected again: a trailer passed in whole is written as given.
    coda.colonneSingole = 66;
    coda.vinciCon = 2;
    coda.volte = 5;
    coda.flagAccorpamento = 1;
    coda.numerone = 13;
    coda.numeroColonne = 99; // not written: the records are what was added

    ScrittoreFileColonne scrittore;
    // Gives the path here; the later calls without one open the same file again.
    ASSERT_TRUE(scrittore.apri(p));
    scrittore.aggiungi(colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) | 0xFC00FC00u);
    // Drops the column added so far and ends the writing, so the old content must still be there.
    scrittore.scarta();
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("vecchio"));
    f.close();
    // Closing a file that is no longer open keeps the old one.
    EXPECT_FALSE(scrittore.chiudi(coda));

    // The writer works again after a discard and after a close. The second pass must find two
    // columns, not three, so nothing carries over.
    for (int volta = 1; volta <= 2; ++volta) {
        ASSERT_TRUE(scrittore.apri());
        for (int i = 0; i < volta; ++i)
            scrittore.aggiungi(colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) | 0xFC00FC00u);
        ASSERT_TRUE(scrittore.chiudi(coda));
        const FileColonneLetto letto = leggiFileColonne(p);
        ASSERT_TRUE(letto.letto());
        EXPECT_EQ(letto.colonne,
                  std::vector<Colonna>(size_t(volta), colonnaDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})));
        EXPECT_EQ(letto.coda.pronostico, colonnaDi({1, 20}));
        EXPECT_EQ(letto.coda.colonneSingole, 66);
        EXPECT_EQ(letto.coda.vinciCon, 2);
        EXPECT_EQ(letto.coda.volte, 5);
        EXPECT_EQ(letto.coda.flagAccorpamento, 1);
        EXPECT_EQ(letto.coda.numerone, 13);
        // The reader's own count of the records, not the 99 set above.
        EXPECT_EQ(letto.coda.numeroColonne, volta);
    }
}
