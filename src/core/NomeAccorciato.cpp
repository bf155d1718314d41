#include "core/NomeAccorciato.h"

#include <QList>

#include <algorithm>

QString nomeAccorciato(const QString &nome, int massimo)
{
    const QList<uint> caratteri = nome.toUcs4();
    if (caratteri.size() <= massimo)
        return nome;
    const auto *dati = reinterpret_cast<const char32_t *>(caratteri.constData());
    const qsizetype tenuti = std::max(massimo - 1, 0);
    const qsizetype fine = tenuti / 2;
    const qsizetype inizio = tenuti - fine;
    return QString::fromUcs4(dati, inizio) + QChar(0x2026) +
           QString::fromUcs4(dati + caratteri.size() - fine, fine);
}
