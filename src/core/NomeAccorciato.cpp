#include "core/NomeAccorciato.h"

#include <QList>
#include <QRegularExpression>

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

QString paroleAccorciate(const QString &testo, int massimo)
{
    static const QRegularExpression parola(QStringLiteral("\\S+"));
    QString mostrato;
    qsizetype da = 0;
    for (auto trovata = parola.globalMatch(testo); trovata.hasNext();) {
        const QRegularExpressionMatch m = trovata.next();
        mostrato += QStringView(testo).mid(da, m.capturedStart() - da);
        mostrato += nomeAccorciato(m.captured(), massimo);
        da = m.capturedEnd();
    }
    return mostrato.append(QStringView(testo).mid(da));
}
