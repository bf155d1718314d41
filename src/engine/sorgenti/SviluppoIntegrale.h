#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/sorgenti/PronosticoSviluppo.h"

#include <algorithm>
#include <array>

// Every column of the forecast once, in the order the development has always used: the
// first holds the largest numbers in play, the smallest number of the column steps down first,
// the last holds the smallest numbers in play. Each column comes with the fixed numbers.
// controllo() runs each time the third number of the column takes its next value and stops
// the walk when it answers false. Returns false when stopped.
template <class Candidato, class Controllo>
bool sviluppoIntegrale(const PronosticoSviluppo &p, Candidato &&candidato, Controllo &&controllo)
{
    const int m = int(p.inGioco.size());
    const int k = p.liberi;
    if (k < 0 || k > m || p.giocata > 20)
        return true;
    std::array<uint8_t, 20> fissiCrescenti{};
    const int f = int(p.fissi.size());
    std::reverse_copy(p.fissi.begin(), p.fissi.end(), fissiCrescenti.begin());
    std::array<int, 20> indice{}; // indice[0] is the outermost loop
    for (int i = 0; i < k; ++i)
        indice[size_t(i)] = i;
    ColonnaInEsame colonna;
    std::array<uint8_t, 20> numeri{};
    for (;;) {
        // The free numbers ascend from the innermost index outwards; merge in the fixed ones.
        int a = k - 1, b = 0, n = 0;
        while (a >= 0 || b < f) {
            const int libero = a >= 0 ? p.inGioco[size_t(indice[size_t(a)])] : 99;
            const int fisso = b < f ? fissiCrescenti[size_t(b)] : 99;
            if (libero < fisso) {
                numeri[size_t(n++)] = uint8_t(libero);
                --a;
            } else {
                numeri[size_t(n++)] = uint8_t(fisso);
                ++b;
            }
        }
        colonna.daNumeriOrdinati(numeri.data(), n);
        candidato(colonna);
        int i = k - 1;
        while (i >= 0 && indice[size_t(i)] == m - k + i)
            --i;
        if (i < 0)
            return true;
        ++indice[size_t(i)];
        for (int j = i + 1; j < k; ++j)
            indice[size_t(j)] = indice[size_t(j) - 1] + 1;
        if (i <= k - 3 && !controllo())
            return false;
    }
}
