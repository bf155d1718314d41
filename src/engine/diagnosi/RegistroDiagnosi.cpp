/*
 * Judges values against masks and ranges, charging misses to m_mancate on the way; maschera() and
 * intervallo() record a failure through errore(), while falliscono() only answers and leaves the
 * error to its caller.
 */
#include "engine/diagnosi/RegistroDiagnosi.h"

#include "core/mkzFunzioniGeneriche.h"

#include <vector>

void RegistroDiagnosi::errore(const QString &testo)
{
    ++m_blocco;
    m_righe.append(testo);
}

void RegistroDiagnosi::maschera(int v, const Terna &terna, const QString &prefisso, bool ancheVuota)
{
    if (!terna.attiva() && !ancheVuota)
        return;
    if (ProvaValore(v, terna, m_mancate))
        return;
    errore(prefisso + dec(v) + QStringLiteral(" anzichè ") +
           mkzBitInLista(int32_t(terna.punti | terna.recuperi)));
}

bool RegistroDiagnosi::falliscono(int v, std::span<const Intervallo> righe)
{
    const std::vector<std::optional<int>> valori(righe.size(), v);
    return falliscono(righe, valori);
}

bool RegistroDiagnosi::falliscono(std::span<const Intervallo> righe,
                                  std::span<const std::optional<int>> valori)
{
    // Tells rows that all refused from no row in use: the latter returns false, as nothing was
    // tested.
    bool provata = false;
    for (std::size_t r = 0; r < righe.size() && r < valori.size(); ++r) {
        if (!righe[r].usato() || !valori[r])
            continue;
        provata = true;
        // Stops at the first accepting row, so later alternatives cannot charge a second miss.
        if (ProvaIntervallo(*valori[r], righe[r], m_mancate))
            return false;
    }
    return provata;
}

void RegistroDiagnosi::intervallo(int v, const Intervallo &item, const QString &testo)
{
    if (!ProvaIntervallo(v, item, m_mancate))
        errore(testo);
}
