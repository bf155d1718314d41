/*
 * Exercises saving and opening of two kinds of shop document, one tied to a matrix catalogue and
 * one to a bank, down to the bytes on disk. The fixture writes a small matrix library to a
 * temporary folder, builds the catalogue from it and fills documents with known values, while
 * parallel helpers list the 32-bit records those values must become. Tests compare files with
 * these records, change records by number, cut or scramble bytes, and check the outcome, the
 * message and the state left in the documents. A change to the filling helper therefore needs the
 * same change in the record helpers and numbered cases.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/SegnaliProcesso.h"
#include "model/FileSistema.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "shop/matrices/FileNegozio.h"
#include "support/FileOstili.h"
#include "support/FileSystemRistretto.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <bit>
#include <limits>
#include <memory>
#include <random>

namespace {

// Reinterprets the bits without converting the number. Comparing these integers tells -0.0f from
// 0.0f, which are equal as floats, and lets a NaN or an infinity be placed in a record.
int32_t bit(float v)
{
    return std::bit_cast<int32_t>(v);
}

// Its bit pattern is 1, so a cost flushed to zero on the way to the file or back would show as
// record 0.
const float Denormale = std::numeric_limits<float>::denorm_min();

// A catalogue of three rows: shipped matrix 12, user matrix 5, shipped matrix 9.
class FileBanco : public testing::Test
{
protected:
    // Globals and both index files are in place before the catalogue is constructed, since its
    // rows come from them. Clearing gRecenti keeps paths saved by an earlier test out of the
    // recent-file checks.
    FileBanco()
    {
        gPathDefault = QStringLiteral("/predefinita/");
        gCostoColonnaTipo = 1;
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = libreria.path() + QLatin1Char('/');
        scriviIndiceProva(libreria.path(), MatriceUtente, {recordProva(5, 10, 10, 9, 1, 12, 0, {}, 30)});
        scriviIndiceProva(libreria.path(), MatriceDistribuita,
                          {recordProva(12, 10, 10, 10, 1, 10, 0, {}, 1),
                           recordProva(9, 12, 10, 9, 1, 16, 4, " DA 2 A 3 ", 50)});
        catalogo = std::make_unique<clsBancoTipo2>();
        bancoTipo.Init(1);
        gRecenti.fill(QString());
    }

    // Every value away from its default; the rows' matrices left at 0 as a window has them.
    void riempi(clsBancoBase &b, clsBancoSistemi &s, int32_t righe)
    {
        for (int i = 1; i <= 20; ++i)
            b.setPronostico(i, int16_t(i % 3 == 0 ? 0 : 1));
        b.setPronostico(4, -7);
        b.setPicchetto(17);
        b.setGiocataImporto(2);
        b.setGiocataVolte(7);
        b.setNumerone(20);
        b.setNomeSistema(QStringLiteral("Vecchio"));
        ASSERT_TRUE(s.Init(righe));
        // Five costs limit righe to 5. System costs run from the front and share prices from the
        // back: row 1 gets 0.1 and 3.0, row 3 gets -0.0 twice. Swapping the two fields in the file
        // would show on the other rows.
        const float costi[] = {0.1f, Denormale, -0.0f, 1234.56f, 3.0f};
        for (int32_t r = 1; r <= righe; ++r) {
            s.setQTA(r, r == 2 ? 0 : 99'999 - r);
            s.setQuote(r, r);
            s.setCostoSistema(r, costi[r - 1]);
            s.setCostoQuota(r, costi[5 - r]);
        }
    }

    // The records riempi's documents give, before the rows.
    std::vector<int32_t> testa(bool banco, int32_t righe) const
    {
        // Records 1 to 3 are game, version and revision, as the refusal cases below use them. A
        // bank file adds its bank type as record 4, which puts each later record one place further
        // on than in an automatic file.
        std::vector<int32_t> r = {20, 2, 1};
        if (banco)
            r.push_back(1);
        for (int i = 1; i <= 20; ++i)
            r.push_back(i == 4 ? -7 : (i % 3 == 0 ? 0 : 1));
        for (int32_t v : {17, 2, 7, 20, righe})
            r.push_back(v);
        return r;
    }

    // Gives the whole automatic file for riempi with 3 rows. A row takes six records: matrix
    // number, origin, systems, system cost, share price, shares. The pairs 12/2, 5/1 and 9/2 are
    // the catalogue's, although riempi leaves the rows' own at 0. Three zero records close the
    // file: 28 + 18 + 3 = 49.
    std::vector<int32_t> recordRAuto() const
    {
        std::vector<int32_t> r = testa(false, 3);
        for (int32_t v : {12, 2, 99'998, bit(0.1f),  bit(3.0f),  1, 5, 1, 0, bit(Denormale), bit(1234.56f), 2,
                          9,  2, 99'996, bit(-0.0f), bit(-0.0f), 3, 0, 0, 0})
            r.push_back(v);
        return r;
    }

    // Gives the whole bank file for riempi with 5 rows. The order within a row is the automatic
    // file's, but the matrix pair is the row's own, hence 0 and 0.
    std::vector<int32_t> recordBanco() const
    {
        std::vector<int32_t> r = testa(true, 5);
        const float costi[] = {0.1f, Denormale, -0.0f, 1234.56f, 3.0f};
        for (int32_t riga = 1; riga <= 5; ++riga)
            for (int32_t v :
                 {0, 0, riga == 2 ? 0 : 99'999 - riga, bit(costi[riga - 1]), bit(costi[5 - riga]), riga})
                r.push_back(v);
        for (int i = 0; i < 3; ++i)
            r.push_back(0);
        return r;
    }

    void scrivi(const QString &percorso, const QByteArray &dati) { scriviFileProva(percorso, dati); }

    QTemporaryDir libreria;
    QTemporaryDir cartella;
    // Held by pointer because members are constructed before the constructor's body, where the
    // index files it depends on are written.
    std::unique_ptr<clsBancoTipo2> catalogo;
    clsBancoTipo1 bancoTipo;
    PrompterScriptatoInstallato p;
};

// Checks the reset values after a refused read. The row count must survive while the rows'
// contents go. Number 3 is the one tested because riempi sets it to 0 and its reset value is 1.
void controllaAzzerati(const clsBancoBase &b, const clsBancoSistemi &s, int32_t righe, const char *caso)
{
    EXPECT_EQ(b.NomeSistema(), "") << caso;
    EXPECT_EQ(b.PercorsoSistema(), "/predefinita/") << caso;
    EXPECT_EQ(b.Pronostico(3), 1) << caso;
    EXPECT_EQ(b.Picchetto(), 1) << caso;
    EXPECT_EQ(b.Numerone(), 0) << caso;
    EXPECT_EQ(s.MaxSistemi(), righe) << caso;
    for (int32_t r = 1; r <= righe; ++r) {
        EXPECT_EQ(s.QTA(r), 0) << caso;
        EXPECT_EQ(s.ID(r), 0) << caso;
        EXPECT_EQ(std::bit_cast<int32_t>(s.CostoSistema(r)), 0) << caso;
    }
}

} // namespace

TEST_F(FileBanco, AnAutomaticFileIsItsRecordsAndReadsBackBitForBit)
{
    ASSERT_EQ(catalogo->Righe(), 3);
    clsBancoBase b;
    clsBancoSistemi s;
    riempi(b, s, 3);
    const QString percorso = cartella.filePath("Bar.Cva");
    // The rows in s still have matrix 0/0 while the expected records have the catalogue's pairs,
    // so saving takes them from the catalogue. With false a replacement would be asked about, but
    // this path is new.
    ASSERT_TRUE(SalvaSistemaRAuto(percorso, false, b, s, *catalogo));
    EXPECT_EQ(contenutoFile(percorso), daRecord(recordRAuto()));
    EXPECT_EQ(gRecenti[0], percorso);
    EXPECT_TRUE(p.prompter.domande().isEmpty());

    clsBancoBase letta;
    clsBancoSistemi righe;
    // The rows are sized before reading: the file's row count is checked, not adopted.
    ASSERT_TRUE(righe.Init(3));
    ASSERT_EQ(ApriSistemaRAuto(percorso, letta, righe, *catalogo), EsitoFileNegozio::Letto);
    // The name comes from the file name without its extension. The records have no place for one,
    // so riempi's Vecchio is not carried along.
    EXPECT_EQ(letta.NomeSistema(), "Bar");
    EXPECT_EQ(letta.PercorsoSistema(), cartella.path());
    for (int i = 1; i <= 20; ++i)
        EXPECT_EQ(letta.Pronostico(i), b.Pronostico(i)) << i;
    EXPECT_EQ(letta.Picchetto(), 17);
    EXPECT_EQ(letta.GiocataImporto(), 2);
    EXPECT_EQ(letta.GiocataVolte(), 7);
    EXPECT_EQ(letta.Numerone(), 20);
    for (int32_t r = 1; r <= 3; ++r) {
        // The rows now carry the catalogue's matrices.
        EXPECT_EQ(righe.ID(r), catalogo->ID(r));
        EXPECT_EQ(righe.Tipo(r), catalogo->Tipo(r));
        EXPECT_EQ(righe.QTA(r), s.QTA(r));
        EXPECT_EQ(righe.Quote(r), s.Quote(r));
        EXPECT_EQ(std::bit_cast<uint32_t>(righe.CostoSistema(r)), std::bit_cast<uint32_t>(s.CostoSistema(r)));
        EXPECT_EQ(std::bit_cast<uint32_t>(righe.CostoQuota(r)), std::bit_cast<uint32_t>(s.CostoQuota(r)));
    }
    EXPECT_EQ(byteFileRAuto(letta, righe, *catalogo), daRecord(recordRAuto()));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

// 29 records stand before the rows, five rows take 30 and three zeros close the file: 62 records
// of 4 bytes make 248.
TEST_F(FileBanco, ABankFileIsAlways248BytesWithItsBankTypeAndReadsBack)
{
    clsBancoBase b;
    clsBancoSistemi s;
    riempi(b, s, 5);
    // With no catalogue to supply matrices, the pair set in the row is written as it stands. 255
    // is the largest origin that loads; a refusal case shows 256 turned away.
    s.setID(3, 44);
    s.setTipo(3, 255);
    std::vector<int32_t> attesi = recordBanco();
    attesi[41] = 44; // records 42 and 43: the third row's matrix
    attesi[42] = 255;
    const QString percorso = cartella.filePath("Ban3.Cvb");
    ASSERT_TRUE(SalvaSistemaBanco(percorso, false, b, s, bancoTipo));
    ASSERT_EQ(contenutoFile(percorso).size(), 248);
    EXPECT_EQ(contenutoFile(percorso), daRecord(attesi));

    clsBancoBase letta;
    clsBancoSistemi righe;
    ASSERT_TRUE(righe.Init(5));
    ASSERT_EQ(ApriSistemaBanco(percorso, letta, righe, bancoTipo), EsitoFileNegozio::Letto);
    EXPECT_EQ(letta.NomeSistema(), "Ban3");
    EXPECT_EQ(righe.ID(3), 44);
    EXPECT_EQ(righe.Tipo(3), 255);
    EXPECT_EQ(byteFileBanco(letta, righe, bancoTipo), daRecord(attesi));

    // Another bank type keeps its own number in the file.
    clsBancoTipo1 tipo4;
    tipo4.Init(4);
    attesi[3] = 4;
    EXPECT_EQ(byteFileBanco(letta, righe, tipo4), daRecord(attesi));
}

// Turns current files into version 1 by setting record 2 to 1 and taking out the Numerone. In an
// automatic file the row count then moves from record 28 to 27 and the first row from 29 to 28.
// The absent Numerone must read as 0.
TEST_F(FileBanco, AVersionOneFileHasNoNumeroneAndItsLaterRecordsOnePlaceEarlier)
{
    struct Caso
    {
        bool banco;
        std::vector<int32_t> record;
        int32_t righe;
    };
    for (Caso c : {Caso{false, recordRAuto(), 3}, Caso{true, recordBanco(), 5}}) {
        const std::size_t numerone = c.banco ? 27 : 26;
        ASSERT_EQ(c.record[numerone], 20);
        c.record[1] = 1;
        c.record.erase(c.record.begin() + std::ptrdiff_t(numerone));
        clsBancoBase b;
        clsBancoSistemi s;
        ASSERT_TRUE(s.Init(c.righe));
        const EsitoFileNegozio esito = c.banco ? leggiByteBanco(daRecord(c.record), b, s, bancoTipo)
                                               : leggiByteRAuto(daRecord(c.record), b, s, *catalogo);
        ASSERT_EQ(esito, EsitoFileNegozio::Letto) << c.banco;
        EXPECT_EQ(b.Numerone(), 0);
        EXPECT_EQ(b.GiocataVolte(), 7);
        // Shares are the last record of a row, so the last row's value shows that the shift held
        // to the end of the rows.
        EXPECT_EQ(s.Quote(c.righe), c.righe);
        EXPECT_EQ(s.QTA(1), 99'998);
    }
}

// Each case spoils one or two records of a good file and opens it into filled documents. The reset
// must be the same whether the file fails in its header or inside a row.
TEST_F(FileBanco, RefusedFilesAreToldWithTheirReasonAndLeaveBothDocumentsReset)
{
    struct Caso
    {
        const char *nome;
        bool banco;
        std::vector<std::pair<std::size_t, int32_t>> modifiche; // record from 1, value
        EsitoFileNegozio esito;
        const char *motivo;
    };
    const auto NaN = bit(std::numeric_limits<float>::quiet_NaN());
    const auto infinito = bit(std::numeric_limits<float>::infinity());
    using E = EsitoFileNegozio;
    // Record numbers depend on the kind of file. Automatic: flags 4 to 23, values 24 to 27, row
    // count 28, rows from 29, so 35 and 36 are row 2's matrix. Bank: one place later from the
    // flags on, so 31 is row 1's origin and 34 its share price. The case with two changes fixes
    // the order of checks: the flag in record 5 decides before the row count in 28.
    const Caso casi[] = {
        {"another game", false, {{1, 19}}, E::GiocoIncompatibile, "Gioco incompatibile!\r\n"},
        {"a later version", false, {{2, 3}}, E::VersioneSuperiore, "Versione superiore!\r\n"},
        {"revision 0", false, {{3, 0}}, E::VersioneIncompatibile, "Versione incompatibile!\r\n"},
        {"a bank file of type 3 in a type-1 window",
         true,
         {{4, 3}},
         E::VersioneIncompatibile,
         "Versione incompatibile!\r\n"},
        {"another row count", false, {{28, 4}}, E::SistemaIncompatibile, "Sistema incompatibile!\r\n"},
        {"a bank file of four rows", true, {{29, 4}}, E::SistemaIncompatibile, "Sistema incompatibile!\r\n"},
        {"a row naming another matrix",
         false,
         {{35, 6}},
         E::SistemaIncompatibile,
         "Sistema incompatibile!\r\n"},
        {"a row naming another origin",
         false,
         {{36, 2}},
         E::SistemaIncompatibile,
         "Sistema incompatibile!\r\n"},
        {"a forecast flag beyond 16 bits", false, {{5, 40000}}, E::Illeggibile, ""},
        {"a value refused before the row count", false, {{5, 40000}, {28, 4}}, E::Illeggibile, ""},
        {"picchetto 0", false, {{24, 0}}, E::Illeggibile, ""},
        {"picchetto 21", true, {{25, 21}}, E::Illeggibile, ""},
        {"play type 3", false, {{25, 3}}, E::Illeggibile, ""},
        {"subscription 8", false, {{26, 8}}, E::Illeggibile, ""},
        {"Numerone 21", false, {{27, 21}}, E::Illeggibile, ""},
        {"Numerone -1", true, {{28, -1}}, E::Illeggibile, ""},
        {"an origin beyond a byte", true, {{31, 256}}, E::Illeggibile, ""},
        {"100,000 systems", false, {{31, 100'000}}, E::Illeggibile, ""},
        {"negative systems", false, {{31, -1}}, E::Illeggibile, ""},
        {"100,000 shares", true, {{35, 100'000}}, E::Illeggibile, ""},
        {"a cost that is no number", false, {{32, NaN}}, E::Illeggibile, ""},
        {"an infinite share price", true, {{34, infinito}}, E::Illeggibile, ""},
    };
    for (const Caso &c : casi) {
        std::vector<int32_t> r = c.banco ? recordBanco() : recordRAuto();
        for (auto [record, valore] : c.modifiche)
            r[record - 1] = valore;
        const QString percorso = cartella.filePath(c.banco ? "Prova.Cvb" : "Prova.Cva");
        scrivi(percorso, daRecord(r));
        clsBancoBase b;
        clsBancoSistemi s;
        const int32_t righe = c.banco ? 5 : 3;
        ASSERT_TRUE(s.Init(righe));
        // Filled with values unlike the reset ones, to catch a refusal that returns without
        // clearing. Emptying the prompter next makes the message count belong to this case alone.
        riempi(b, s, righe);
        p.prompter.azzera();
        const EsitoFileNegozio esito = c.banco ? ApriSistemaBanco(percorso, b, s, bancoTipo)
                                               : ApriSistemaRAuto(percorso, b, s, *catalogo);
        EXPECT_EQ(esito, c.esito) << c.nome;
        controllaAzzerati(b, s, righe, c.nome);
        ASSERT_EQ(p.prompter.domande().size(), 1) << c.nome;
        const auto &d = p.prompter.domande()[0];
        EXPECT_EQ(d.testo, QString::fromLatin1(c.motivo) + "Impossibile aprire il file <" + percorso + ">!")
            << c.nome;
        EXPECT_EQ(d.titolo, c.esito == E::Illeggibile ? "Errore" : "Errore!") << c.nome;
        EXPECT_EQ(d.icona, Prompter::Critico);
    }

    // A row whose matrix is 0/0, as in files of earlier releases, loads onto the catalogue row.
    std::vector<int32_t> zeri = recordRAuto();
    zeri[34] = 0;
    zeri[35] = 0;
    clsBancoBase b;
    clsBancoSistemi s;
    ASSERT_TRUE(s.Init(3));
    EXPECT_EQ(leggiByteRAuto(daRecord(zeri), b, s, *catalogo), EsitoFileNegozio::Letto);
    // The row keeps the 0 it was read with and its other fields load as usual. The catalogue's
    // pair goes in again on saving.
    EXPECT_EQ(s.ID(2), 0);
    EXPECT_EQ(s.QTA(2), 0);
    EXPECT_EQ(s.Quote(2), 2);
}

// A missing file gives the outcome of an empty one, GiocoIncompatibile, and trying to open it must
// not create it. A folder and the hostile kinds give Illeggibile.
TEST_F(FileBanco, MissingUnreadableAndHostileFilesAreNeverCreatedNorRead)
{
    clsBancoBase b;
    clsBancoSistemi s;
    ASSERT_TRUE(s.Init(3));
    const QString mancante = cartella.filePath("Manca.Cva");
    EXPECT_EQ(ApriSistemaRAuto(mancante, b, s, *catalogo), EsitoFileNegozio::GiocoIncompatibile);
    EXPECT_FALSE(QFileInfo::exists(mancante));
    EXPECT_EQ(ApriSistemaRAuto(cartella.path(), b, s, *catalogo), EsitoFileNegozio::Illeggibile);
    const QString ostile = cartella.filePath("Ostile.Cvb");
    ASSERT_TRUE(s.Init(5));
    for (FileOstile tipo : fileOstili()) {
        creaFileOstile(ostile, tipo, DimensioneMassimaFileSistema + 1);
        EXPECT_EQ(ApriSistemaBanco(ostile, b, s, bancoTipo), EsitoFileNegozio::Illeggibile)
            << nomeFileOstile(tipo);
    }
}

// Cuts each file at every byte length short of the whole. The outcome names the first header test
// that lacks its record; once the row count is present, a shortened file is unreadable.
TEST_F(FileBanco, EveryShortenedFileFailsTheTestItReachesOrReadsAsEndingEarly)
{
    struct Caso
    {
        bool banco;
        std::vector<int32_t> record;
        int32_t righe;
    };
    for (const Caso &c : {Caso{false, recordRAuto(), 3}, Caso{true, recordBanco(), 5}}) {
        const QByteArray intero = daRecord(c.record);
        const int recordRighe = c.banco ? 29 : 28;
        for (qsizetype n = 0; n < intero.size(); ++n) {
            clsBancoBase b;
            clsBancoSistemi s;
            riempi(b, s, c.righe);
            // A partial record counts as missing. In an automatic file 3 bytes give 0 records and
            // GiocoIncompatibile, 111 bytes give 27 and SistemaIncompatibile, and 112 give 28,
            // which reaches past the row count to Illeggibile.
            const int record = int(n / 4);
            // A file cut before its picchetto still ends in SistemaIncompatibile, although a
            // stored picchetto of 0 is Illeggibile: a missing value is not judged like a stored
            // zero.
            EsitoFileNegozio atteso = EsitoFileNegozio::Illeggibile;
            if (record < 1)
                atteso = EsitoFileNegozio::GiocoIncompatibile;
            else if (record < 3 || (c.banco && record < 4))
                atteso = EsitoFileNegozio::VersioneIncompatibile;
            else if (record < recordRighe)
                atteso = EsitoFileNegozio::SistemaIncompatibile;
            const EsitoFileNegozio esito = c.banco ? leggiByteBanco(intero.left(n), b, s, bancoTipo)
                                                   : leggiByteRAuto(intero.left(n), b, s, *catalogo);
            ASSERT_EQ(esito, atteso) << c.banco << " " << n;
            controllaAzzerati(b, s, c.righe, "shortened");
        }
        // A record more is a file of another length.
        clsBancoBase b;
        clsBancoSistemi s;
        ASSERT_TRUE(s.Init(c.righe));
        // The bank file grows by a whole zero record, the automatic one by a single zero byte.
        // Neither is passed over as padding.
        EXPECT_EQ(c.banco ? leggiByteBanco(intero + QByteArray(4, '\0'), b, s, bancoTipo)
                          : leggiByteRAuto(intero + QByteArray(1, '\0'), b, s, *catalogo),
                  EsitoFileNegozio::Illeggibile);
    }
}

TEST_F(FileBanco, RandomChangesNeverBreakTheReaderAndWhatItReadsSavesAlike)
{
    // The seed is fixed, but standard libraries may implement the distributions differently, so
    // the test asks only for a minimum of accepted files and not an exact count.
    std::mt19937 caso(11);
    int letti = 0;
    for (bool banco : {false, true}) {
        const QByteArray intero = daRecord(banco ? recordBanco() : recordRAuto());
        const int32_t righe = banco ? 5 : 3;
        for (int prova = 0; prova < 1500; ++prova) {
            QByteArray dati = intero;
            const int modifiche = std::uniform_int_distribution<int>(1, 4)(caso);
            for (int m = 0; m < modifiche; ++m) {
                const auto pos = std::uniform_int_distribution<qsizetype>(0, dati.size() - 1)(caso);
                dati[pos] = char(std::uniform_int_distribution<int>(0, 255)(caso));
            }
            clsBancoBase b, riletta;
            clsBancoSistemi s, righeRilette;
            ASSERT_TRUE(s.Init(righe));
            ASSERT_TRUE(righeRilette.Init(righe));
            const EsitoFileNegozio esito =
                banco ? leggiByteBanco(dati, b, s, bancoTipo) : leggiByteRAuto(dati, b, s, *catalogo);
            if (esito != EsitoFileNegozio::Letto) {
                controllaAzzerati(b, s, righe, "mutated");
                continue;
            }
            ++letti;
            // The result is not compared with dati because saving can change accepted bytes: an
            // automatic row altered to matrix 0/0 loads, yet is saved with the catalogue's pair.
            // Instead, reading and saving again must reproduce this first saving.
            const QByteArray scritto =
                banco ? byteFileBanco(b, s, bancoTipo) : byteFileRAuto(b, s, *catalogo);
            ASSERT_EQ(banco ? leggiByteBanco(scritto, riletta, righeRilette, bancoTipo)
                            : leggiByteRAuto(scritto, riletta, righeRilette, *catalogo),
                      EsitoFileNegozio::Letto);
            EXPECT_EQ(banco ? byteFileBanco(riletta, righeRilette, bancoTipo)
                            : byteFileRAuto(riletta, righeRilette, *catalogo),
                      scritto);
        }
    }
    // Of 3000 attempts more than 200 must load; otherwise the check on saving again would hardly
    // have run.
    EXPECT_GT(letti, 200);
}

// The steps build on each other: the 248-byte file written after the second answer is the old file
// that the failing save at the end must leave intact.
TEST_F(FileBanco, SavingAsksBeforeReplacingAndTheOldFileSurvivesAFailure)
{
    clsBancoBase b;
    clsBancoSistemi s;
    riempi(b, s, 5);
    const QString percorso = cartella.filePath("Esiste.Cvb");
    scrivi(percorso, "vecchio");

    // No: nothing is written, yet the path goes to the top of the recent files.
    p.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_FALSE(SalvaSistemaBanco(percorso, false, b, s, bancoTipo));
    EXPECT_EQ(contenutoFile(percorso), "vecchio");
    EXPECT_EQ(gRecenti[0], percorso);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo, "Sostituire il file <" + percorso + "> ?");

    p.prompter.rispondiMessaggio(Prompter::Si);
    EXPECT_TRUE(SalvaSistemaBanco(percorso, false, b, s, bancoTipo));
    EXPECT_EQ(contenutoFile(percorso).size(), 248);

    // Without the question, and in a folder that is not there: told, and not a recent file.
    gRecenti.fill(QString());
    p.prompter.azzera();
    EXPECT_TRUE(SalvaSistemaBanco(percorso, true, b, s, bancoTipo));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    const QString altrove = cartella.filePath("manca/Bar.Cvb");
    EXPECT_FALSE(SalvaSistemaBanco(altrove, true, b, s, bancoTipo));
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo,
              "Impossibile salvare il file <" + altrove + ">!\r\n\r\nLa cartella non esiste.");
    EXPECT_EQ(p.prompter.domande()[0].titolo, "Errore");
    EXPECT_EQ(gRecenti[0], percorso);

    // A disk that takes only part of the new file keeps the old one.
    scrittureOltreIlLimiteFalliscono();
    // The limit of 100 is below the file's 248 bytes. The save runs in a child, so its result and
    // the file's first two records come back as bytes, not through captured variables.
    const EsitoFiglio figlio = inFileSystemRistretto(
        cartella.path(), Ristrettezza::LimiteDimensione, 100, [] {},
        [&] {
            const bool scritto = SalvaSistemaBanco(percorso, true, b, s, bancoTipo);
            return QByteArray(scritto ? "scritto:" : "fallito:") + contenutoFile(percorso).left(8);
        });
    ASSERT_EQ(figlio.stato, EsitoFiglio::Riuscito);
    EXPECT_EQ(figlio.dati, QByteArray("fallito:") + daRecord({20, 2}));
}

// The library's second edition replaced shipped matrices by smaller ones making the same request,
// each standing right after the one it replaces, so every catalogue row keeps its place. A file
// saved with the first edition names the replaced matrix on those rows: it loads onto the matrix
// standing there now and saves with it. A row naming any other matrix, a replaced one included,
// is still another catalogue's.
TEST_F(FileBanco, AFileOfTheReplacedMatricesLoadsOntoTheirReplacementsAndSavesWithThem)
{
    // Rewrites the shipped index for the chosen edition and builds a new catalogue from it. The
    // user's index with matrix 5 stays as the fixture wrote it.
    const auto pianoDistribuito = [&](bool secondaEdizione) {
        std::vector<RecordMatrice> indice = {recordProva(12, 10, 10, 10, 1, 10, 0, {}, 1),
                                             recordProva(472, 10, 8, 8, 1, 12, 0, {}, 20),
                                             recordProva(7, 10, 10, 9, 1, 13, 0, {}, 30)};
        if (secondaEdizione) {
            // Index 2 is right behind 472, and 1007 goes to the end behind 7, giving 12, 472,
            // 1472, 7, 1007. Each replacement differs from its original only in its number and its
            // last value.
            indice.insert(indice.begin() + 2, recordProva(1472, 10, 8, 8, 1, 12, 0, {}, 18));
            indice.push_back(recordProva(1007, 10, 10, 9, 1, 13, 0, {}, 25));
        }
        scriviIndiceProva(libreria.path(), MatriceDistribuita, indice);
        return std::make_unique<clsBancoTipo2>();
    };
    // Rows: 12; the user's 5 and 472 on 12 numbers; 7 on 13; 472 with one fixed number and with two.
    const std::unique_ptr<clsBancoTipo2> prima = pianoDistribuito(false);
    ASSERT_EQ(prima->Righe(), 6);
    clsBancoBase b;
    clsBancoSistemi s;
    ASSERT_TRUE(s.Init(6));
    for (int32_t r = 1; r <= 6; ++r) {
        s.setQTA(r, 10 * r);
        s.setQuote(r, r);
        // Multiples of 1.25 and 0.5 this small are exact in a float, so rounding cannot disturb
        // the bit comparisons after reading.
        s.setCostoSistema(r, 1.25f * float(r));
        s.setCostoQuota(r, 0.5f * float(r));
    }
    const QByteArray vecchio = byteFileRAuto(b, s, *prima);

    const std::unique_ptr<clsBancoTipo2> dopo = pianoDistribuito(true);
    ASSERT_EQ(dopo->Righe(), 6);
    const std::vector<std::pair<int32_t, uint8_t>> matrici = {{12, 2},   {5, 1},    {1472, 2},
                                                              {1007, 2}, {1472, 2}, {1472, 2}};
    for (int32_t r = 1; r <= 6; ++r)
        ASSERT_EQ(std::make_pair(dopo->ID(r), dopo->Tipo(r)), matrici[std::size_t(r - 1)]) << r;
    const QString percorso = cartella.filePath("Prima.Cva");
    scrivi(percorso, vecchio);
    clsBancoBase letta;
    clsBancoSistemi righe;
    ASSERT_TRUE(righe.Init(6));
    ASSERT_EQ(ApriSistemaRAuto(percorso, letta, righe, *dopo), EsitoFileNegozio::Letto);
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    for (int32_t r = 1; r <= 6; ++r) {
        EXPECT_EQ(std::make_pair(righe.ID(r), righe.Tipo(r)), matrici[std::size_t(r - 1)]) << r;
        EXPECT_EQ(righe.QTA(r), 10 * r);
        EXPECT_EQ(righe.Quote(r), r);
        EXPECT_EQ(bit(righe.CostoSistema(r)), bit(1.25f * float(r)));
        EXPECT_EQ(bit(righe.CostoQuota(r)), bit(0.5f * float(r)));
    }
    EXPECT_EQ(byteFileRAuto(letta, righe, *dopo), byteFileRAuto(b, s, *dopo));

    struct Caso
    {
        const char *nome;
        int32_t riga, id, tipo;
    };
    // Row 3 is a row of 472, where 472 with origin 2 would load. Each case breaks one part of
    // that: the number, the row or the origin.
    const Caso casi[] = {
        {"a matrix replaced by another row's", 3, 7, 2},
        {"a replaced matrix on a row it never stood on", 1, 472, 2},
        {"the replaced number in the user's index", 3, 472, 1},
        {"a matrix the library does not hold", 3, 2472, 2},
    };
    for (const Caso &c : casi) {
        QByteArray dati = vecchio;
        // 28 records stand before the rows and each row has 6, so row 3 starts at index 40, byte
        // 160. Its origin is the record after.
        const qsizetype record = 28 + 6 * (c.riga - 1);
        qToLittleEndian(c.id, dati.data() + 4 * record);
        qToLittleEndian(c.tipo, dati.data() + 4 * (record + 1));
        scrivi(percorso, dati);
        p.prompter.azzera();
        EXPECT_EQ(ApriSistemaRAuto(percorso, letta, righe, *dopo), EsitoFileNegozio::SistemaIncompatibile)
            << c.nome;
        EXPECT_EQ(p.prompter.testiMessaggi(),
                  QStringList{"Sistema incompatibile!\r\nImpossibile aprire il file <" + percorso + ">!"})
            << c.nome;
        EXPECT_EQ(righe.QTA(3), 0) << c.nome;
    }
}
