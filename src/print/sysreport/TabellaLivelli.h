#pragma once

#include <QString>

#include <cstdint>
#include <functional>

class clsSistema;
class ContestoProspetto;

// The recovery levels of the AND conditions or of one LINK board: per level, the recovery
// settings charged to it and its bounds on the misses of a column, each asked of the system
// when its cell is written.
struct LivelliRecupero
{
    QString titolo;
    std::function<int32_t(int livello)> conteggio, minimo, massimo;
};

// One row per level that some recovery setting uses.
void StampaTabellaLivelli(ContestoProspetto &contesto, const LivelliRecupero &livelli);

LivelliRecupero LivelliRecuperoLink(const clsSistema &sistema, int link);

void SezioneRecuperiAnd(ContestoProspetto &contesto);
void SezioneSchemiRecuperi(ContestoProspetto &contesto);
