/*
 * Translates stored dialog filters into Qt's form and finds the one extension a Qt filter stands
 * for. filtroQt() takes several description and pattern pairs in one text, while
 * estensioneFiltro() looks at the last parenthesised group only, so it is meant for a single
 * entry.
 */
#include "core/FiltriDialogo.h"

#include <QRegularExpression>
#include <QStringList>

QString filtroQt(const QString &filtro)
{
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList filtri;
    // Parts go in pairs; the empty part after a closing "|" has no partner and is skipped:
    // "A|*.x|" gives three parts and one filter.
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        // Drops the patterns the description already ends with, "Tutti (*.a);(*.b)" becoming
        // "Tutti", since they are added again below with their variants.
        static const QRegularExpression kGruppiFinali(QStringLiteral("\\s*(\\([^)]*\\);?)+$"));
        QString descrizione = parti[i];
        descrizione.remove(kGruppiFinali);
        QStringList modelli;
        for (const QString &m : parti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // "*.*" is the same in each case and is listed once.
            for (const QString &variante : {m, m.toLower(), m.toUpper()}) {
                if (!modelli.contains(variante))
                    modelli << variante;
            }
        }
        filtri << descrizione + QStringLiteral(" (") + modelli.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtri.join(QStringLiteral(";;"));
}

QString estensioneFiltro(const QString &filtro)
{
    static const QRegularExpression kModelli(QStringLiteral("\\(([^)]*)\\)\\s*$"));
    // A filter of patterns alone, with no description, is all patterns.
    const QRegularExpressionMatch trovati = kModelli.match(filtro);
    const QString modelli = trovati.hasMatch() ? trovati.captured(1) : filtro;
    QString estensione;
    for (const QString &modello : modelli.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        static const QRegularExpression kSoloEstensione(QStringLiteral("^\\*\\.([^*?\\[\\]./]+)$"));
        const QString questa = kSoloEstensione.match(modello).captured(1);
        // A wildcard or second dot in the extension, as in "*.*" or "*.tar.gz", captures nothing
        // and ends the search; so does a different extension.
        if (questa.isEmpty() ||
            (!estensione.isEmpty() && questa.compare(estensione, Qt::CaseInsensitive) != 0))
            return {};
        if (estensione.isEmpty())
            estensione = questa;
    }
    return estensione;
}
