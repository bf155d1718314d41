#include "shop/automatic/forms/frmRAuto.h"

#include "core/Casuale.h"
#include "core/Globali.h"
#include "core/Impostazioni.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/TestiBanco.h"
#include "shop/matrices/TestiRidotto.h"

#include <QTableWidget>

frmRAuto::frmRAuto(QWidget *parent) : TelaioCatalogo(QStringLiteral("Ridotti Automatici"), parent)
{
    m_sistemi.Init(m_catalogo.Righe());
    const double w = LarghezzaMatrici;
    impostaColonne({{
        {"Descrizione", w / 11 * 6.7, Qt::AlignLeft | Qt::AlignVCenter},
        {"Costo Sistema", w / 11, Qt::AlignCenter},
        {"Numero Sistemi", w / 11, Qt::AlignCenter},
        {"Numero Quote", w / 11, Qt::AlignCenter},
        {"Costo Quota", w / 11 * 1.3 - 150, Qt::AlignLeft | Qt::AlignVCenter},
    }});
}

void frmRAuto::setMenuStampa(MenuStampa menu)
{
    m_menu = std::move(menu);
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

EsitoGenerazione frmRAuto::genera(const SceltaGenerazione &scelta, Avanzamento &avanzamento,
                                  clsBancoGenerati &generati)
{
    return GeneraRAuto(m_sistemi, m_catalogo, scelta, Casuale::globale(), avanzamento, generati);
}

void frmRAuto::apriFile(const QString &percorso)
{
    ApriSistemaRAuto(percorso, m_base, m_sistemi, m_catalogo);
}

QString frmRAuto::filtro() const
{
    return gFiltroRidottiAutomatici;
}

QString frmRAuto::nuovoNome() const
{
    return NuovoNomeRAuto();
}

void frmRAuto::apriMenuStampa(clsBancoGenerati &generati)
{
    m_menu(m_base, m_sistemi, generati, m_catalogo, *Matrici);
}
