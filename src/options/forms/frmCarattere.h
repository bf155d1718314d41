#pragma once

#include "options/CarattereProfilo.h"

#include <QDialog>

class QFontDialog;
class QLabel;

// "Carattere": a font with its effects (underline, strikeout) and its colour.
class frmCarattere : public QDialog
{
    Q_OBJECT
public:
    explicit frmCarattere(QWidget *parent = nullptr);

    // True when the user confirmed; the size comes back rounded to whole points, halves to even.
    bool RunMe(CarattereProfilo &carattere);

private:
    void scegliColore();

    QFontDialog *m_font;
    QLabel *m_colore;
    int32_t m_valoreColore = 0;
};
