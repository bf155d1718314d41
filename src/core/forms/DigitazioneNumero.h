#pragma once

#include <QValidator>

class QLineEdit;

// A box of a draw takes, as it is typed, only what a draw can hold: a whole number 1 to 20, or
// nothing. A key that cannot lead to such a number is refused on the spot and the box keeps
// what it had, so nothing typed is later read as no number without the user seeing it. A paste
// is taken whole or not at all: a box never keeps part of it.
class DigitazioneNumero : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &testo, int &posizione) const override;

    static void applica(QLineEdit *casella);
};
