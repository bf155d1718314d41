/*
 * Walks the table once from the highest points and wins down, producing a text row per positive
 * cell and summing each points line, then builds the bars from those sums.
 */
#include "engine/setup/RiepilogoVinciteGarantite.h"

#include "core/NomiNumeri.h"

#include <QLocale>

RiepilogoVinciteGarantite::RiepilogoVinciteGarantite(const TabellaVinciteGarantite &tabella)
{
    std::array<double, 11> totali{};
    for (int punti = 10; punti >= 0; --punti) {
        for (int vincite = 10; vincite >= 0; --vincite) {
            const float cella = tabella[size_t(punti)][size_t(vincite)];
            // Written as a negation so that a NaN cell is skipped along with zero and negative
            // ones.
            if (!(cella > 0))
                continue;
            const QString quante = vincite == 10 ? QStringLiteral("10+") : QString::number(vincite);
            m_righe.append(
                {quante + QLatin1Char(' ') + NumeroInLettere(punti), QLocale().toString(cella, 'f', 2)});
            totali[size_t(punti)] += cella;
        }
    }
    // A second pass, because bars ascend while rows descend; cells of 30 and 12.5 for the same
    // points give one bar of 42.5.
    for (int punti = 0; punti <= 10; ++punti)
        if (totali[size_t(punti)] > 0)
            m_barre.append({punti, NumeroInLettere(punti), totali[size_t(punti)]});
}
