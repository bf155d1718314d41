#include "archive/forms/BarraArchivio.h"

#include <QProgressBar>

#include <algorithm>
#include <limits>

QProgressBar *creaBarraArchivio(QWidget *parent)
{
    auto *barra = new QProgressBar(parent);
    barra->setObjectName(QStringLiteral("Status"));
    barra->setTextVisible(false);
    barra->setStyleSheet(QStringLiteral("QProgressBar::chunk { background-color: rgb(0, 192, 0); }"
                                        "QProgressBar { color: white; }"));
    return barra;
}

void mostraAvanzamentoArchivio(QProgressBar *barra, int64_t fatto, int64_t totale)
{
    constexpr int64_t massimo = std::numeric_limits<int>::max();
    barra->setMaximum(int(std::clamp<int64_t>(totale, 1, massimo)));
    barra->setValue(int(std::clamp<int64_t>(fatto, 0, massimo)));
}
