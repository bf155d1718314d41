#pragma once

#include <functional>
#include <vector>

class ContestoProspetto;

// Whether a section prints the AND heading before its tables: never, once before the first
// one, or each of its tables on its own account (the section then runs the step itself).
enum class PassoIntestazione { Nessuno, PrimaDellaSezione, PerTabella };

// One section of the system report after its introduction.
struct SezioneProspetto
{
    std::function<bool(const ContestoProspetto &)> guardia;
    PassoIntestazione intestazione;
    std::function<void(ContestoProspetto &)> stampa;
};

// The sections in the order they print; each prints only when its guard holds.
const std::vector<SezioneProspetto> &SezioniProspetto();
