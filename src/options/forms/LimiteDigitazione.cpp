#include "options/forms/LimiteDigitazione.h"

#include <QLineEdit>

#include <algorithm>

LimiteDigitazione::LimiteDigitazione(QLineEdit *casella, int limite)
    : QValidator(casella), m_casella(casella), m_limite(limite)
{}

QValidator::State LimiteDigitazione::validate(QString &testo, int &) const
{
    // The box still holds the text before the edit while it is checked.
    return testo.size() <= std::max<qsizetype>(m_limite, m_casella->text().size()) ? Acceptable : Invalid;
}

void LimiteDigitazione::applica(QLineEdit *casella, int limite)
{
    casella->setValidator(new LimiteDigitazione(casella, limite));
}
