#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/MotoreSviluppo.h"
#include "engine/riduzione/IndiceMatrici.h"
#include "model/LettoreFileColonne.h"
#include "model/clsSistema.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Records the records of a record search and stops it after the second one.
class PannelloPrimati final : public PannelloElaborazione
{
public:
    QStringList primati;
    bool annullato() const override { return primati.size() >= 2; }
    void mostraPrimato(const Primato &p) override { primati << p.ridotte; }
};

} // namespace

// The engine's own first attempt at 9 on 10 over all 20 numbers is larger than our shipped
// matrix: the optimisation that follows it takes the matrix, laid onto the numbers 1..20 (the
// second edition's, not the first one it replaced).
TEST(MatriciDistribuite, TheDevelopmentAt9On10Over20NumbersTakesTheShippedMatrix)
{
    PrompterScriptatoInstallato prompter;
    gMatriciPath = QStringLiteral(CV_MATRICI_DATA "/");
    const auto indice = leggiIndiceMatrici(gMatriciPath + nomeIndiceMatriciDistribuite);
    ASSERT_TRUE(indice);
    const std::vector<bool> superate = matriciSuperate(*indice);
    const auto record = std::find_if(indice->begin(), indice->end(), [&](const RecordMatrice &r) {
        return r.numeri == 20 && r.tipoGiocata == 10 && r.estratti == 10 && r.garanzia == 9 &&
               !superate[std::size_t(&r - indice->data())];
    });
    ASSERT_NE(record, indice->end());
    EXPECT_GE(record->id, 1000);
    const auto righe =
        leggiRigheMatrice(gMatriciPath + nomeFileMatrice(MatriceDistribuita, record->id), *record);
    ASSERT_TRUE(righe);
    std::vector<Colonna> matrice;
    for (const RigaMatrice &riga : *righe) {
        Colonna c = 0;
        for (uint8_t pos : riga)
            c |= bitNumero(pos);
        matrice.push_back(c);
    }

    clsSistema s;
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, 1);
    s.setCfgTipoSviluppo(1);
    s.setCfgGaranzia(9);
    s.setCfgGaranziaSu(10);
    s.setCfgVinciteGarantite(1);
    ASSERT_TRUE(s.CfgRicercaPrimato());
    ASSERT_TRUE(s.CfgSuperRidotto());
    PannelloPrimati pannello;
    MotoreSviluppo motore(s, 2, pannello);
    ASSERT_TRUE(motore.esegui());

    ASSERT_EQ(pannello.primati.size(), 2);
    EXPECT_GT(QLocale().toInt(pannello.primati[0]), record->colonne);
    EXPECT_EQ(QLocale().toInt(pannello.primati[1]), record->colonne);
    std::vector<Colonna> sviluppate = leggiFileColonne(s.NomeFileColonne()).colonne;
    std::sort(sviluppate.begin(), sviluppate.end());
    std::sort(matrice.begin(), matrice.end());
    EXPECT_EQ(sviluppate, matrice);
}
