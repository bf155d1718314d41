/*
 * Checks the wording and the prices given for catalogue rows, both bank and automatic. A price is
 * the row's count of single columns times gCostoColonna, and doubles when the last argument is
 * true. Each pricing test sets that global itself before it asks for a cost.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <QTemporaryDir>

TEST(TestiBanco, TheCountLabelSaysNumeroForOneAlone)
{
    const std::pair<int, const char *> casi[] = {
        {0, "0 Numeri"}, {1, "1 Numero"}, {2, "2 Numeri"}, {20, "20 Numeri"}};
    for (const auto &[n, testo] : casi)
        EXPECT_EQ(TestiBanco::numeriInGioco(n), testo);
}

TEST(TestiBanco, BankRowsListTheirPlaysAndCostTheirSingleColumns)
{
    gCostoColonna = 0.5f;
    clsBancoTipo1 catalogo;
    catalogo.Init(1);
    // Row r plays 9 + r numbers, and its single columns are the ways of choosing 10 of them. Row 3
    // plays 12 numbers, which makes 66 columns and costs 33 at 0.5 each.
    const struct
    {
        const char *descrizione;
        double costo;
    } attese[] = {{"Sistema TIPO : 10  ", 0.5},
                  {"Sistema TIPO : 11  ", 5.5},
                  {"Sistema TIPO : 12  ", 33},
                  {"Sistema TIPO : 13  ", 143},
                  {"Sistema TIPO : 14  ", 500.5}};
    for (int32_t r = 1; r <= 5; ++r) {
        EXPECT_EQ(TestiBanco::descrizioneBanco(catalogo, r), attese[r - 1].descrizione);
        EXPECT_DOUBLE_EQ(TestiBanco::costoSistemaBanco(catalogo, r, false), attese[r - 1].costo);
        EXPECT_DOUBLE_EQ(TestiBanco::costoSistemaBanco(catalogo, r, true), 2 * attese[r - 1].costo);
    }
}

TEST(TestiBanco, AutomaticRowsJoinTheirDescriptionsAndCostTheirMatrixColumns)
{
    QTemporaryDir matrici;
    PrompterScriptatoInstallato p;
    gMatriciMinimoNonFissi = 3;
    gMatriciPath = matrici.path() + QLatin1Char('/');
    gCostoColonna = 1.5f;
    // Two records make three rows, because the second matrix enters once with 2 fixed numbers and
    // once with 3. The index must be written before the catalogue is constructed.
    scriviIndiceProva(
        matrici.path(), MatriceDistribuita,
        {recordProva(2, 10, 10, 9, 1, 12, 0, {}, 4), recordProva(1, 8, 7, 6, 1, 10, 3, "1", 3)});
    const clsBancoTipo2 catalogo;
    ASSERT_EQ(catalogo.Righe(), 3);
    for (int32_t r = 1; r <= 3; ++r) {
        EXPECT_EQ(TestiBanco::descrizioneRAuto(catalogo, r), catalogo.MatriciDescrizione1(r) + " " +
                                                                 catalogo.MatriciDescrizione2(r) + " " +
                                                                 catalogo.MatriciDescrizione3(r));
    }
    // 12 numbers plain: 4 columns of 10; 13 numbers with 3 fixed: 3 columns of 11 (11 single each).
    EXPECT_DOUBLE_EQ(TestiBanco::costoSistemaRAuto(catalogo, 1, false), 6);
    // A column of 11 numbers holds 11 single columns of 10, so 3 of them cost 33 times 1.5, or
    // 49.5. The flag then doubles this to 99.
    EXPECT_DOUBLE_EQ(TestiBanco::costoSistemaRAuto(catalogo, 3, false), 3 * 11 * 1.5);
    EXPECT_DOUBLE_EQ(TestiBanco::costoSistemaRAuto(catalogo, 3, true), 3 * 11 * 3);
}
