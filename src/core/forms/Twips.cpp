/*
 * Goes through pixels at 96 dots per inch, then scales and rounds to the nearest: 1500 twips at
 * 120 dots per inch give 100, then 125. Without any screen it assumes 96.
 */
#include "core/forms/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>

int pixelDaTwips(double twips, const QWidget *widget)
{
    const QScreen *schermo = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    const double dpi = schermo ? schermo->logicalDotsPerInchX() : 96.0;
    return int(std::lround(twips / 15.0 * dpi / 96.0));
}
