#pragma once

#include "checking/AnalisiColonne.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class AreaScorrevole;
class QChartView;
class QTabWidget;
class QTreeWidget;

// "Analisi": how the numbers spread over the records of a column file, on three tabs of a list
// and a chart each. Read-only; Esc or the close box end it.
//
//     frmAnalisi(owner).RunMe(sistema.NomeFileColonne(), sistema.NomeSistema(), pronostico);
//     frmAnalisi(owner).RunMe(file, QString());
class frmAnalisi : public QDialog
{
    Q_OBJECT
public:
    explicit frmAnalisi(QWidget *parent = nullptr);

    // Analyses the file and shows the window; when the analysis cannot be made, the message
    // and no window. The forecast (entries 1..20) is taken only with a system name.
    void RunMe(const QString &NomeFile, const QString &NomeSistema,
               const std::optional<std::array<int16_t, 21>> &Pronostico = std::nullopt);

private:
    bool AnalizzaColonne();
    void adattaSchede();

    QString m_percorso;
    QString m_nomeAnalisi;
    std::array<int16_t, 21> m_pronostico{};
    QTabWidget *SSTab1;
    // The tabs, which scroll where the window would not fit its screen.
    AreaScorrevole *m_area;
    QTreeWidget *lstDistribuzione;
    QTreeWidget *lstPD;
    QTreeWidget *lstMeta;
    QChartView *MSChart1;
    QChartView *MSChart2;
    QChartView *MSChart3;
};
