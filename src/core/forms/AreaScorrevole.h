#pragma once

#include <QList>
#include <QScrollArea>

// A window's content that scrolls only where the window would not fit its screen. Unbounded, it
// asks for its content's own sizes and shows no scroll bar; bounded, it asks for no more than the
// bound, plus the room of the scroll bar it then shows.
class AreaScorrevole : public QScrollArea
{
    Q_OBJECT
public:
    explicit AreaScorrevole(QWidget *contenuto, QWidget *parent = nullptr);

    void limita(QSize massimo);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QSize minimoContenuto() const;
    QSize limitata(QSize misura) const;

    QSize m_massimo;
};

// Bounds a window's scrolling areas, once its content is final and before it shows, so that the
// window fits the room its screen has (SpazioSchermo.h): the areas give up what the window has
// too much, each scrolling the part of its content left out. A window that fits is left alone.
// Every part of the window is measured anew first (rimisuraFinestra), those out of sight too.
void adattaAlloSchermo(QWidget &finestra, const QList<AreaScorrevole *> &aree);
