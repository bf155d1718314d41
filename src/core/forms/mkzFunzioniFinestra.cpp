#include "core/forms/mkzFunzioniFinestra.h"

#include "core/avvio/Versione.h"

#include <QWidget>

bool mkzFinestraSempreInPrimoPiano(QWidget *finestra, bool sopra)
{
    if (!finestra)
        return false;
    if (finestra->testAttribute(Qt::WA_WState_Created) &&
        finestra->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == sopra)
        return true;
    const bool visibile = finestra->isVisible();
    // Changing a window flag hides the window: show it again where it was.
    finestra->setWindowFlag(Qt::WindowStaysOnTopHint, sopra);
    if (visibile)
        finestra->show();
    return true;
}

Prompter::Risposta mkzMessaggioErrore(const QString &messaggio)
{
    return Prompter::get().messaggio(messaggio, Prompter::SoloOk, Prompter::Critico, nomeProdotto());
}
