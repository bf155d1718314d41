/*
 * Pins down how the bank documents store their data: starting values, rows counted from 1, indices
 * out of range, clearing, resizing and the life of the temporary file. The classes are filled and
 * read directly, without printing. A document is given its size by Init before its rows can hold
 * anything, and a later Init drops what they held. The fixture supplies the globals from which a
 * new system takes its path and stake.
 */
#include "core/CartellaDati.h"
#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>

namespace {

class DocumentiBanco : public testing::Test
{
protected:
    DocumentiBanco()
    {
        // A new system takes its path and stake from these globals. The stake of 2 differs from
        // the 1 the destructor puts back, so a value fixed in the class would show.
        gPathDefault = QStringLiteral("/sistemi/");
        gCostoColonnaTipo = 2;
    }
    ~DocumentiBanco() override { gCostoColonnaTipo = 1; }
};

// Gives each field a value other than its starting one, so that a field left out by AzzeraSistema
// would be noticed.
void cambiaTutto(clsBancoBase &b)
{
    for (int i = 1; i <= 20; ++i)
        b.setPronostico(i, 0);
    b.setPicchetto(7);
    b.setNumerone(13);
    b.setNomeSistema(QStringLiteral("Bar"));
    b.setPercorsoSistema(QStringLiteral("/altrove"));
    b.setGiocataImporto(1);
    b.setGiocataVolte(5);
}

} // namespace

TEST_F(DocumentiBanco, TheBaseStartsAndResetsToTheNewSystemValues)
{
    clsBancoBase nuovo;
    clsBancoBase azzerato;
    cambiaTutto(azzerato);
    azzerato.AzzeraSistema();
    // The same checks run on a fresh object and on a changed and reset one, which ties the
    // constructor and AzzeraSistema to the same values.
    for (const clsBancoBase *b : {&nuovo, &azzerato}) {
        for (int i = 1; i <= 20; ++i)
            EXPECT_EQ(b->Pronostico(i), 1) << i;
        EXPECT_EQ(b->Picchetto(), 1);
        EXPECT_EQ(b->Numerone(), 0);
        EXPECT_EQ(b->NomeSistema(), QString());
        EXPECT_EQ(b->PercorsoSistema(), "/sistemi/");
        EXPECT_EQ(b->GiocataImporto(), 2);
        EXPECT_EQ(b->GiocataVolte(), 0);
    }
}

TEST_F(DocumentiBanco, TheForecastIgnoresIndicesOutsideItsNumbers)
{
    clsBancoBase b;
    // A number in range starts at 1, so reading 0 shows that the index itself was refused, for
    // writing as well as reading.
    for (int i : {-1, 0, 21, 32767}) {
        b.setPronostico(i, 5);
        EXPECT_EQ(b.Pronostico(i), 0) << i;
    }
    b.setPronostico(20, -3);
    EXPECT_EQ(b.Pronostico(20), -3);
    EXPECT_EQ(b.Pronostico(19), 1);
}

namespace {

// The ID depends on the row, so a value that lands in the wrong row can be told from the right
// one.
void riempiRiga(clsBancoSistemi &s, int32_t r, int32_t qta)
{
    s.setID(r, 100 + r);
    s.setTipo(r, 2);
    s.setQTA(r, qta);
    s.setQuote(r, 3);
    s.setCostoQuota(r, 1.5f);
    s.setCostoSistema(r, 4.5f);
}

struct RigaAttesa
{
    int32_t id, tipo, qta, quote;
    float costoQuota, costoSistema;
};

void controllaRiga(const clsBancoSistemi &s, int32_t r, const RigaAttesa &a)
{
    EXPECT_EQ(s.ID(r), a.id) << r;
    EXPECT_EQ(s.Tipo(r), a.tipo) << r;
    EXPECT_EQ(s.QTA(r), a.qta) << r;
    EXPECT_EQ(s.Quote(r), a.quote) << r;
    EXPECT_EQ(s.CostoQuota(r), a.costoQuota) << r;
    EXPECT_EQ(s.CostoSistema(r), a.costoSistema) << r;
}

} // namespace

