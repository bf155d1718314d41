/*
 * Builds the progress bar of the checking windows and updates its value and caption together.
 */
#include "checking/forms/BarraSpoglio.h"

#include <QProgressBar>

QProgressBar *creaBarraSpoglio(QWidget *parent)
{
    auto *barra = new QProgressBar(parent);
    barra->setObjectName(QStringLiteral("StatusSpoglio"));
    // Matches the 0 to 100 that valoreAvanzamento returns.
    barra->setRange(0, 100);
    barra->setTextVisible(true);
    barra->setStyleSheet(QStringLiteral("QProgressBar { text-align: center; color: black; } "
                                        "QProgressBar::chunk { background: #00C000; }"));
    // Replaces the default format, which would show a percentage before a run has set its caption.
    mostraAvanzamento(barra, 0, QString());
    return barra;
}

void mostraAvanzamento(QProgressBar *barra, int valore, const QString &didascalia)
{
    barra->setValue(valore);
    // The caption is shown as it is: no "%" placeholder may be read into it.
    barra->setFormat(QString(didascalia).replace(QLatin1Char('%'), QStringLiteral("%%")));
}
