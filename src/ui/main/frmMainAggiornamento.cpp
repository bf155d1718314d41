#include "ui/main/frmMain.h"

#include "update/forms/ControlloAggiornamentiProgramma.h"

// ? > "Ombracolino Update", with the ribbon button and the toolbar button that mirror it.
void frmMain::collegaAggiornamento()
{
    m_registro.collega(QStringLiteral("mnuHelpUpdate"), [this] { OmbracolinoUpdate(this); });
}
