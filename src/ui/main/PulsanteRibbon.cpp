/*
 * A checkable button that never stays checked: its lasting state is shown by icon and weight
 * instead. Widths are measured in bold, so a caption keeps fitting when its condition is set, and
 * line breaks are worked out from the stored caption, not from the text on show.
 */
#include "ui/main/PulsanteRibbon.h"

#include <QIcon>

#include <algorithm>

PulsanteRibbon::PulsanteRibbon(const QString &nome, const QString &testo, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(nome);
    // Captions are plain text: an ampersand is shown, not taken as an access key.
    m_didascalia = QString(testo).replace(QLatin1Char('&'), QStringLiteral("&&"));
    setText(m_didascalia);
    setCheckable(true);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &PulsanteRibbon::suClic);
}

// The click has already toggled the button, so a released one arrives here as true. It is released
// before the command runs.
void PulsanteRibbon::suClic(bool premuto)
{
    setChecked(false);
    if (premuto)
        emit comando();
}

void PulsanteRibbon::StatoPulsante(bool abilitato, bool spuntato)
{
    QFont f = font();
    // A disabled button goes back to normal weight even if its condition is set.
    f.setBold(abilitato && spuntato);
    setFont(f);
    // The picture follows the condition even on a disabled button: one kept from the system before
    // would show a new system's conditions set.
    setIcon(QIcon(spuntato ? QStringLiteral(":/main/condizione-impostata.svg")
                           : QStringLiteral(":/main/condizione-libera.svg")));
    setEnabled(abilitato);
}

QFontMetrics PulsanteRibbon::metricheGrassetto() const
{
    QFont grassetto = font();
    grassetto.setBold(true);
    return QFontMetrics(grassetto);
}

int PulsanteRibbon::parolaPiuLarga() const
{
    const QFontMetrics metriche = metricheGrassetto();
    int larghezza = 0;
    for (const QString &parola : m_didascalia.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        larghezza = std::max(larghezza, metriche.size(Qt::TextShowMnemonic, parola).width());
    return larghezza;
}

// Tries each space as the break. If the halves measure 40 and 110 at the first space, 100 and 30
// at the second, the second wins with 100. A tie keeps the earlier space; a caption without spaces
// stays whole.
void PulsanteRibbon::setLarghezzaDidascalia(int pixel)
{
    const QFontMetrics metriche = metricheGrassetto();
    const auto larghezza = [&](const QString &riga) {
        return metriche.size(Qt::TextShowMnemonic, riga).width();
    };
    QString testo = m_didascalia;
    if (pixel > 0 && larghezza(m_didascalia) > pixel) {
        int migliore = -1;
        for (qsizetype i = m_didascalia.indexOf(QLatin1Char(' ')); i >= 0;
             i = m_didascalia.indexOf(QLatin1Char(' '), i + 1)) {
            const int lunga = std::max(larghezza(m_didascalia.left(i)), larghezza(m_didascalia.mid(i + 1)));
            if (migliore < 0 || lunga < migliore) {
                migliore = lunga;
                testo = m_didascalia.left(i) + QLatin1Char('\n') + m_didascalia.mid(i + 1);
            }
        }
    }
    // An unchanged caption is not set again, which spares a new layout.
    if (testo != text())
        setText(testo);
}
