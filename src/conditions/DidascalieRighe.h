#pragma once

#include <QStringList>

// The captions of numbered rows: the pattern with "%1" replaced by 1, 2, ... quante.
inline QStringList didascalieNumerate(const QString &modello, int quante)
{
    QStringList didascalie;
    for (int i = 1; i <= quante; ++i)
        didascalie << modello.arg(i);
    return didascalie;
}
