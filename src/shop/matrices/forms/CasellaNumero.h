#pragma once

#include <QLineEdit>

// A numeric text box of at most the characters given whose whole text is selected whenever
// it is entered, by the keyboard or by a click. It asks the width of its longest number, not the
// seventeen characters of any text box, which a desktop's larger type makes too wide for the
// windows that set several side by side.
class CasellaNumero : public QLineEdit
{
    Q_OBJECT
public:
    CasellaNumero(const QString &nome, int massimo, QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// The width a text box asks to show a number of that many digits whole, with room for the
// cursor, in its own font.
int larghezzaPerCifre(const QLineEdit &casella, int cifre);
