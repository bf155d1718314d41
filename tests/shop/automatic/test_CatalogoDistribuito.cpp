#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/RegistrazioneAttesa.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "shop/matrices/InstallazioneMatrici.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace {

class CatalogoDistribuito : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(InstallaMatriciDistribuite(QStringLiteral(CV_MATRICI_DATA), installate.path()).esito,
                  EsitoInstallazioneMatrici::Installate);
        gMatriciPath = installate.path() + QLatin1Char('/');
        gMatriciMinimoNonFissi = 3;
    }

    PrompterScriptatoInstallato p;
    QTemporaryDir installate;
};

} // namespace

// A saved automatic system keeps its quantities, prices and matrices row by row, by position in
// the catalogue that the window builds from the installed library: a row that moves puts every
// saved system's rows onto other matrices, and one that comes or goes refuses them. The table
// checked by eye pins every row: its numbers and fixed numbers, its matrix's request, and the
// matrix itself, whose identity the saved file carries. A change to it is a change to every
// saved .Cva, to be made on purpose with CV_AGGIORNA_ATTESI=1.
TEST_F(CatalogoDistribuito, EveryRowOfTheAutomaticCatalogueStaysWhereItWas)
{
    const clsBancoTipo2 catalogo;
    EXPECT_TRUE(p.prompter.domande().isEmpty());

    QString tabella = QStringLiteral("riga numeri fisse giocata estratti garanzia vincite tipo   ID\n");
    for (int32_t r = 1; r <= catalogo.Righe(); ++r)
        tabella += QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9\n")
                       .arg(r, 4)
                       .arg(catalogo.Numeri(r), 6)
                       .arg(catalogo.Fisse(r), 5)
                       .arg(catalogo.TipoGiocata(r), 7)
                       .arg(catalogo.Estratti(r), 8)
                       .arg(catalogo.Garanzia(r), 8)
                       .arg(catalogo.GaranziaNumero(r), 7)
                       .arg(catalogo.Tipo(r), 4)
                       .arg(catalogo.ID(r), 4);
    confrontaConAttesa(tabella, QStringLiteral(CV_CATALOGO_DATA "/catalogo_distribuito/expected.txt"));
}

// The second edition gave each replacement the ID it replaces plus 1000: a system saved with the
// first edition, a quantity on every row, opens whole and saves with today's matrices.
TEST_F(CatalogoDistribuito, ASystemSavedWithTheFirstEditionOpensWithEveryRow)
{
    const clsBancoTipo2 catalogo;
    clsBancoBase base;
    clsBancoSistemi sistemi;
    ASSERT_TRUE(sistemi.Init(catalogo.Righe()));
    for (int32_t r = 1; r <= catalogo.Righe(); ++r)
        sistemi.setQTA(r, r);
    const QByteArray oggi = byteFileRAuto(base, sistemi, catalogo);
    QByteArray primaEdizione = oggi;
    int sostituite = 0;
    for (int32_t r = 1; r <= catalogo.Righe(); ++r)
        if (catalogo.ID(r) > 1000) {
            qToLittleEndian(catalogo.ID(r) - 1000, primaEdizione.data() + 4 * (28 + 6 * (r - 1)));
            ++sostituite;
        }
    ASSERT_GT(sostituite, 0);

    clsBancoBase letta;
    clsBancoSistemi righe;
    ASSERT_TRUE(righe.Init(catalogo.Righe()));
    ASSERT_EQ(leggiByteRAuto(primaEdizione, letta, righe, catalogo), EsitoFileNegozio::Letto);
    for (int32_t r = 1; r <= catalogo.Righe(); ++r)
        EXPECT_EQ(righe.QTA(r), r);
    EXPECT_EQ(byteFileRAuto(letta, righe, catalogo), oggi);
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}
