#include "shop/matrices/forms/ListaEntroSchermo.h"

#include "core/forms/SpazioSchermo.h"

#include <QAbstractScrollArea>
#include <QLayout>

#include <algorithm>

void accorciaEntroSchermo(QAbstractScrollArea &lista, int minima)
{
    rimisura(&lista);
    const QWidget *finestra = lista.window();
    const int altezza =
        finestra->layout() ? finestra->layout()->totalSizeHint().height() : finestra->height();
    const int eccesso = altezza - spazioFinestra(*finestra).height();
    if (eccesso <= 0)
        return;
    lista.setFixedHeight(std::max(minima, lista.minimumHeight() - eccesso));
    rimisura(&lista);
}
