#pragma once

#include "checking/forms/FinestraSpoglio.h"

#include <array>

class QLabel;
class QTableWidget;
struct RisultatoSpoglio;

// "Spoglio": checks one column file against a typed or an archive draw, and shows the totals
// by points, the cost, the wins, the winning columns slip by slip and the ten best columns.
// The user can check again and again with other draws; the list prints through the preview.
class frmSpoglio : public FinestraSpoglio
{
    Q_OBJECT
public:
    explicit frmSpoglio(QWidget *parent = nullptr);

    // pronostico 1 to 20 colours the forecast; without nomeSistema the caption names the file.
    // Returns when the window closes, after the typed draw is kept in the weekly data.
    void RunMe(const QString &nomeFile, const std::array<int, 21> &pronostico, const QString &nomeSistema);

protected:
    void spoglia() override;

private:
    QWidget *creaRisultati();
    QWidget *creaDettaglio();
    QWidget *creaMigliori();
    void AzzeraRisultati();
    void mostra(const RisultatoSpoglio &r);
    void mostraMigliori(const RisultatoSpoglio &r);
    void stampa();

    QString m_nomeFile;
    QString m_nomeSistema;
    std::array<QLabel *, 11> m_descPunti{}, m_punti{}, m_descPuntiC{}, m_puntiC{};
    std::array<QLabel *, 3> m_descVincite{}, m_vincite{};
    QTreeWidget *m_resoconto = nullptr;
    QPushButton *m_stampa = nullptr;
    QTableWidget *m_migliori = nullptr;
};
