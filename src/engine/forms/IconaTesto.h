#pragma once

#include <QIcon>

class QColor;
class QString;

// A small drawn picture for a button without caption: a rounded badge of the colour given
// carrying a short sign ("+1", "?", "20").
QIcon iconaTesto(const QString &segno, const QColor &colore);
