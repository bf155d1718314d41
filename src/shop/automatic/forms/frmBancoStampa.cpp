#include "shop/automatic/forms/frmBancoStampa.h"

#include "core/Globali.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/automatic/ColonneBanco.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/StampaSchedineBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"

frmBancoStampa::frmBancoStampa(QWidget *parent)
    : MenuStampaBanco(gFiltroBanco, QStringLiteral(".Cvb"), parent)
{}

void frmBancoStampa::RunMe(clsBancoBase &cliBanco, clsBancoSistemi &cliSistemi, clsBancoGenerati &cliGenerati,
                           const clsBancoTipo1 &cliTipo, const QTableWidget &Griglia)
{
    m_tipo = &cliTipo;
    esegui(cliBanco, cliSistemi, cliGenerati, Griglia);
    m_tipo = nullptr;
}

void frmBancoStampa::scriviSistema(const QString &percorso)
{
    SalvaSistemaBanco(percorso, false, banco(), sistemi(), *m_tipo);
}

PianoColonne frmBancoStampa::pianoColonne() const
{
    return pianoColonneBanco(banco(), generati(), *m_tipo);
}

void frmBancoStampa::stampaSchedine(DialogoStampaSchedine &dialogo, UscitaSchedine &uscita,
                                    Avanzamento &avanzamento)
{
    StampaSchedineBanco(banco(), sistemi(), generati(), *m_tipo, dialogo, uscita, avanzamento);
}

void frmBancoStampa::apriCedole(frmAnteprima &anteprima)
{
    anteprima.RunMeProspettoBancoCedole(banco(), sistemi(), generati(), *m_tipo);
}
