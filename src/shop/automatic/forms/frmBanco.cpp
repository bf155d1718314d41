#include "shop/automatic/forms/frmBanco.h"

#include "core/Casuale.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/matrices/TestiRidotto.h"

#include <QTableWidget>

frmBanco::frmBanco(QWidget *parent) : TelaioCatalogo(QStringLiteral("Sistemi da banco"), parent)
{
    const double w = LarghezzaMatrici;
    impostaColonne({{
        {"Descrizione", w * 3.5 / 8, Qt::AlignLeft | Qt::AlignVCenter},
        {"Costo Sistema", w / 8, Qt::AlignCenter},
        {"Numero Sistemi", w / 8, Qt::AlignCenter},
        {"Numero Quote", w / 8, Qt::AlignCenter},
        {"Costo Quota", w * 1.5 / 8, Qt::AlignLeft | Qt::AlignVCenter},
    }});
}

void frmBanco::setMenuStampa(MenuStampa menu)
{
    m_menu = std::move(menu);
}

void frmBanco::RunMe(int32_t TipoBanco, const QString &NomeFile)
{
    // A type the catalogue does not know opens as type 1, so that a file stored with it is
    // refused by the reader rather than shown half understood.
    m_catalogo.Init(TipoBanco >= 1 && TipoBanco <= clsBancoTipo1::MassimoGiocate ? TipoBanco : 1);
    m_sistemi.Init(m_catalogo.Righe());
    avvia(NomeFile);
}

void frmBanco::MostraCatalogo()
{
    preparaRighe();
    for (int32_t r = 1; r <= m_catalogo.Righe(); ++r) {
        scriviCella(r, 0, TestiBanco::descrizioneBanco(m_catalogo, r));
        scriviCella(r, 1, TestiRidotto::testoPrezzo(TestiBanco::costoSistemaBanco(m_catalogo, r, doppia())));
    }
}

void frmBanco::ImpostaRiga()
{
    modificaRiga(float(TestiBanco::costoSistemaBanco(m_catalogo, rigaCorrente(), doppia())), false);
}

EsitoGenerazione frmBanco::genera(const SceltaGenerazione &scelta, Avanzamento &avanzamento,
                                  clsBancoGenerati &generati)
{
    return GeneraBanco(m_sistemi, m_catalogo, scelta, Casuale::globale(), avanzamento, generati);
}

void frmBanco::apriFile(const QString &percorso)
{
    ApriSistemaBanco(percorso, m_base, m_sistemi, m_catalogo);
}

QString frmBanco::filtro() const
{
    return gFiltroBanco;
}

QString frmBanco::nuovoNome() const
{
    return NuovoNomeBanco();
}

void frmBanco::apriMenuStampa(clsBancoGenerati &generati)
{
    m_menu(m_base, m_sistemi, generati, m_catalogo, *Matrici);
}
