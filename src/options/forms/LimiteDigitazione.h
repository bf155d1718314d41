#pragma once

#include <QValidator>

class QLineEdit;

// A box's length limit that acts on typing only: a longer text set by the program is shown
// whole and can be shortened or changed in place, but typing cannot make a text longer than
// the limit or than it already is.
class LimiteDigitazione : public QValidator
{
public:
    LimiteDigitazione(QLineEdit *casella, int limite);

    State validate(QString &testo, int &posizione) const override;

    // Puts the limit on the box, once it shows the text it opens with.
    static void applica(QLineEdit *casella, int limite);

private:
    int m_limite;
    QString m_precedente;
};
