/*
 * Lets the shop price and generate automatic reduced systems from a clsBancoTipo2 catalogue. It
 * plugs its generator, file reader and print menu into the shared frame, which calls back
 * MostraCatalogo for the row texts and ImpostaRiga to edit the current row. The catalogue takes no
 * type, so RunMe only starts the frame.
 */
#include "shop/automatic/forms/frmRAuto.h"

#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/automatic/forms/frmRAutoStampa.h"
#include "shop/matrices/TestiRidotto.h"

frmRAuto::frmRAuto(QWidget *parent)
    : TelaioCatalogoDi(QStringLiteral("Ridotti Automatici"),
                       {&GeneraRAuto, &ApriSistemaRAuto, gFiltroRidottiAutomatici, &NuovoNomeRAuto}, parent)
{
    // Sized once here, because the catalogue is already complete when the constructor body runs.
    m_sistemi.Init(m_catalogo.Righe());
    setMenuStampa([this](clsBancoBase &base, clsBancoSistemi &sistemi, clsBancoGenerati &generati,
                         const clsBancoTipo2 &catalogo, QTableWidget &griglia) {
        frmRAutoStampa(this).RunMe(base, sistemi, generati, catalogo, griglia);
    });
    const double w = LarghezzaMatrici;
    // The shares make 6.7 + 1 + 1 + 1 + 1.3 = 11 elevenths, less 150 taken from the last column.
    impostaColonne({{
        {"Descrizione", w / 11 * 6.7, Qt::AlignLeft | Qt::AlignVCenter},
        {"Costo Sistema", w / 11, Qt::AlignCenter},
        {"Numero Sistemi", w / 11, Qt::AlignCenter},
        {"Numero Quote", w / 11, Qt::AlignCenter},
        {"Costo Quota", w / 11 * 1.3 - 150, Qt::AlignLeft | Qt::AlignVCenter},
    }});
}

void frmRAuto::RunMe(const QString &NomeFile)
{
    avvia(NomeFile);
}

void frmRAuto::MostraCatalogo()
{
    preparaRighe();
    for (int32_t r = 1; r <= m_catalogo.Righe(); ++r) {
        scriviCella(r, 0, TestiBanco::descrizioneRAuto(m_catalogo, r));
        scriviCella(r, 1, TestiRidotto::testoPrezzo(TestiBanco::costoSistemaRAuto(m_catalogo, r, doppia())));
    }
}

void frmRAuto::ImpostaRiga()
{
    const int r = rigaCorrente();
    modificaRiga(TestiRidotto::costoMatrice(m_catalogo.Colonne(r), m_catalogo.TipoGiocata(r), doppia()),
                 true);
}
