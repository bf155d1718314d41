/*
 * Trims a list's height by its window's excess over the screen.
 */
#include "shop/matrices/forms/ListaEntroSchermo.h"

#include "core/forms/SpazioSchermo.h"

#include <QAbstractScrollArea>

#include <algorithm>

void accorciaEntroSchermo(QAbstractScrollArea &lista, int minima)
{
    rimisura(&lista);
    const int eccesso = eccessoSulloSchermo(*lista.window()).height();
    if (eccesso == 0)
        return;
    // With a fixed height, minimumHeight is that height: 400 less 60 gives 340.
    lista.setFixedHeight(std::max(minima, lista.minimumHeight() - eccesso));
    rimisura(&lista);
}
