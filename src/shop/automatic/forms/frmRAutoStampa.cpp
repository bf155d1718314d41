#include "shop/automatic/forms/frmRAutoStampa.h"

#include "core/Globali.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/automatic/ColonneBanco.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/StampaSchedineBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo2.h"

frmRAutoStampa::frmRAutoStampa(QWidget *parent)
    : MenuStampaBanco(gFiltroRidottiAutomatici, QStringLiteral(".Cva"), parent)
{}

void frmRAutoStampa::RunMe(clsBancoBase &cliBanco, clsBancoSistemi &cliSistemi, clsBancoGenerati &cliGenerati,
                           const clsBancoTipo2 &cliTipo, const QTableWidget &Griglia)
{
    m_tipo = &cliTipo;
    esegui(cliBanco, cliSistemi, cliGenerati, Griglia);
    m_tipo = nullptr;
}

void frmRAutoStampa::scriviSistema(const QString &percorso)
{
    SalvaSistemaRAuto(percorso, false, banco(), sistemi(), *m_tipo);
}

PianoColonne frmRAutoStampa::pianoColonne() const
{
    return pianoColonneRAuto(banco(), generati(), *m_tipo);
}

void frmRAutoStampa::stampaSchedine(DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                                    Avanzamento &avanzamento)
{
    StampaSchedineRAuto(banco(), sistemi(), generati(), *m_tipo, dialogo, uscita, avanzamento);
}

void frmRAutoStampa::apriCedole(frmAnteprima &anteprima)
{
    anteprima.RunMeProspettoRAutoCedole(banco(), sistemi(), generati(), *m_tipo);
}
