#include "core/forms/LarghezzaTitolo.h"

#include "core/forms/SpazioSchermo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

int larghezzaPerTitolo(const QWidget &finestra)
{
    return larghezzaPerTitolo(finestra, finestra.windowTitle());
}

int larghezzaPerTitolo(const QWidget &finestra, const QString &titolo)
{
    // The title bar's font is the one the desktop's theme names for it, else the program's; the
    // common window systems draw the title bold. A desktop that states no text scale leaves the
    // window manager to draw it at the screen's own resolution, a little larger than Qt's.
    QFont carattere = QApplication::font("QTitleBar");
    carattere.setBold(true);
    const QFontMetrics metriche(carattere);
    // Beside the title the bar holds the window's icon and its buttons, each about as wide as the
    // bar is tall, which is about twice the title's line, and a margin at either end.
    const int tasto = 2 * metriche.height();
    const int margini = metriche.height();
    const int larghezza = metriche.horizontalAdvance(titolo) + 4 * tasto + margini;
    return std::min(larghezza, spazioFinestra(finestra).width());
}
