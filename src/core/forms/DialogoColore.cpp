#include "core/forms/DialogoColore.h"

#include "core/forms/AreaScorrevole.h"
#include "core/forms/SpazioSchermo.h"

#include <QBoxLayout>

DialogoColore::DialogoColore(const QColor &iniziale, QWidget *genitore) : QColorDialog(iniziale, genitore)
{
    setOption(DontUseNativeDialog);
    // Qt lays the dialog out as its choosers above its buttons: the choosers go into a scrolling
    // area, the buttons stay where they are. A layout of another shape is left as Qt made it.
    auto *principale = qobject_cast<QBoxLayout *>(layout());
    QLayout *scelte = principale && principale->count() > 1 ? principale->itemAt(0)->layout() : nullptr;
    if (!scelte)
        return;
    principale->takeAt(0);
    scelte->setParent(nullptr);
    auto *contenuto = new QWidget;
    contenuto->setLayout(scelte);
    // The dialog's own margins stay around the area: none inside it.
    scelte->setContentsMargins(0, 0, 0, 0);
    auto *area = new AreaScorrevole(contenuto);
    principale->insertWidget(0, area);
    adattaAlloSchermo(*this, {area});
    // Qt would centre it over the window that asked and let its frame pass the area's edge.
    adjustSize();
    move(posizioneSopra(*this, genitore));
}

QColor scegliColore(const QColor &iniziale, QWidget *genitore)
{
    DialogoColore dialogo(iniziale, genitore);
    dialogo.exec();
    return dialogo.selectedColor();
}
