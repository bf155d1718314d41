/*
 * Lets the shop price and generate bank systems from a clsBancoTipo1 catalogue. The constructor
 * gives the shared frame its functions, print menu and columns; RunMe then loads the catalogue for
 * the bank type, sizes m_sistemi to match and starts the frame. MostraCatalogo and ImpostaRiga
 * supply what differs per tool: the row texts and the cost of one system.
 */
#include "shop/automatic/forms/frmBanco.h"

#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/automatic/forms/frmBancoStampa.h"
#include "shop/matrices/TestiRidotto.h"

frmBanco::frmBanco(QWidget *parent)
    : TelaioCatalogoDi(QStringLiteral("Sistemi da banco"),
                       {&GeneraBanco, &ApriSistemaBanco, gFiltroBanco, &NuovoNomeBanco}, parent)
{
    setMenuStampa([this](clsBancoBase &base, clsBancoSistemi &sistemi, clsBancoGenerati &generati,
                         const clsBancoTipo1 &catalogo, QTableWidget &griglia) {
        frmBancoStampa(this).RunMe(base, sistemi, generati, catalogo, griglia);
    });
    const double w = LarghezzaMatrici;
    // The shares add up to the whole width: 3.5 + 1 + 1 + 1 + 1.5 = 8 eighths.
    impostaColonne({{
        {"Descrizione", w * 3.5 / 8, Qt::AlignLeft | Qt::AlignVCenter},
        {"Costo Sistema", w / 8, Qt::AlignCenter},
        {"Numero Sistemi", w / 8, Qt::AlignCenter},
        {"Numero Quote", w / 8, Qt::AlignCenter},
        {"Costo Quota", w * 1.5 / 8, Qt::AlignLeft | Qt::AlignVCenter},
    }});
}

void frmBanco::RunMe(int32_t TipoBanco, const QString &NomeFile)
{
    // A type the catalogue does not know opens as type 1, so that a file stored with it is
    // refused by the reader rather than shown half understood.
    m_catalogo.Init(TipoBanco >= 1 && TipoBanco <= clsBancoTipo1::MassimoGiocate ? TipoBanco : 1);
    // Must follow the catalogue's Init, since the row count depends on the bank type.
    m_sistemi.Init(m_catalogo.Righe());
    avvia(NomeFile);
}

void frmBanco::MostraCatalogo()
{
    preparaRighe();
    // Catalogue rows count from 1, and the cost depends on the play type chosen at that moment.
    for (int32_t r = 1; r <= m_catalogo.Righe(); ++r) {
        scriviCella(r, 0, TestiBanco::descrizioneBanco(m_catalogo, r));
        scriviCella(r, 1, TestiRidotto::testoPrezzo(TestiBanco::costoSistemaBanco(m_catalogo, r, doppia())));
    }
}

void frmBanco::ImpostaRiga()
{
    modificaRiga(float(TestiBanco::costoSistemaBanco(m_catalogo, rigaCorrente(), doppia())), false);
}
