#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "print/RegistrazioneAttesa.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "shop/matrices/InstallazioneMatrici.h"

#include <QTemporaryDir>

// A saved automatic system keeps its quantities, prices and matrices row by row, by position in
// the catalogue that the window builds from the installed library: a row that moves puts every
// saved system's rows onto other matrices, and one that comes or goes refuses them. The table
// checked by eye pins every row: its numbers and fixed numbers, its matrix's request, and the
// matrix itself, whose identity the saved file carries. A change to it is a change to every
// saved .Cva, to be made on purpose with CV_AGGIORNA_ATTESI=1.
TEST(CatalogoDistribuito, EveryRowOfTheAutomaticCatalogueStaysWhereItWas)
{
    PrompterScriptatoInstallato p;
    QTemporaryDir installate;
    ASSERT_EQ(InstallaMatriciDistribuite(QStringLiteral(CV_MATRICI_DATA), installate.path()).esito,
              EsitoInstallazioneMatrici::Installate);
    gMatriciPath = installate.path() + QLatin1Char('/');
    gMatriciMinimoNonFissi = 3;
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
