#include "core/forms/DigitazioneNumero.h"

#include <QLineEdit>

namespace {

constexpr int numeroMassimo = 20;

} // namespace

QValidator::State DigitazioneNumero::validate(QString &testo, int &) const
{
    if (testo.isEmpty())
        return Acceptable;
    // Every beginning of a number 1..20 is itself one, so nothing is ever half typed; a leading
    // zero, a sign, a blank or a decimal point leads to no whole number the draw can hold.
    if (testo.size() > 2 || testo.front() == u'0')
        return Invalid;
    int valore = 0;
    for (QChar c : testo) {
        if (c < u'0' || c > u'9')
            return Invalid;
        valore = valore * 10 + (c.unicode() - u'0');
    }
    return valore <= numeroMassimo ? Acceptable : Invalid;
}

void DigitazioneNumero::applica(QLineEdit *casella)
{
    casella->setValidator(new DigitazioneNumero(casella));
}
