#include "ui/main/frmMain.h"

#include "options/forms/frmOptions.h"

#include <QGuiApplication>

// The configuration dialog: a new one at each opening, filled under the busy pointer.
void frmMain::collegaOpzioni(Finestre &finestre)
{
    finestre.strumenti.opzioni = [this] {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        frmOptions dialogo(this);
        QGuiApplication::restoreOverrideCursor();
        dialogo.exec();
    };
}
