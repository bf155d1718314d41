#pragma once

#include <QGroupBox>

class QLabel;
struct IntervalloSomma;

// "Intervallo ammesso:", the lowest and highest sum a column can reach, beside the sum editors'
// rows, in the user's digit grouping.
class PannelloIntervallo : public QGroupBox
{
    Q_OBJECT
public:
    explicit PannelloIntervallo(QWidget *parent = nullptr);

    void mostra(const IntervalloSomma &intervallo);

private:
    QLabel *m_minimo;
    QLabel *m_massimo;
};
