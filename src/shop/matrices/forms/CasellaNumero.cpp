#include "shop/matrices/forms/CasellaNumero.h"

#include <QTimer>

CasellaNumero::CasellaNumero(const QString &nome, int massimo, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(nome);
    setMaxLength(massimo);
}

void CasellaNumero::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // After the click that gave the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
