#pragma once

#include "engine/setup/RiepilogoVinciteGarantite.h"

#include <QDialog>

class AreaScorrevole;
class QChartView;
class QLabel;
class QTreeWidget;

// " Resoconto analisi": the guaranteed wins of a reduced set of columns, as a list and as a
// chart of the total per score. It only displays; Esc or the close box end it. On a screen too
// small for both, the list and the chart scroll under the headings.
//
//     frmVinciteGarantite finestra(owner);
//     finestra.RunMe(tabella, sistema.CfgGaranziaSu());
class frmVinciteGarantite : public QDialog
{
    Q_OBJECT
public:
    explicit frmVinciteGarantite(QWidget *parent = nullptr);

    // Fills the window from the table and the count of exact numbers it was computed for,
    // shows it modally and returns when it closes.
    void RunMe(const TabellaVinciteGarantite &tabella, int esatti);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void riempiElenco(const RiepilogoVinciteGarantite &riepilogo);
    void riempiGrafico(const RiepilogoVinciteGarantite &riepilogo);
    void adattaColonne();

    QLabel *m_esatti;
    QTreeWidget *m_elenco;
    QChartView *m_grafico;
    AreaScorrevole *m_area;
};
