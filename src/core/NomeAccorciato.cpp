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

namespace {

bool separatore(QChar c)
{
    return c == u'/' || c == u'\\';
}

// A run of characters with no blank as a box shows it. A path between '<' and '>' that a message gives a
// line of its own is one the user is to read whole, and a box wraps it at its separators: only a piece of
// it between two of them too long for a line is shortened.
QString parolaAccorciata(const QString &parola, bool rigaPropria, double spazio, const MisuraTesto &misura)
{
    const qsizetype apre = parola.indexOf(u'<');
    const qsizetype chiude = parola.lastIndexOf(u'>');
    const bool percorso = rigaPropria && apre >= 0 && chiude > apre &&
                          std::any_of(parola.begin() + apre, parola.begin() + chiude, separatore);
    if (!percorso)
        return nomeNelloSpazio(parola, spazio, misura, LunghezzaNomeMostrato);
    QString mostrata;
    qsizetype da = 0;
    for (qsizetype i = 0; i <= parola.size(); ++i)
        if (i == parola.size() || separatore(parola.at(i))) {
            mostrata += nomeNelloSpazio(parola.mid(da, i + 1 - da), spazio, misura, LunghezzaNomeMostrato);
            da = i + 1;
        }
    return mostrata;
}

} // namespace

QString paroleAccorciate(const QString &testo, double spazio, const MisuraTesto &misura)
{
    static const QRegularExpression parola(QStringLiteral("\\S+"));
    QString mostrato;
    qsizetype da = 0;
    for (auto trovata = parola.globalMatch(testo); trovata.hasNext();) {
        const QRegularExpressionMatch m = trovata.next();
        mostrato += QStringView(testo).mid(da, m.capturedStart() - da);
        const bool inizioRiga = m.capturedStart() == 0 || testo.at(m.capturedStart() - 1) == u'\n';
        const bool fineRiga = m.capturedEnd() == testo.size() || testo.at(m.capturedEnd()) == u'\r' ||
                              testo.at(m.capturedEnd()) == u'\n';
        mostrato += parolaAccorciata(m.captured(), inizioRiga && fineRiga, spazio, misura);
        da = m.capturedEnd();
    }
    return mostrato.append(QStringView(testo).mid(da));
}
