#pragma once

#include "archive/EstrazioniAnalisi.h"
#include "archive/GeneratoreCombinazioni.h"

#include <cstdint>
#include <vector>

// The draws that hit the generator's current combination, one bit a draw: a draw hits when it
// holds at least `esatti` numbers of the combination. Counts of the numbers held are kept in
// four bit planes for the fixed numbers and for each beginning of the free places, so that a
// step of the generator recounts only the places that changed.
class ColpiCombinazioni
{
public:
    ColpiCombinazioni(const std::vector<EstrazioneAnalisi> &estrazioni,
                      const GeneratoreCombinazioni &generatore, int esatti);

    // Brings the counts up to date after the generator stepped.
    void aggiorna(const GeneratoreCombinazioni &generatore);

    int64_t frequenza() const;
    // Draws after the newest hit; all of them when there is none.
    int64_t ritardo() const;
    // The longest run of draws without a hit, the ones before the first and after the last included.
    int64_t ritardoMassimo() const;

private:
    static constexpr std::size_t piani = 4;

    uint64_t parola(std::size_t w) const { return m_ge[w] | (m_eq[w] & (*m_ultimo)[w]); }
    // Level livello = level da plus the draws holding numero.
    void somma(int livello, int da, int numero);
    void soglie();

    int64_t m_estrazioni;
    std::size_t m_parole;
    int m_esatti;
    int m_posti;
    bool m_primo = true;
    std::vector<std::vector<uint64_t>> m_numero;  // 1..20: the draws holding the number
    std::vector<std::vector<uint64_t>> m_livelli; // parole x piani: fixed + the first t free places
    std::vector<uint64_t> m_ge;                   // the last level holds at least esatti
    std::vector<uint64_t> m_eq;                   // the last level holds exactly esatti - 1
    std::vector<uint64_t> m_vuota;
    const std::vector<uint64_t> *m_ultimo;
    const std::vector<int> *m_liberi;
    std::vector<int> m_indici;
};
