#include "options/forms/LimiteDigitazione.h"

#include <QLineEdit>

#include <algorithm>

LimiteDigitazione::LimiteDigitazione(QLineEdit *casella, int limite)
    : QValidator(casella), m_limite(limite), m_precedente(casella->text())
{
    // The box already holds the edited text while it is checked: the text before the edit is
    // the last one it showed.
    connect(casella, &QLineEdit::textChanged, this, [this](const QString &testo) { m_precedente = testo; });
}

QValidator::State LimiteDigitazione::validate(QString &testo, int &) const
{
    return testo.size() <= std::max<qsizetype>(m_limite, m_precedente.size()) ? Acceptable : Invalid;
}

void LimiteDigitazione::applica(QLineEdit *casella, int limite)
{
    casella->setValidator(new LimiteDigitazione(casella, limite));
}
