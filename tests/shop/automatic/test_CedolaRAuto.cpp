/*
 * Checks the text of the coupon printed for an automatic system. The coupon joins two sources: the
 * catalogue row, which gives the kind of system, its guarantee and its columns, and the generated
 * system, which gives the actual fixed or conditioned numbers. Only an index is written to the
 * temporary library, because neither the catalogue nor the coupon needs the matrix files here.
 */
#include "LibreriaProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "shop/automatic/CedolaRAuto.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoTipo2.h"

#include <QTemporaryDir>

namespace {

Colonna numeri(std::initializer_list<int> elenco)
{
    Colonna c = 0;
    for (int n : elenco)
        c |= bitNumero(n);
    return c;
}

// Taking the setter as a member pointer lets one helper store fixed and conditioned numbers alike.
// A mask does not fit one 16-bit word, so it is split in two, numbered 1 and 2.
void scriviParole(clsBancoGenerati &g, int32_t k, void (clsBancoGenerati::*set)(int32_t, int, int16_t),
                  Colonna c)
{
    (g.*set)(k, 1, int16_t(primaParola(c)));
    (g.*set)(k, 2, int16_t(secondaParola(c)));
}

// The catalogue row that matches, or 0.
int32_t rigaDove(const clsBancoTipo2 &catalogo, int fisse, int condizionati)
{
    // Rows count from 1, which leaves 0 free to mean that none matches; with several matches the
    // first is taken.
    for (int32_t r = 1; r <= catalogo.Righe(); ++r)
        if (catalogo.Fisse(r) == fisse && catalogo.NumeriCondizionati(r) == condizionati)
            return r;
    return 0;
}

} // namespace

// The coupon describes the catalogue row with the system's own fixed and conditioned numbers,
// taken from both words and listed in ascending order.
TEST(CedolaRAuto, TheCatalogueRowAndTheSystemsOwnNumbersMakeTheCouponText)
{
    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    gMatriciMinimoNonFissi = 3;
    gMatriciPath = cartella.path() + QLatin1Char('/');
    gValutaDecimali = 2;
    gValuta = QStringLiteral("Euro");
    // The empty entry and the leading spaces are there to show that the coupon skips the one and
    // trims the others.
    gDatiPersonali = {QString(), QStringLiteral("  Ricevitoria Bianchi"), QStringLiteral("Via Roma 1"),
                      QStringLiteral(" Tel. 0123")};
    // Fixed numbers raise the whole request: matrix 7 is 10 numbers in columns of 8, guaranteeing
    // 7 with 8 drawn, and with 2 fixed it reads 12 numbers in columns of 10, guaranteeing 9 with
    // 10.
    scriviIndiceProva(
        cartella.path(), MatriceDistribuita,
        {recordProva(7, 8, 8, 7, 1, 10, 0, {}, 4), recordProva(10, 11, 9, 9, 1, 13, 3, "1", 60)});
    const clsBancoTipo2 catalogo;
    const int32_t conFisse = rigaDove(catalogo, 2, 0);
    const int32_t condizionata = rigaDove(catalogo, 0, 3);
    ASSERT_NE(conFisse, 0);
    ASSERT_NE(condizionata, 0);

    clsBancoGenerati generati;
    generati.Init(2);
    // Given out of order, so that "3 17" in the text shows the sorting.
    scriviParole(generati, 1, &clsBancoGenerati::setFisse, numeri({17, 3}));
    scriviParole(generati, 2, &clsBancoGenerati::setCondizionati, numeri({19, 4, 11}));

    const RigaRAuto primo = rigaRAuto(catalogo, conFisse);
    EXPECT_EQ(primo.colonne, 4);
    EXPECT_EQ(testoCedola(cedolaRAuto(primo, generati, 1, 0, 1, 2.5f)),
              "Ridotto di 12 numeri in DECINE con 2 FISSE (numeri: 3 17)\n"
              "GARANZIA 1 NOVE con 10 numeri esatti\n"
              "1 QUOTA da 2,50 Euro\n"
              "Ricevitoria Bianchi\nVia Roma 1\nTel. 0123");
    EXPECT_EQ(testoCedola(cedolaRAuto(rigaRAuto(catalogo, condizionata), generati, 2, 3, 4, 1.25f)),
              "Ortogonale di 13 numeri in UNDICINE\n"
              "4 Prossime Estrazioni\n"
              "GARANZIA 1 NOVE con 9 numeri esatti\n"
              "CONDIZIONE: 1 punti sui numeri: 4 11 19\n"
              "4 QUOTE da 1,25 Euro\n"
              "Ricevitoria Bianchi\nVia Roma 1\nTel. 0123");
    EXPECT_EQ(titoloCedolaRAuto(12), "SISTEMA N. 12");
}
