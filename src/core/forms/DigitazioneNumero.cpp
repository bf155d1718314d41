#include "core/forms/DigitazioneNumero.h"

#include <QLineEdit>

#include <cstdint>
#include <limits>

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
    // A box's length limit cuts a paste before the check sees it ("150" would be kept as "15"):
    // the whole text must reach the check, which alone decides what a box can hold.
    casella->setMaxLength(std::numeric_limits<int16_t>::max());
    casella->setValidator(new DigitazioneNumero(casella));
}
