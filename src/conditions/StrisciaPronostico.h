#pragma once

#include <QGroupBox>

#include <array>

class QLabel;
class clsSistema;

// "Pronostico:", the forecast strip at the top left of every AND editor: the twenty numbers
// in four rows of five, coloured by the forecast.
class StrisciaPronostico : public QGroupBox
{
    Q_OBJECT
public:
    explicit StrisciaPronostico(QWidget *parent = nullptr);

    void mostra(const clsSistema &sistema);
    // Entries 1 to 20: 0 out, 1 in play, 2 fixed.
    void mostra(const std::array<int, 21> &pronostico);

    // A number's label in the forecast colours: a fixed number (2) green on light green, a
    // number in play (1) light green on green, any other state the label's own colours.
    static void colora(QLabel *etichetta, int stato);

private:
    std::array<QLabel *, 20> m_numeri{};
};
