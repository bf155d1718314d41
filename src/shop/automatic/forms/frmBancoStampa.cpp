/*
 * Configures the shared print menu for bank systems with their file filter, the ".Cvb" extension
 * and the functions that save, plan the columns, print the slips and preview the prospectus.
 */
#include "shop/automatic/forms/frmBancoStampa.h"

#include "core/Globali.h"
#include "shop/automatic/ColonneBanco.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/StampaSchedineBanco.h"

frmBancoStampa::frmBancoStampa(QWidget *parent)
    : MenuStampaBancoDi({gFiltroBanco, ".Cvb", &SalvaSistemaBanco, &pianoColonneBanco, &StampaSchedineBanco,
                         &frmAnteprima::RunMeProspettoBancoCedole<clsBancoBase, clsBancoSistemi,
                                                                  clsBancoGenerati, const clsBancoTipo1>},
                        parent)
{}
