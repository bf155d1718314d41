#include "shop/matrices/forms/CasellaNumero.h"

#include <QTimer>

#include <algorithm>

namespace {
// What a text box asks across for its text: this many of the letter x.
constexpr int CaratteriQt = 17;
} // namespace

CasellaNumero::CasellaNumero(const QString &nome, int massimo, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(nome);
    setMaxLength(massimo);
}

QSize CasellaNumero::sizeHint() const
{
    return {larghezzaPerCifre(*this, maxLength()), QLineEdit::sizeHint().height()};
}

QSize CasellaNumero::minimumSizeHint() const
{
    return sizeHint();
}

void CasellaNumero::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

int larghezzaPerCifre(const QLineEdit &casella, int cifre)
{
    // The frame and margins are what the box asks beyond its seventeen letters.
    const QFontMetrics metriche = casella.fontMetrics();
    const int cornice =
        casella.QLineEdit::sizeHint().width() - CaratteriQt * metriche.horizontalAdvance(u'x');
    const int testo = metriche.horizontalAdvance(QString(std::max(cifre, 1) + 1, u'9'));
    return cornice + testo;
}
