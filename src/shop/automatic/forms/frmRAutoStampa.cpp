/*
 * Configures the shared print menu for automatic reduced systems with their file filter, the
 * ".Cva" extension and the functions that save, plan the columns, print the slips and preview the
 * prospectus.
 */
#include "shop/automatic/forms/frmRAutoStampa.h"

#include "core/Globali.h"
#include "shop/automatic/ColonneBanco.h"
#include "shop/automatic/FileBanco.h"
#include "shop/automatic/StampaSchedineBanco.h"

frmRAutoStampa::frmRAutoStampa(QWidget *parent)
    : MenuStampaBancoDi({gFiltroRidottiAutomatici, ".Cva", &SalvaSistemaRAuto, &pianoColonneRAuto,
                         &StampaSchedineRAuto,
                         &frmAnteprima::RunMeProspettoRAutoCedole<clsBancoBase, clsBancoSistemi,
                                                                  clsBancoGenerati, const clsBancoTipo2>},
                        parent)
{}
