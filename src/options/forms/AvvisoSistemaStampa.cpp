#include "options/forms/AvvisoSistemaStampa.h"

AvvisoSistemaStampa::AvvisoSistemaStampa(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
    setVisible(false);
}

void AvvisoSistemaStampa::mostra(const QString &testo)
{
    setText(testo);
    setVisible(!testo.isEmpty());
}
