#pragma once

#include <QLineEdit>

// A numeric text box of at most the characters given whose whole text is selected whenever
// it is entered, by the keyboard or by a click.
class CasellaNumero : public QLineEdit
{
    Q_OBJECT
public:
    CasellaNumero(const QString &nome, int massimo, QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
};
