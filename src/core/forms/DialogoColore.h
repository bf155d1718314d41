#pragma once

#include <QColorDialog>

// Qt's own colour dialog, so that it speaks Italian and behaves the same on every desktop, within
// the room its screen has: where the window would not fit, its choosers scroll, OK and Annulla
// staying in sight below them.
class DialogoColore : public QColorDialog
{
public:
    DialogoColore(const QColor &iniziale, QWidget *genitore);
};

// The colour the user confirms in the dialog, starting from iniziale; an invalid colour on Annulla.
QColor scegliColore(const QColor &iniziale, QWidget *genitore);
