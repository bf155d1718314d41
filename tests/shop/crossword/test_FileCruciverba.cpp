/*
 * Checks the saved crossword file: a run of 32-bit records whose order, length and ranges are
 * fixed. One filled document and the record list written out by hand describe the same file, and
 * the tests save, load, alter, cut or lengthen it. Reading works on raw bytes or through a path;
 * the path version also asks or tells the user by means of a scripted prompter, whose questions
 * are inspected. A refused file must leave the document reset and not half loaded. The recent
 * files and the default path are globals, so the fixture sets them again for each test.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/FileSistema.h"
#include "shop/crossword/FileCruciverba.h"
#include "shop/crossword/clsCruciverba.h"
#include "shop/matrices/FileNegozio.h"
#include "support/FileOstili.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QtEndian>

#include <bit>
#include <limits>
#include <random>

namespace {

int32_t cella(int r, int c)
{
    // Fills the 12 by 10 grid in use, plus the very last cell of the 124 by 20 table, so that a
    // reader or writer that stops early is noticed.
    if (r <= 12 && c <= 10)
        return (r * 3 + c) % 20 + 1;
    return r == 124 && c == 20 ? 20 : 0;
}

// A 10 by 12 grid: rows integral, columns through user matrix 35, the unused diagonal slot
// holding leftovers; a mood association.
void riempi(clsCruciverba &c)
{
    c.setFigura(1);
    c.setNumeriOrizzontale(10);
    c.setNumeriVerticale(12);
    for (int r = 1; r <= 124; ++r)
        for (int k = 1; k <= 20; ++k)
            c.setNumeri(r, k, cella(r, k));
    for (int i = 1; i <= 20; ++i)
        c.setPronostico(i, int16_t(i % 2));
    c.setPicchetto(9);
    c.setGiocataImporto(2);
    c.setGiocataVolte(5);
    c.setNumerone(14);
    // Slot 1 serves the rows, slot 2 the columns and slot 3 the diagonals, which this grid does
    // not use.
    c.setMatriceID(1, -1);
    c.setMatriceTipo(1, 2);
    c.setMatriceNumeri(1, 10);
    c.setMatriceColonne(1, 1);
    c.setMatriceTipoGiocata(1, 10);
    c.setMatriceID(2, 35);
    c.setMatriceTipo(2, 1);
    c.setMatriceEstratti(2, 10);
    c.setMatriceGaranzia(2, 9);
    c.setMatriceGaranziaNumero(2, 2);
    c.setMatriceNumeri(2, 12);
    c.setMatriceColonne(2, 5);
    c.setMatriceTipoGiocata(2, 10);
    c.setMatriceID(3, 7);
    c.setCostoQuota(2.5f);
    c.setQuote(4);
    c.setUmore(6);
    c.setUmoreImmagine(11);
}

std::vector<int32_t> recordAttesi()
{
    // Game 20, version 2, revision 1, then the kind of layout, its two sides and the two diagonal
    // flags: 8 records. With 2480 cells, 20 forecast flags and the 34 values below the file has
    // 2542 records.
    std::vector<int32_t> r = {20, 2, 1, 1, 10, 12, 0, 0};
    for (int i = 1; i <= 124; ++i)
        for (int j = 1; j <= 20; ++j)
            r.push_back(cella(i, j));
    for (int i = 1; i <= 20; ++i)
        r.push_back(i % 2);
    // Four play values, three matrix slots of eight records, the share price and share count, then
    // the association: its kind followed by three values. The price is stored as the bit pattern
    // of its float.
    for (int32_t v : {9,
                      2,
                      5,
                      14,
                      -1,
                      2,
                      0,
                      0,
                      0,
                      10,
                      1,
                      10,
                      35,
                      1,
                      10,
                      9,
                      2,
                      12,
                      5,
                      10,
                      7,
                      0,
                      0,
                      0,
                      0,
                      0,
                      0,
                      0,
                      std::bit_cast<int32_t>(2.5f),
                      4,
                      2,
                      6,
                      11,
                      0})
        r.push_back(v);
    return r;
}

// Records from 1, as the file's table numbers them.
constexpr std::size_t Figura = 4, Orizzontale = 5, Verticale = 6, Fissa = 7, Diagonali = 8, Cella1 = 9,
                      Picchetto = 2509, Volte = 2511, Numerone = 2512, Slot2 = 2521, Slot3 = 2529,
                      CostoQuota = 2537, Quote = 2538, Associazione = 2539;

class FileCruciverba : public testing::Test
{
protected:
    FileCruciverba()
    {
        gPathDefault = QStringLiteral("/predefinita/");
        gCostoColonnaTipo = 1;
        gRecenti.fill(QString());
    }

    // Looks at one value from several parts of the document. Callers fill it first, otherwise a
    // load that never reset anything could pass.
    void controllaAzzerato(const clsCruciverba &c, const char *caso)
    {
        EXPECT_EQ(c.Figura(), 0) << caso;
        EXPECT_EQ(c.NumeriOrizzontale(), 0) << caso;
        EXPECT_EQ(c.Numeri(1, 1), 0) << caso;
        EXPECT_EQ(c.Pronostico(2), 1) << caso;
        EXPECT_EQ(c.Umore(), 0) << caso;
        EXPECT_EQ(c.NomeSistema(), "") << caso;
        EXPECT_EQ(c.PercorsoSistema(), "/predefinita/") << caso;
    }

    QTemporaryDir cartella;
    // Built from `cartella`, so it must stay declared after it: members are initialised in
    // declaration order.
    const QString percorso = cartella.filePath("Cru7.Cvu");
    PrompterScriptatoInstallato p;
};

} // namespace

TEST_F(FileCruciverba, TheFileIsItsRecordsAndReadsBackAsSaved)
{
    clsCruciverba c;
    riempi(c);
    // The name is not part of the file, so this one must be gone after loading: the loaded name
    // comes from the file name.
    c.setNomeSistema(QStringLiteral("Altro"));
    ASSERT_TRUE(SalvaSistemaCruciverba(percorso, false, c));
    const QByteArray dati = contenutoFile(percorso);
    // 2542 records of 4 bytes.
    ASSERT_EQ(dati.size(), 10168);
    EXPECT_EQ(dati, daRecord(recordAttesi()));
    EXPECT_EQ(gRecenti[0], percorso);

    clsCruciverba letto;
    // A value other than the default, so the 5 expected below proves that loading sets it again.
    letto.setZodiacoImmagineLeft(0);
    ASSERT_EQ(ApriSistemaCruciverba(percorso, letto), EsitoFileNegozio::Letto);
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_EQ(letto.NomeSistema(), "Cru7");
    EXPECT_EQ(letto.PercorsoSistema(), cartella.path());
    EXPECT_EQ(byteFileCruciverba(letto), dati);
    // Compared as bits, since the price must come back unchanged and not merely close.
    EXPECT_EQ(std::bit_cast<uint32_t>(letto.CostoQuota()), std::bit_cast<uint32_t>(2.5f));
    EXPECT_EQ(letto.Numeri(124, 20), 20);
    EXPECT_EQ(letto.MatriceGaranziaNumero(2), 2);
    EXPECT_EQ(letto.Umore(), 6);
    EXPECT_EQ(letto.UmoreImmagine(), 11);
    EXPECT_EQ(letto.Zodiaco(), 0);
    EXPECT_EQ(letto.Mercante(), 0);
    EXPECT_EQ(letto.ZodiacoImmagineLeft(), 5);
    EXPECT_EQ(letto.ZodiacoImmagineRight(), 6);
}

TEST_F(FileCruciverba, AVersionOneFileHasNoNumeroneAndItsLaterRecordsOnePlaceEarlier)
{
    std::vector<int32_t> r = recordAttesi();
    // Version 1 lacks one record, so what follows it moves up: the second slot's ID is record 2520
    // instead of 2521.
    r[1] = 1;
    r.erase(r.begin() + (Numerone - 1));
    ASSERT_EQ(r.size(), 2541u);
    clsCruciverba c;
    ASSERT_EQ(leggiByteCruciverba(daRecord(r), c), EsitoFileNegozio::Letto);
    EXPECT_EQ(c.Numerone(), 0);
    // Volte lies before the gap; the slot, the shares and the mood lie after it and would be wrong
    // if the shift were missed.
    EXPECT_EQ(c.GiocataVolte(), 5);
    EXPECT_EQ(c.MatriceID(2), 35);
    EXPECT_EQ(c.Quote(), 4);
    EXPECT_EQ(c.Umore(), 6);
}

TEST_F(FileCruciverba, TheAssociationKindSaysWhatTheLastThreeRecordsAre)
{
    struct Caso
    {
        int32_t tipo, v1, v2, v3;
        int32_t zodiaco, left, right, umore, umoreImmagine, mercante, mercanteImmagine;
    };
    // Kind 0 ignores the three values and keeps the defaults, here 5, 6, 1 and 1. Kinds 1 and 7
    // are both read as a zodiac sign with two images, and 13, 9, -1 falls back to the defaults
    // without refusing the file. Kind 2 takes a mood and its image and ignores the third value.
    // Kind 3 takes 40 and -4 as they are, with no range applied.
    const Caso casi[] = {
        {0, 4, 4, 4, 0, 5, 6, 0, 1, 0, 1},  {1, 4, 2, 3, 4, 2, 3, 0, 1, 0, 1},
        {7, 4, 0, 8, 4, 0, 8, 0, 1, 0, 1},  {1, 13, 9, -1, 0, 5, 6, 0, 1, 0, 1},
        {2, 3, 9, 99, 0, 5, 6, 3, 9, 0, 1}, {3, 40, -4, 99, 0, 5, 6, 0, 1, 40, -4},
    };
    for (const Caso &k : casi) {
        std::vector<int32_t> r = recordAttesi();
        r[Associazione - 1] = k.tipo;
        r[Associazione] = k.v1;
        r[Associazione + 1] = k.v2;
        r[Associazione + 2] = k.v3;
        clsCruciverba c;
        ASSERT_EQ(leggiByteCruciverba(daRecord(r), c), EsitoFileNegozio::Letto) << k.tipo;
        EXPECT_EQ(c.Zodiaco(), k.zodiaco) << k.tipo;
        EXPECT_EQ(c.ZodiacoImmagineLeft(), k.left) << k.tipo;
        EXPECT_EQ(c.ZodiacoImmagineRight(), k.right) << k.tipo;
        EXPECT_EQ(c.Umore(), k.umore) << k.tipo;
        EXPECT_EQ(c.UmoreImmagine(), k.umoreImmagine) << k.tipo;
        EXPECT_EQ(c.Mercante(), k.mercante) << k.tipo;
        EXPECT_EQ(c.MercanteImmagine(), k.mercanteImmagine) << k.tipo;
    }
}

TEST_F(FileCruciverba, RefusedFilesAreToldWithTheirReasonAndLeaveTheDocumentReset)
{
    using E = EsitoFileNegozio;
    struct Caso
    {
        const char *nome;
        // Pairs of record number, counted from 1, and new value, applied to the valid file.
        std::vector<std::pair<std::size_t, int32_t>> modifiche;
        E esito;
        const char *motivo;
    };
    const Caso casi[] = {
        {"another game", {{1, 19}}, E::GiocoIncompatibile, "Gioco incompatibile!\r\n"},
        {"a later version", {{2, 3}}, E::VersioneSuperiore, "Versione superiore!\r\n"},
        {"revision 0", {{3, 0}}, E::VersioneIncompatibile, "Versione incompatibile!\r\n"},
        {"an origin of 300", {{Slot2 + 1, 300}}, E::Illeggibile, ""},
        {"kind 5", {{Figura, 5}}, E::Illeggibile, ""},
        {"a grid of 9 columns", {{Orizzontale, 9}}, E::Illeggibile, ""},
        {"a grid of 21 rows", {{Verticale, 21}}, E::Illeggibile, ""},
        {"a cell of 21", {{Cella1 + 45, 21}}, E::Illeggibile, ""},
        {"a negative cell", {{Cella1 + 2479, -1}}, E::Illeggibile, ""},
        {"a forecast flag beyond 16 bits", {{2489, 40000}}, E::Illeggibile, ""},
        {"picchetto 0", {{Picchetto, 0}}, E::Illeggibile, ""},
        {"subscription 8", {{Volte, 8}}, E::Illeggibile, ""},
        {"Numerone 21", {{Numerone, 21}}, E::Illeggibile, ""},
        {"columns of 9 numbers", {{Slot2 + 7, 9}}, E::Illeggibile, ""},
        {"columns of 15 numbers for the rows", {{2520, 15}}, E::Illeggibile, ""},
        {"no column for a column", {{Slot2 + 6, 0}}, E::Illeggibile, ""},
        {"diagonals on a grid that is not square", {{Diagonali, 1}}, E::Illeggibile, ""},
        {"a fixed number on a grid that is not square", {{Fissa, 1}}, E::Illeggibile, ""},
        {"diagonals and a fixed number",
         {{Verticale, 10}, {Diagonali, 1}, {Fissa, 1}, {Slot3 + 6, 1}, {Slot3 + 7, 10}},
         E::Illeggibile,
         ""},
        {"diagonals without their matrix", {{Verticale, 10}, {Diagonali, 1}}, E::Illeggibile, ""},
        {"a flag of 2", {{Fissa, 2}}, E::Illeggibile, ""},
        {"a share price that is no number",
         {{CostoQuota, std::bit_cast<int32_t>(std::nanf(""))}},
         E::Illeggibile,
         ""},
        {"100,000 shares", {{Quote, 100'000}}, E::Illeggibile, ""},
    };
    for (const Caso &c : casi) {
        std::vector<int32_t> r = recordAttesi();
        for (auto [record, valore] : c.modifiche)
            r[record - 1] = valore;
        scriviFileProva(percorso, daRecord(r));
        clsCruciverba doc;
        // Starts from a filled and named document, so that the reset can be seen.
        riempi(doc);
        doc.setNomeSistema(QStringLiteral("Vecchio"));
        // Drops the questions of the previous case; the count of 1 below is per file.
        p.prompter.azzera();
        EXPECT_EQ(ApriSistemaCruciverba(percorso, doc), c.esito) << c.nome;
        controllaAzzerato(doc, c.nome);
        ASSERT_EQ(p.prompter.domande().size(), 1) << c.nome;
        const auto &d = p.prompter.domande()[0];
        EXPECT_EQ(d.testo, QString::fromLatin1(c.motivo) + "Impossibile aprire il file <" + percorso + ">!")
            << c.nome;
        // A refusal with a reason has its own title, with an exclamation mark, and puts the reason
        // on a line before the general message.
        EXPECT_EQ(d.titolo, c.esito == E::Illeggibile ? "Errore" : "Errore!") << c.nome;
        EXPECT_EQ(d.icona, Prompter::Critico);
    }

    // The same square grid with its diagonals developed, or a figure with no direction, loads.
    for (const auto &modifiche : {std::vector<std::pair<std::size_t, int32_t>>{
                                      {Verticale, 10}, {Diagonali, 1}, {Slot3 + 6, 1}, {Slot3 + 7, 14}},
                                  {{Figura, 3}, {Orizzontale, 0}, {Verticale, 0}, {Slot2 + 7, 0}}}) {
        std::vector<int32_t> r = recordAttesi();
        for (auto [record, valore] : modifiche)
            r[record - 1] = valore;
        clsCruciverba doc;
        EXPECT_EQ(leggiByteCruciverba(daRecord(r), doc), E::Letto);
    }
}

TEST_F(FileCruciverba, MissingUnreadableAndHostileFilesAreNeverCreatedNorRead)
{
    clsCruciverba c;
    const QString mancante = cartella.filePath("Manca.Cvu");
    // A missing file gives the same outcome as an empty one: there is no game record to match.
    EXPECT_EQ(ApriSistemaCruciverba(mancante, c), EsitoFileNegozio::GiocoIncompatibile);
    EXPECT_FALSE(QFileInfo::exists(mancante));
    EXPECT_EQ(ApriSistemaCruciverba(cartella.path(), c), EsitoFileNegozio::Illeggibile);
    const QString ostile = cartella.filePath("Ostile.Cvu");
    for (FileOstile tipo : fileOstili()) {
        // One byte above the size limit, for the kinds of hostile file that have a size.
        creaFileOstile(ostile, tipo, DimensioneMassimaFileSistema + 1);
        EXPECT_EQ(ApriSistemaCruciverba(ostile, c), EsitoFileNegozio::Illeggibile) << nomeFileOstile(tipo);
    }
}

TEST_F(FileCruciverba, EveryShortenedOrLengthenedFileIsRefused)
{
    const QByteArray intero = daRecord(recordAttesi());
    clsCruciverba c;
    for (qsizetype n = 0; n < intero.size(); ++n) {
        // Whole records left after the cut. 0 to 3 bytes leave no game, 4 to 11 leave the game
        // without both version and revision, and from 12 on the header is whole but the body is
        // short.
        const int record = int(n / 4);
        const EsitoFileNegozio atteso = record < 1   ? EsitoFileNegozio::GiocoIncompatibile
                                        : record < 3 ? EsitoFileNegozio::VersioneIncompatibile
                                                     : EsitoFileNegozio::Illeggibile;
        // Stops at the first wrong length; otherwise one mistake could be reported for some ten
        // thousand cuts.
        ASSERT_EQ(leggiByteCruciverba(intero.left(n), c), atteso) << n;
        ASSERT_EQ(c.Figura(), 0) << n;
    }
    // Extra records are refused too, even zeros: the length has to match exactly.
    EXPECT_EQ(leggiByteCruciverba(intero + QByteArray(4, '\0'), c), EsitoFileNegozio::Illeggibile);
}

TEST_F(FileCruciverba, RandomChangesNeverBreakTheReaderAndWhatItReadsSavesAlike)
{
    const QByteArray intero = daRecord(recordAttesi());
    // A fixed seed repeats the same changes from run to run. The standard fixes the generator's
    // sequence but not the distributions, so another library may try different values.
    std::mt19937 caso(5);
    int letti = 0;
    clsCruciverba c, riletto;
    for (int prova = 0; prova < 600; ++prova) {
        std::vector<int32_t> r = recordAttesi();
        const int modifiche = std::uniform_int_distribution<int>(1, 3)(caso);
        for (int m = 0; m < modifiche; ++m) {
            // Small values, which the checks take or refuse by their ranges, and now and then any.
            const auto record = std::uniform_int_distribution<std::size_t>(0, r.size() - 1)(caso);
            // One try in five uses the full 32-bit range, the others -2 to 25, which straddles the
            // limits of a cell, 0 to 20.
            r[record] =
                prova % 5 == 0 ? int32_t(caso()) : std::uniform_int_distribution<int32_t>(-2, 25)(caso);
        }
        QByteArray dati = daRecord(r);
        // One try in seven also overwrites a single byte, which can alter any part of a record.
        if (prova % 7 == 0)
            dati[std::uniform_int_distribution<qsizetype>(0, dati.size() - 1)(caso)] = char(caso());
        if (leggiByteCruciverba(dati, c) != EsitoFileNegozio::Letto) {
            ASSERT_EQ(c.Figura(), 0);
            continue;
        }
        ++letti;
        const QByteArray scritto = byteFileCruciverba(c);
        // The written bytes are compared with a second writing and not with `dati`: reading may
        // replace values, as it does with an invalid zodiac sign, but what has been saved once
        // must stay stable.
        ASSERT_EQ(leggiByteCruciverba(scritto, riletto), EsitoFileNegozio::Letto);
        EXPECT_EQ(byteFileCruciverba(riletto), scritto);
    }
    // Guards against a reader that refuses nearly everything, which would leave the comparison
    // above untried.
    EXPECT_GT(letti, 200);
}

TEST_F(FileCruciverba, DecliningTheReplaceQuestionWritesNothingYetTheFileIsARecentOne)
{
    clsCruciverba c;
    riempi(c);
    scriviFileProva(percorso, "vecchio");
    // The answer is queued before saving, since the question is asked during the call.
    p.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_FALSE(SalvaSistemaCruciverba(percorso, false, c));
    EXPECT_EQ(contenutoFile(percorso), "vecchio");
    // The fixture emptied the list, so this entry comes from the declined save itself.
    EXPECT_EQ(gRecenti[0], percorso);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].testo, "Sostituire il file <" + percorso + "> ?");
    EXPECT_EQ(p.prompter.domande()[0].icona, Prompter::Avviso);
}
