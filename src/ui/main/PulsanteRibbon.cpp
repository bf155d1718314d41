#include "ui/main/PulsanteRibbon.h"

#include <QIcon>

PulsanteRibbon::PulsanteRibbon(const QString &nome, const QString &testo, QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(nome);
    // Captions are plain text: an ampersand is shown, not taken as an access key.
    setText(QString(testo).replace(QLatin1Char('&'), QStringLiteral("&&")));
    setCheckable(true);
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QToolButton::clicked, this, &PulsanteRibbon::suClic);
}

void PulsanteRibbon::suClic(bool premuto)
{
    setChecked(false);
    if (premuto)
        emit comando();
}

void PulsanteRibbon::StatoPulsante(bool abilitato, bool spuntato)
{
    QFont f = font();
    f.setBold(abilitato && spuntato);
    setFont(f);
    // The picture follows the condition even on a disabled button: one kept from the system before
    // would show a new system's conditions set.
    setIcon(QIcon(spuntato ? QStringLiteral(":/main/condizione-impostata.svg")
                           : QStringLiteral(":/main/condizione-libera.svg")));
    setEnabled(abilitato);
}