TEST_F(DocumentiBanco, RowsAreSizedClearedAndResetAsTheToolsUseThem)
{
    clsBancoSistemi s;
    EXPECT_EQ(s.MaxSistemi(), 0);
    ASSERT_TRUE(s.Init(4));
    EXPECT_EQ(s.MaxSistemi(), 4);
    for (int32_t r = 1; r <= 4; ++r) {
        controllaRiga(s, r, {0, 0, 0, 0, 0, 0});
        riempiRiga(s, r, r);
    }

    // A row outside the catalogue neither reads nor takes a value, nor clears another.
    for (int32_t r : {0, 5, -1}) {
        riempiRiga(s, r, 9);
        controllaRiga(s, r, {0, 0, 0, 0, 0, 0});
        s.CancellaRiga(r);
    }
    // Reads the four rows again after the stray writes: a quantity of 9 or a cleared row here
    // would mean that an index outside the range had touched a real one.
    for (int32_t r = 1; r <= 4; ++r)
        controllaRiga(s, r, {100 + r, 2, r, 3, 1.5f, 4.5f});

    // Clearing a row keeps the matrix and the system cost.
    s.CancellaRiga(2);
    controllaRiga(s, 2, {102, 2, 0, 0, 0, 4.5f});
    controllaRiga(s, 3, {103, 2, 3, 3, 1.5f, 4.5f});

    s.AzzeraSistema();
    // AzzeraSistema keeps the number of rows and empties them fully, including the ID and system
    // cost that CancellaRiga leaves alone.
    EXPECT_EQ(s.MaxSistemi(), 4);
    for (int32_t r = 1; r <= 4; ++r)
        controllaRiga(s, r, {0, 0, 0, 0, 0, 0});

    // A new size drops the old rows.
    riempiRiga(s, 1, 1);
    ASSERT_TRUE(s.Init(2));
    controllaRiga(s, 1, {0, 0, 0, 0, 0, 0});
    // Row 3 existed under the old size of 4 but now lies outside the 2 rows, so it reads as zeros.
    controllaRiga(s, 3, {0, 0, 0, 0, 0, 0});
}

TEST_F(DocumentiBanco, AlmenoUnoWantsARowWithSystemsToGenerate)
{
    struct Caso
    {
        const char *nome;
        int32_t righe;
        std::vector<int32_t> quantita;
        bool atteso;
    };
    // One positive row is enough and the sum plays no part: 0, -2 and 1 add up to less than zero,
    // yet the answer is true.
    const Caso casi[] = {
        {"before any row", 0, {}, false},
        {"all zero", 3, {0, 0, 0}, false},
        {"zero or negative", 3, {-1, 0, -5}, false},
        {"the last row only", 3, {0, -2, 1}, true},
        {"the first row", 2, {4, 0}, true},
    };
    for (const Caso &c : casi) {
        clsBancoSistemi s;
        // Init is skipped for the first case so that AlmenoUno is asked of an object that has
        // never been given rows.
        if (c.righe > 0) {
            ASSERT_TRUE(s.Init(c.righe));
        }
        for (std::size_t r = 0; r < c.quantita.size(); ++r)
            s.setQTA(int32_t(r + 1), c.quantita[r]);
        EXPECT_EQ(s.AlmenoUno(), c.atteso) << c.nome;
    }
}

TEST_F(DocumentiBanco, ANegativeRowCountIsToldAndLeavesNoRows)
{
    PrompterScriptatoInstallato p;
    clsBancoSistemi s;
    ASSERT_TRUE(s.Init(3));
    s.setQTA(1, 4);
    EXPECT_FALSE(s.Init(-2));
    // MaxSistemi returns even the refused count, so a caller must go by the result of Init. The
    // three earlier rows are gone all the same.
    EXPECT_EQ(s.MaxSistemi(), -2);
    EXPECT_FALSE(s.AlmenoUno());
    EXPECT_EQ(s.QTA(1), 0);
    ASSERT_EQ(p.prompter.domande().size(), 1);
    EXPECT_EQ(p.prompter.domande()[0].titolo, "ERRORE!");
    EXPECT_EQ(p.prompter.domande()[0].icona, Prompter::Critico);

    // An empty catalogue has no rows and nothing to tell.
    EXPECT_TRUE(s.Init(0));
    EXPECT_EQ(p.prompter.domande().size(), 1);
}

