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

QString nomeNelloSpazio(const QString &nome, double spazio, const MisuraTesto &misura, int massimo)
{
    const qsizetype caratteri = nome.toUcs4().size();
    const int tutti = int(std::min<qsizetype>(caratteri, massimo));
    if (misura(nomeAccorciato(nome, tutti)) <= spazio)
        return nomeAccorciato(nome, tutti);
    // Kept characters (code points) and width grow together: the most that fit are searched,
    // below the count just found too wide (the ellipsis takes one of a shortened name's).
    int entra = 0, troppi = tutti < caratteri ? tutti - 1 : tutti;
    while (troppi - entra > 1) {
        const int prova = (entra + troppi) / 2;
        if (misura(nomeAccorciato(nome, prova + 1)) <= spazio)
            entra = prova;
        else
            troppi = prova;
    }
    const QString accorciato = nomeAccorciato(nome, entra + 1);
    return misura(accorciato) <= spazio ? accorciato : QString();
}

QString paroleAccorciate(const QString &testo, double spazio, const MisuraTesto &misura)
{
    static const QRegularExpression parola(QStringLiteral("\\S+"));
    QString mostrato;
    qsizetype da = 0;
    for (auto trovata = parola.globalMatch(testo); trovata.hasNext();) {
        const QRegularExpressionMatch m = trovata.next();
        mostrato += QStringView(testo).mid(da, m.capturedStart() - da);
        mostrato += nomeNelloSpazio(m.captured(), spazio, misura, LunghezzaNomeMostrato);
        da = m.capturedEnd();
    }
    return mostrato.append(QStringView(testo).mid(da));
}
