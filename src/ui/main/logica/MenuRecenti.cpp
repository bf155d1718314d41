/*
 * Rebuilds the recent-files list in place without its empty or missing entries, then numbers the
 * captions from the compacted list.
 */
#include "ui/main/logica/MenuRecenti.h"

#include "core/NomeAccorciato.h"

QStringList compattaRecenti(std::array<QString, 10> &recenti,
                            const std::function<bool(const QString &)> &esiste, double spazio,
                            const MisuraTesto &misura)
{
    std::array<QString, 10> tenuti;
    size_t n = 0;
    for (const QString &voce : recenti) {
        if (!voce.isEmpty() && esiste(voce))
            tenuti[n++] = voce;
    }
    // Overwriting all ten slots also empties the tail, so caption i and recenti[i] name the same
    // file.
    recenti = tenuti;
    QStringList didascalie;
    for (size_t i = 0; i < n; ++i)
        didascalie << QStringLiteral("&%1 %2").arg(i).arg(
            nomeNelloSpazio(recenti[i], spazio, misura, LunghezzaNomeMostrato));
    return didascalie;
}