TEST_F(DocumentiBanco, GeneratedSystemsKeepTheirWordsRowsAndATemporaryFileOfTheirOwn)
{
    // The names are kept outside the inner block so that the files can be looked for after g has
    // been destroyed.
    QString primo, secondo;
    {
        clsBancoGenerati g;
        EXPECT_EQ(g.MaxSistemi(), 0);
        EXPECT_TRUE(g.TempFile().isEmpty());
        g.Init(3);
        primo = g.TempFile();
        EXPECT_EQ(QFileInfo(primo).absolutePath(), QDir(cartellaDati()).absolutePath());
        EXPECT_TRUE(QFileInfo::exists(primo));
        EXPECT_EQ(g.MaxSistemi(), 3);
        for (int32_t k = 1; k <= 3; ++k)
            for (int w = 1; w <= 2; ++w) {
                EXPECT_EQ(g.Pronostico(k, w), 0);
                EXPECT_EQ(g.Condizionati(k, w), 0);
                EXPECT_EQ(g.Fisse(k, w), 0);
            }

        g.setPronostico(2, 1, 0x03FF);
        // A word is a signed 16-bit value, so one with its top bit set must come back as -32768
        // and not be widened or cut.
        g.setPronostico(2, 2, int16_t(-32768));
        g.setCondizionati(3, 2, 0x0101);
        g.setFisse(1, 1, 0x0006);
        g.setRigaSistema(3, 12);
        EXPECT_EQ(g.Pronostico(2, 1), 0x03FF);
        EXPECT_EQ(g.Pronostico(2, 2), -32768);
        EXPECT_EQ(g.Condizionati(3, 2), 0x0101);
        EXPECT_EQ(g.Condizionati(3, 1), 0);
        EXPECT_EQ(g.Fisse(1, 1), 0x0006);
        EXPECT_EQ(g.RigaSistema(3), 12);

        // Systems and words outside their ranges.
        for (auto [k, w] : {std::pair{0, 1}, {4, 1}, {2, 0}, {2, 3}}) {
            g.setPronostico(k, w, 7);
            EXPECT_EQ(g.Pronostico(k, w), 0) << k << "," << w;
        }
        for (int32_t k : {0, 4}) {
            g.setRigaSistema(k, 7);
            EXPECT_EQ(g.RigaSistema(k), 0) << k;
        }
        // An unchecked index such as word 0 or 3 could fall on a neighbouring value, so a word set
        // earlier is read once more.
        EXPECT_EQ(g.Pronostico(2, 1), 0x03FF);

        // A new generation in the same object starts empty on a new file; the old one goes.
        g.Init(1);
        secondo = g.TempFile();
        EXPECT_NE(secondo, primo);
        EXPECT_FALSE(QFileInfo::exists(primo));
        EXPECT_EQ(g.Pronostico(1, 1), 0);
        EXPECT_EQ(g.RigaSistema(3), 0);
        // A negative count is refused by an exception here, unlike in clsBancoSistemi, and the
        // object keeps the file it already had.
        EXPECT_THROW(g.Init(-1), ErroreNumerato);
        EXPECT_EQ(g.TempFile(), secondo);
    }
    // Leaving the block destroyed g, and the temporary file must go with it.
    EXPECT_FALSE(QFileInfo::exists(secondo));
}

TEST_F(DocumentiBanco, EveryBankTypeBuildsTheSameFiveRowsOfOnePlay)
{
    // Index 0 is padding so that r can be used directly. The others are the ways of choosing 10
    // out of 9 + r numbers: row 2 has 11 numbers and so 11 columns, row 5 has 14 and so 1001.
    const int32_t singole[] = {0, 1, 11, 66, 286, 1001};
    for (int32_t tipo = 1; tipo <= 5; ++tipo) {
        clsBancoTipo1 t;
        t.Init(tipo);
        EXPECT_EQ(t.TipoBanco(), tipo);
        ASSERT_EQ(t.Righe(), 5);
        for (int32_t r = 1; r <= 5; ++r) {
            EXPECT_EQ(t.TipoGiocata(r, 1), 9 + r);
            for (int32_t c = 2; c <= 5; ++c)
                EXPECT_EQ(t.TipoGiocata(r, c), 0) << r << "," << c;
            EXPECT_EQ(t.NumeroColonne(r), singole[r]) << tipo << "," << r;
            EXPECT_EQ(t.NumeroGiocate(r), 1);
        }
        // The row and the column are each tried just below and just above their range of 1 to 5.
        for (auto [r, c] : {std::pair{0, 1}, {6, 1}, {1, 0}, {1, 6}})
            EXPECT_EQ(t.TipoGiocata(r, c), 0);
        EXPECT_EQ(t.NumeroColonne(6), 0);
    }

    clsBancoTipo1 vuoto;
    EXPECT_EQ(vuoto.Righe(), 0);
    EXPECT_EQ(vuoto.TipoGiocata(1, 1), 0);
    // Type 0 lies outside the types 1 to 5 built above and gives no columns or plays, just as if
    // Init had not been called.
    vuoto.Init(0);
    EXPECT_EQ(vuoto.NumeroColonne(5), 0);
    EXPECT_EQ(vuoto.NumeroGiocate(5), 0);
}
