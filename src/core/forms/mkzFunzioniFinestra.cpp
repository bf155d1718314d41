#include "core/forms/mkzFunzioniFinestra.h"

#include "core/avvio/Versione.h"

#include <QWidget>
#include <QWindow>

bool mkzFinestraSempreInPrimoPiano(QWidget *finestra, bool sopra)
{
    if (!finestra)
        return false;
    const Qt::WindowFlags flag = finestra->windowFlags().setFlag(Qt::WindowStaysOnTopHint, sopra);
    QWindow *nativa = finestra->windowHandle();
    if (!nativa) {
        // No native window yet: it is made with the flag.
        finestra->setWindowFlags(flag);
        return true;
    }
    // A widget's own change of flags makes its native window anew, which the screen shows as the
    // window going and coming back. Only the window system is told instead, and the window keeps
    // its native window, its place, its size and its being on the screen.
    finestra->overrideWindowFlags(flag);
    nativa->setFlags(flag);
    return true;
}

Prompter::Risposta mkzMessaggioErrore(const QString &messaggio)
{
    return Prompter::get().messaggio(messaggio, Prompter::SoloOk, Prompter::Critico, nomeProdotto());
}
