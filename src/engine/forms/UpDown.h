#pragma once

#include <QWidget>

class QLineEdit;

// The pair of arrows beside a number box: each step moves the box's value by the step (one
// unless set) within the range, written back as plain digits.
class UpDown : public QWidget
{
    Q_OBJECT
public:
    UpDown(QLineEdit *casella, int minimo, int massimo, QWidget *parent = nullptr);

    void setMassimo(int massimo) { m_massimo = massimo; }
    int massimo() const { return m_massimo; }
    void setPassoFrecce(int passo) { m_passoFrecce = passo; }
    void passo(int delta);

private:
    QLineEdit *m_casella;
    int m_minimo;
    int m_massimo;
    int m_passoFrecce = 1;
};
