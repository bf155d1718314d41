#pragma once

#include <cstdint>
#include <functional>

class clsSistema;
class ContestoProspetto;

// A board of filter columns as the report reads it: the AND board or one LINK board, each
// value asked of the system when its cell is written.
struct QuadroFiltroStampato
{
    std::function<int32_t()> numeroColonne;
    std::function<int(int colonna, int parola)> parola;
    std::function<int32_t(int colonna)> punti, recuperi, livello, puntiCons, recuperiCons, livelloCons;
};

QuadroFiltroStampato QuadroFiltroAnd(const clsSistema &sistema);
QuadroFiltroStampato QuadroFiltroLink(const clsSistema &sistema, int link);

// One row per filter column: its number, its numbers, and its two score cells. The table runs
// over as many pages as it needs.
void StampaTabellaColonneFiltro(ContestoProspetto &contesto, const QuadroFiltroStampato &quadro);

void SezioneColonneFiltro(ContestoProspetto &contesto);
void SezioneSuperlink(ContestoProspetto &contesto);
