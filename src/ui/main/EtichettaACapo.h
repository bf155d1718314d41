#pragma once

#include <QLabel>

// A label on one line wherever its window has the room, wrapped at its spaces where the window has
// not: at the desktop's larger type a long description no longer widens the window past the screen.
class EtichettaACapo : public QLabel
{
public:
    explicit EtichettaACapo(const QString &testo = {}, QWidget *parent = nullptr);

    // The width of its text on one line; the least it takes is its longest word.
    QSize sizeHint() const override;
};
