/*
 * Translates the vortex editor's field and position kinds between stored values and the state of
 * its lists and check boxes, falling back to the whole field or to both kinds.
 */
#include "conditions/logica/RegoleVortice.h"

namespace {
constexpr int32_t segnoPari = 1;
constexpr int32_t segnoDispari = 2;
} // namespace

QString voceDalla(int posizione)
{
    return QStringLiteral("Dalla casella N. %1").arg(posizione, 2);
}

QString voceAlla(int posizione)
{
    return QStringLiteral("Alla casella N. %1").arg(posizione, 2);
}

std::pair<int, int> indiciCampo(int32_t campoMin, int32_t campoMax, int giocata)
{
    // With giocata 10, a stored field 3 to 7 gives indices 2 and 6. If either end cannot be shown,
    // both are replaced and the result is 0 and 9.
    const bool dallaVisibile = campoMin >= 1 && campoMin <= giocata - 1;
    const bool allaVisibile = campoMax >= 1 && campoMax <= giocata;
    if (!dallaVisibile || !allaVisibile)
        return {0, giocata - 1};
    return {int(campoMin) - 1, int(campoMax) - 1};
}

std::pair<int32_t, int32_t> campoDaIndici(int indiceDalla, int indiceAlla, int giocata)
{
    // A missing selection (-1) in either list also fails this test and stores the whole field.
    if (indiceDalla >= 0 && indiceDalla < indiceAlla)
        return {indiceDalla + 1, indiceAlla + 1};
    return {1, giocata};
}

int32_t segniDaCaselle(bool pari, bool dispari)
{
    const int32_t segni = (pari ? segnoPari : 0) | (dispari ? segnoDispari : 0);
    return segni == 0 ? segnoPari | segnoDispari : segni;
}

std::pair<bool, bool> caselleDaSegni(int32_t segni)
{
    return {(segni & segnoPari) != 0, (segni & segnoDispari) != 0};
}
