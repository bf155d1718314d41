#pragma once

#include <QWidget>

#include <array>

class CopiaSommaPercentuali;
class QGroupBox;
class QLabel;
class QLineEdit;
class FrecceIndice;

// The Somma Percentuali picchetto in view: its description, the arrows that move between the
// 20 picchetti (Up and Down in the description do the same), the weights it gives to the
// numbers 1 to 20 with the numbers in the forecast colours, and "Cancella tutti i quadri".
class PannelloPicchetti : public QWidget
{
    Q_OBJECT
public:
    explicit PannelloPicchetti(QWidget *parent = nullptr);

    void coloraNumeri(const std::array<int, 20> &pronostico);
    void mostra(const CopiaSommaPercentuali &copia);
    // Puts the arrows back on picchetto 1.
    void tornaAlPrimo();

signals:
    void picchettoScelto(int picchetto);
    void cancellaTutti();

private:
    QGroupBox *m_cornice;
    QLineEdit *m_descrizione;
    FrecceIndice *m_frecce;
    std::array<QLineEdit *, 20> m_pesi{};
    std::array<QLabel *, 20> m_numeri{};
};
