#pragma once

#include <QList>
#include <QWidget>

// Shows or hides a row's controls; hidden rows keep their space, so the window keeps its size.
inline void mostraTenendoPosto(const QList<QWidget *> &controlli, bool visibile)
{
    for (QWidget *w : controlli) {
        QSizePolicy politica = w->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        w->setSizePolicy(politica);
        w->setVisible(visibile);
    }
}
