#include "core/forms/DialogoFile.h"

#include "core/forms/ColonneFileItaliane.h"

DialogoFile::DialogoFile(QWidget *genitore, const QString &titolo, const QString &percorsoIniziale,
                         const QString &filtro, FileMode modo)
    : QFileDialog(genitore, titolo, percorsoIniziale, filtro)
{
    setFileMode(modo);
    // Qt's own dialog first: only its file list can be shown through another model.
    setOption(DontUseNativeDialog);
    setProxyModel(new ColonneFileItaliane(this));
}
