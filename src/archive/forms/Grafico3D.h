#pragma once

#include "archive/ModelloGrafico.h"

#include <QWidget>

// The three-dimensional chart styles: each series drawn as an oblique extrusion, the first
// series in front, with its values over the points, the title above and the series named below.
class Grafico3D : public QWidget
{
    Q_OBJECT
public:
    explicit Grafico3D(QWidget *parent = nullptr);

    void mostra(const ModelloGrafico &modello, int valore, StileGrafico::Forma forma);

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    ModelloGrafico m_modello;
    int m_valore = 0;
    StileGrafico::Forma m_forma = StileGrafico::Barre;
};
