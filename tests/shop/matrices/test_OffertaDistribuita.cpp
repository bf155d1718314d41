#include "core/Globali.h"
#include "shop/matrices/clsMatrici.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>

namespace {

// What a stored matrix promises: positions, row length, exact numbers, points, wins, condition.
using Richiesta = std::tuple<int, int, int, int, int, int, QByteArray>;

Richiesta richiestaDi(const RecordMatrice &r)
{
    return {r.numeri,         r.tipoGiocata,        r.estratti,  r.garanzia,
            r.garanziaNumero, r.numeriCondizionati, r.condizione};
}

} // namespace

// Of the shipped matrices making the same request, a tool is offered one, the one with the fewest
// rows, for every count of numbers and fixed numbers the tools ask for (the automatic catalogue
// asks for all of them); and every request the library holds is offered under some count, so
// that no matrix is lost to the one that replaces it.
TEST(OffertaDistribuita, EachRequestIsOfferedOnceWithTheFewestRowsForEveryCount)
{
    gMatriciPath = QStringLiteral(CV_MATRICI_DATA "/");
    gMatriciMinimoNonFissi = 3;
    const auto indice = leggiIndiceMatrici(gMatriciPath + nomeIndiceMatriciDistribuite);
    ASSERT_TRUE(indice);
    std::map<Richiesta, int32_t> menoRighe;
    std::map<int32_t, RecordMatrice> perID;
    for (const RecordMatrice &r : *indice) {
        const auto [voce, nuova] = menoRighe.try_emplace(richiestaDi(r), r.colonne);
        voce->second = std::min(voce->second, r.colonne);
        perID.emplace(r.id, r);
    }
    ASSERT_LT(menoRighe.size(), indice->size()) << "the library replaces no matrix: nothing to prove";

    clsMatrici matrici;
    ASSERT_TRUE(matrici.InitProgramma());
    std::set<Richiesta> offerte;
    for (uint8_t numeri = 0; numeri <= 20; ++numeri)
        for (uint8_t fisse = 0; fisse <= 3; ++fisse) {
            matrici.SettaNumeri(numeri, fisse);
            std::set<Richiesta> qui;
            for (int32_t i = 1; i <= matrici.MatriciCount(); ++i) {
                ASSERT_EQ(matrici.MatriciTipo(i), MatriceDistribuita);
                const RecordMatrice &r = perID.at(matrici.MatriciID(i));
                EXPECT_TRUE(qui.insert(richiestaDi(r)).second)
                    << "matrix " << r.id << " makes a request offered before, for " << int(numeri)
                    << " numbers of which " << int(fisse) << " fixed";
                EXPECT_EQ(r.colonne, menoRighe.at(richiestaDi(r)))
                    << "matrix " << r.id << " for " << int(numeri) << " numbers of which " << int(fisse)
                    << " fixed";
            }
            offerte.insert(qui.begin(), qui.end());
        }
    EXPECT_EQ(offerte.size(), menoRighe.size());
}
