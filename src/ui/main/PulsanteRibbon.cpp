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
    if (!abilitato) {
        setEnabled(false);
        f.setBold(false);
        setFont(f);
        return;
    }
    f.setBold(spuntato);
    setFont(f);
    setIcon(QIcon(spuntato ? QStringLiteral(":/main/condizione-impostata.svg")
                           : QStringLiteral(":/main/condizione-libera.svg")));
    setEnabled(true);
}
