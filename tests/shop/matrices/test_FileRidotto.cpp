/*
 * Checks how a clsSistemaRid is saved to and loaded from a file of 55 records of 32 bits each. One
 * helper fills a document and another lists the records it must produce, so both directions are
 * compared with a table written by hand. Further tests alter single records, shorten the data at
 * each length and change random bytes, going through a file or straight through leggiByteRidotto.
 * A refused read must clear the document but leave its identifier and kind.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "model/FileSistema.h"
#include "shop/matrices/FileRidotto.h"
#include "shop/matrices/clsSistemaRid.h"
#include "support/FileOstili.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <bit>
#include <limits>
#include <random>

namespace {

// A document with every member away from its default.
void riempi(clsSistemaRid &s)
{
    s.SettaID(27, 1);
    for (int i = 1; i <= 20; ++i) {
        s.setPronostico(i, int16_t(i % 3));
        // Numbers 1, 6, 11 and 16 are conditioned.
        s.setCondizionati(i, int16_t(i % 5 == 1 ? 1 : 0));
    }
    s.setNumerone(17);
    s.setGiocataImporto(2);
    s.setGiocataVolte(6);
    // Neither cost survives a detour through rounded text or a flush to zero: 0.1 has no exact
    // binary form, and the other is the smallest positive float.
    s.setCostoSistema(0.1f);
    s.setCostoQuota(std::numeric_limits<float>::denorm_min());
    s.setQuote(3);
    s.setMercante(7);
    s.setMercanteImmagine(4);
}

// The records of riempi's document, from the file's record table.
std::vector<int32_t> recordAttesi()
{
    // Game, version, sub-version, identifier and origin. With the 20 forecasts and the 20
    // conditioned flags this makes 45, so Numerone is record 46.
    std::vector<int32_t> r = {20, 2, 1, 27, 1};
    for (int i = 1; i <= 20; ++i)
        r.push_back(i % 3);
    for (int i = 1; i <= 20; ++i)
        r.push_back(i % 5 == 1 ? 1 : 0);
    // Floats are stored as their bit patterns; the 1 after 0.1 is the pattern of the smallest
    // positive float. The 3 before 7 and 4 is the association kind, and the closing 0 fills the
    // record that this kind leaves unused.
    for (int32_t v : {17, 2, 6, std::bit_cast<int32_t>(0.1f), 1, 3, 3, 7, 4, 0})
        r.push_back(v);
    return r;
}

// Gives each test a folder and a file path in it. The global default path is set first because a
// refused read puts it back into the document. cartella must stay declared above percorso, which
// is built from it.
class FileRidotto : public testing::Test
{
protected:
    FileRidotto() { gPathDefault = QStringLiteral("/predefinita/"); }

    EsitoFileRidotto leggi(clsSistemaRid &s, const QByteArray &dati)
    {
        scriviFileProva(percorso, dati);
        return leggiFileRidotto(s, percorso);
    }

    QTemporaryDir cartella;
    const QString percorso = cartella.filePath("Prova.Cvr");
};

} // namespace

TEST_F(FileRidotto, TheFileIsItsFiftyFiveRecordsAndReadsBackBitForBit)
{
    clsSistemaRid s;
    riempi(s);
    std::vector<int32_t> attesi = recordAttesi();
    // Index 49 is record 50, the cost per share; this states the literal 1 of the table by its
    // meaning.
    attesi[49] = std::bit_cast<int32_t>(std::numeric_limits<float>::denorm_min());
    ASSERT_EQ(attesi.size(), 55u);
    EXPECT_EQ(byteFileRidotto(s), daRecord(attesi));
    ASSERT_TRUE(scriviFileRidotto(s, percorso));
    EXPECT_EQ(contenutoFile(percorso), daRecord(attesi));

    clsSistemaRid letto;
    ASSERT_EQ(leggiFileRidotto(letto, percorso), EsitoFileRidotto::Letto);
    EXPECT_EQ(byteFileRidotto(letto), daRecord(attesi));
    // Compared as bits, so that even a difference in the last place would show.
    EXPECT_EQ(std::bit_cast<uint32_t>(letto.CostoSistema()), std::bit_cast<uint32_t>(0.1f));
    EXPECT_EQ(std::bit_cast<uint32_t>(letto.CostoQuota()),
              std::bit_cast<uint32_t>(std::numeric_limits<float>::denorm_min()));
    // Name and folder are not in the records: they come from the path the file was read from.
    EXPECT_EQ(letto.NomeSistema(), "Prova");
    EXPECT_EQ(letto.PercorsoSistema(), cartella.path());
    EXPECT_EQ(letto.TempRiga(), 0);
    EXPECT_EQ(letto.Mercante(), 7);
    EXPECT_EQ(letto.Condizionati(6), 1);
}

TEST_F(FileRidotto, EachAssociationKindChoosesWhatTheLastThreeRecordsMean)
{
    struct Caso
    {
        int32_t tipo, v1, v2, v3;
        int32_t zodiaco, left, right, umore, umoreImmagine, mercante, mercanteImmagine;
    };
    // Kinds 1 and 5 read the three values as zodiac sign, left and right image. Kind 2 reads two
    // as mood and its image, kind 3 two as merchant and its image, and 99 in the spare record is
    // ignored. Kinds 0 and -1 read none, so the defaults 0, 5, 6, 1 and 1 stay. The values are not
    // limited: 40 and -4 come through unchanged.
    const Caso casi[] = {
        {0, 4, 4, 4, 0, 5, 6, 0, 1, 0, 1},  {1, 4, 2, 3, 4, 2, 3, 0, 1, 0, 1},
        {5, 4, 0, 8, 4, 0, 8, 0, 1, 0, 1},  {-1, 13, 9, -2, 0, 5, 6, 0, 1, 0, 1},
        {2, 3, 9, 99, 0, 5, 6, 3, 9, 0, 1}, {3, 40, -4, 99, 0, 5, 6, 0, 1, 40, -4},
    };
    for (const Caso &c : casi) {
        std::vector<int32_t> r = recordAttesi();
        r[51] = c.tipo;
        r[52] = c.v1;
        r[53] = c.v2;
        r[54] = c.v3;
        clsSistemaRid s;
        ASSERT_EQ(leggi(s, daRecord(r)), EsitoFileRidotto::Letto) << c.tipo;
        EXPECT_EQ(s.Zodiaco(), c.zodiaco) << c.tipo;
        EXPECT_EQ(s.ZodiacoImmagineLeft(), c.left) << c.tipo;
        EXPECT_EQ(s.ZodiacoImmagineRight(), c.right) << c.tipo;
        EXPECT_EQ(s.Umore(), c.umore) << c.tipo;
        EXPECT_EQ(s.UmoreImmagine(), c.umoreImmagine) << c.tipo;
        EXPECT_EQ(s.Mercante(), c.mercante) << c.tipo;
        EXPECT_EQ(s.MercanteImmagine(), c.mercanteImmagine) << c.tipo;
    }
}

TEST_F(FileRidotto, AVersionOneFileHasNoNumeroneAndItsLaterRecordsOnePlaceEarlier)
{
    std::vector<int32_t> r = recordAttesi();
    r[1] = 1;
    // Index 45 is Numerone, record 46; removing it moves every later record one place forward.
    r.erase(r.begin() + 45);
    ASSERT_EQ(r.size(), 54u);
    clsSistemaRid s;
    ASSERT_EQ(leggi(s, daRecord(r)), EsitoFileRidotto::Letto);
    EXPECT_EQ(s.Numerone(), 0);
    EXPECT_EQ(s.GiocataImporto(), 2);
    EXPECT_EQ(s.GiocataVolte(), 6);
    EXPECT_EQ(s.CostoSistema(), 0.1f);
    EXPECT_EQ(s.Quote(), 3);
    EXPECT_EQ(s.Mercante(), 7);
    EXPECT_EQ(s.MercanteImmagine(), 4);
}

TEST_F(FileRidotto, RefusedFilesLeaveAnEmptyDocumentAndSayWhy)
{
    struct Caso
    {
        const char *nome;
        int record;
        int32_t valore;
        EsitoFileRidotto esito;
        const char *motivo;
    };
    // Records are counted from 1 here. 256 is one more than a byte holds, and 40000 and -40000 lie
    // outside the 16-bit range of -32768 to 32767; such values refuse the file instead of being
    // cut to fit.
    const Caso casi[] = {
        {"another game", 1, 10, EsitoFileRidotto::GiocoIncompatibile, "Gioco incompatibile!\r\n"},
        {"a later version", 2, 3, EsitoFileRidotto::VersioneSuperiore, "Versione superiore!\r\n"},
        {"sub-version 0", 3, 0, EsitoFileRidotto::VersioneIncompatibile, "Versione incompatibile!\r\n"},
        {"an origin beyond a byte", 5, 256, EsitoFileRidotto::Illeggibile, ""},
        {"a state beyond 16 bits", 10, 40000, EsitoFileRidotto::Illeggibile, ""},
        {"a Numerone beyond 16 bits", 46, -40000, EsitoFileRidotto::Illeggibile, ""},
    };
    for (const Caso &c : casi) {
        std::vector<int32_t> r = recordAttesi();
        r[std::size_t(c.record - 1)] = c.valore;
        clsSistemaRid s;
        // Values set beforehand show what a refusal keeps, identifier and kind, and what it
        // clears, here the forecast.
        s.SettaID(4, 2);
        s.setPronostico(1, 2);
        const EsitoFileRidotto esito = leggi(s, daRecord(r));
        EXPECT_EQ(esito, c.esito) << c.nome;
        EXPECT_EQ(s.ID(), 4) << c.nome;
        EXPECT_EQ(s.Tipo(), 2) << c.nome;
        EXPECT_EQ(s.Pronostico(1), 0) << c.nome;
        EXPECT_EQ(s.NomeSistema(), "") << c.nome;
        EXPECT_EQ(s.PercorsoSistema(), "/predefinita/") << c.nome;
        EXPECT_EQ(messaggioFileRidotto(esito, percorso),
                  QString::fromLatin1(c.motivo) + "Impossibile aprire il file <" + percorso + ">!")
            << c.nome;
        EXPECT_EQ(titoloFileRidotto(esito), esito == EsitoFileRidotto::Illeggibile ? "Errore" : "Errore!");
    }

    // A missing file is an unknown game, and stays missing; a folder cannot be read.
    clsSistemaRid s;
    const QString mancante = cartella.filePath("Manca.Cvr");
    EXPECT_EQ(leggiFileRidotto(s, mancante), EsitoFileRidotto::GiocoIncompatibile);
    EXPECT_FALSE(QFileInfo::exists(mancante));
    EXPECT_EQ(leggiFileRidotto(s, cartella.path()), EsitoFileRidotto::Illeggibile);
    const QString ostile = cartella.filePath("Ostile.Cvr");
    for (FileOstile tipo : fileOstili()) {
        // The limit plus one is passed as the size, one byte more than a system file may have. The
        // same path serves each kind in turn.
        creaFileOstile(ostile, tipo, DimensioneMassimaFileSistema + 1);
        EXPECT_EQ(leggiFileRidotto(s, ostile), EsitoFileRidotto::Illeggibile) << nomeFileOstile(tipo);
    }
}

TEST_F(FileRidotto, AShortFileKeepsTheEmptyDocumentsValuesForWhatItLacks)
{
    clsSistemaRid pieno;
    riempi(pieno);
    // Choosing a sign turns the last three records into zodiac values. 3, 0 and 1 differ from the
    // defaults 0, 5 and 6, so each record's arrival is visible.
    pieno.setZodiaco(3);
    pieno.setZodiacoImmagineLeft(0);
    pieno.setZodiacoImmagineRight(1);
    const QByteArray intero = byteFileRidotto(pieno);
    // One document serves all lengths, so a read that failed to reset it would carry values over
    // from the one before.
    clsSistemaRid s;
    for (qsizetype n = 0; n <= intero.size(); ++n) {
        const EsitoFileRidotto esito = leggiByteRidotto(s, intero.left(n));
        // A record cut short counts as absent: 103 bytes hold 25 whole records, enough for the
        // last forecast but for no conditioned flag.
        const int record = int(n / 4);
        if (record < 1)
            ASSERT_EQ(esito, EsitoFileRidotto::GiocoIncompatibile) << n;
        else if (record < 3)
            ASSERT_EQ(esito, EsitoFileRidotto::VersioneIncompatibile) << n;
        else
            ASSERT_EQ(esito, EsitoFileRidotto::Letto) << n;
        EXPECT_EQ(s.Pronostico(20), record >= 25 ? pieno.Pronostico(20) : 0) << n;
        EXPECT_EQ(s.Numerone(), record >= 46 ? 17 : 0) << n;
        EXPECT_EQ(s.Quote(), record >= 51 ? 3 : 0) << n;
        EXPECT_EQ(s.Zodiaco(), record >= 53 ? 3 : 0) << n;
        EXPECT_EQ(s.ZodiacoImmagineLeft(), record >= 54 ? 0 : 5) << n;
        EXPECT_EQ(s.ZodiacoImmagineRight(), record >= 55 ? 1 : 6) << n;
    }
}

TEST_F(FileRidotto, RandomChangesNeverBreakTheReaderAndWhatItReadsSavesAlike)
{
    clsSistemaRid pieno;
    riempi(pieno);
    const QByteArray intero = byteFileRidotto(pieno);
    // The fixed seed repeats the same changes on each run, so a failure can be reproduced.
    std::mt19937 caso(7);
    int letti = 0;
    clsSistemaRid s, riletto;
    for (int prova = 0; prova < 1500; ++prova) {
        QByteArray b = intero;
        const int modifiche = std::uniform_int_distribution<int>(1, 6)(caso);
        for (int m = 0; m < modifiche; ++m) {
            const auto pos = std::uniform_int_distribution<qsizetype>(0, b.size() - 1)(caso);
            b[pos] = char(std::uniform_int_distribution<int>(0, 255)(caso));
        }
        // Every fourth round also cuts the data, possibly down to nothing.
        if (prova % 4 == 0)
            b.truncate(std::uniform_int_distribution<qsizetype>(0, b.size())(caso));
        if (leggiByteRidotto(s, b) != EsitoFileRidotto::Letto)
            continue;
        ++letti;
        // What was read is written and read again unchanged.
        ASSERT_EQ(leggiByteRidotto(riletto, byteFileRidotto(s)), EsitoFileRidotto::Letto);
        // Compared with the saved form of s and not with b, because a shortened input gains
        // default values when saved. Bytes also compare well where random changes made a float a
        // NaN, which is unequal to itself.
        EXPECT_EQ(byteFileRidotto(riletto), byteFileRidotto(s));
    }
    // Without enough accepted inputs the loop would pass while checking next to nothing.
    EXPECT_GT(letti, 100);
}

TEST_F(FileRidotto, AFileThatCannotBeWrittenIsReported)
{
    clsSistemaRid s;
    EXPECT_FALSE(scriviFileRidotto(s, cartella.filePath("manca/Prova.Cvr")));
    // A folder as target must be refused and must still be a folder afterwards.
    EXPECT_FALSE(scriviFileRidotto(s, cartella.path()));
    EXPECT_TRUE(QFileInfo(cartella.path()).isDir());
}
