#pragma once

#include <QTableWidget>

class SceltaFisse;

// The 4 x 5 grid of the numbers 1..20 on which the fixed numbers are marked: green with white
// text when chosen, white with black text when free. Clicks, selections of several cells and
// typed keys change the marks as SceltaFisse says.
class GrigliaFisse : public QTableWidget
{
    Q_OBJECT
public:
    GrigliaFisse(SceltaFisse &scelta, QWidget *parent);

    int numeroCorrente() const;
    void vaiA(int numero);

protected:
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void suSelezione();

    SceltaFisse &m_scelta;
};
