#include "ui/main/frmMain.h"

#include "update/forms/ControlloAggiornamentiProgramma.h"
#include "update/mkzFunzioniSoap.h"

// ? > "Ombracolino Update", with the ribbon button and the toolbar button that mirror it.
void frmMain::collegaAggiornamento(Finestre &finestre)
{
    finestre.aiuto.servizioNonUtilizzabile = [] {
        return mkzServizioConfigurato() ? QString() : mkzTestoServizioNonConfigurato();
    };
    finestre.aiuto.internetConnesso = &mkzInternetConnesso;
    finestre.aiuto.controllaAggiornamenti = [this] { return ControllaAggiornamentiProgramma(this); };
}
