#pragma once

#include "core/Colonna.h"
#include "engine/condizioni/ColonnaFiltro.h"

#include <cstdint>
#include <vector>

// The filter columns of one board laid out side by side, so that a candidate is scored
// against all of them in one pass: how many accept its points, how many accept them only as a
// miss, how many refuse them, and the sum of the points.
class BloccoFiltri
{
public:
    struct Conteggi
    {
        uint32_t soddisfatte = 0;
        uint32_t mancate = 0;
        uint32_t respinte = 0;
        uint32_t somma = 0;
    };

    // The candidates a run expects to test: `giocata` numbers among `unione`, about `quante`.
    struct Candidati
    {
        int giocata = 0;
        Colonna unione = mascheraNumeri;
        double quante = 0;
    };
    enum class Metodo { Automatico, Segni, Punteggi };

    void prepara(const std::vector<ColonnaFiltro> &colonne, bool recuperiInUso);
    // Once per run, after prepara(): when it costs less than scoring every expected candidate
    // (or when asked to), every candidate is marked with how many filter columns refuse its
    // points and how many take them only as a miss, going from each filter column to the
    // candidates at each such score. The sum of the points comes from how many filter
    // columns hold each number. valuta() then reads the marks; the counts are the same.
    void segna(const Candidati &candidati, Metodo metodo = Metodo::Automatico);
    Conteggi valuta(Colonna candidato) const;
    int quante() const { return int(m_parole.size()); }
    bool segnato() const { return m_segnato; }

private:
    Conteggi perPunteggi(Colonna candidato) const;
    // Calls f(dentro, p, fuori, mancata) for each filter column and each score p it does not
    // accept among candidates of g numbers of unione: dentro and fuori are the numbers of unione
    // in and out of the filter column, mancata tells a score taken as a miss from a refused one.
    template <class F>
    void perPunteggiNonAccettati(Colonna unione, int g, F f) const;
    int64_t segniPrevisti(const Candidati &candidati, bool &respinte, bool &mancate) const;

    std::vector<uint32_t> m_parole;
    std::vector<uint32_t> m_punti;
    std::vector<uint32_t> m_recuperi;
    bool m_segnato = false;
    int m_giocata = 0;
    Colonna m_unione = 0;
    std::vector<uint16_t> m_respinte;  // by candidate rank; empty when no column refuses any
    std::vector<uint16_t> m_mancate;   // the same for misses
    std::vector<uint32_t> m_pesoBasso; // points summed over the board, numbers 1..10 of a set
    std::vector<uint32_t> m_pesoAlto;  // the same for numbers 11..20
};
