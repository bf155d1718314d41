#include "core/FiltriDialogo.h"

#include <QRegularExpression>
#include <QStringList>

QString filtroQt(const QString &filtro)
{
    const QStringList parti = filtro.split(QLatin1Char('|'));
    QStringList filtri;
    for (qsizetype i = 0; i + 1 < parti.size(); i += 2) {
        static const QRegularExpression kGruppiFinali(QStringLiteral("\\s*(\\([^)]*\\);?)+$"));
        QString descrizione = parti[i];
        descrizione.remove(kGruppiFinali);
        QStringList modelli;
        for (const QString &m : parti[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            for (const QString &variante : {m, m.toLower(), m.toUpper()}) {
                if (!modelli.contains(variante))
                    modelli << variante;
            }
        }
        filtri << descrizione + QStringLiteral(" (") + modelli.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filtri.join(QStringLiteral(";;"));
}
