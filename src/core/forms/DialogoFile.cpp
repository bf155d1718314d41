#include "core/forms/DialogoFile.h"

#include "core/forms/ColonneFileItaliane.h"
#include "core/forms/SpazioSchermo.h"

#include <QGuiApplication>

DialogoFile::DialogoFile(QWidget *genitore, const QString &titolo, const QString &percorsoIniziale,
                         const QString &filtro, FileMode modo)
    : QFileDialog(genitore, titolo, percorsoIniziale, filtro)
{
    setFileMode(modo);
    // Qt's own dialog first: only its file list can be shown through another model.
    setOption(DontUseNativeDialog);
    setProxyModel(new ColonneFileItaliane(this));
    // Asked with no window in front, the dialog belongs on the program's screen, not on the one
    // under the pointer.
    if (!genitore)
        setScreen(QGuiApplication::primaryScreen());
    // Qt's size suits a large screen: on a small one, or at a large text scale, the list gives up
    // what the window has too much, its buttons staying in sight. Qt would centre it over the
    // window that asked and let its frame pass the area's edge.
    resize(entroSchermo(*this, size()));
    move(posizioneSopra(*this, genitore));
}
