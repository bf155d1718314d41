#pragma once

#include "shop/automatic/PoolPicchetto.h"
#include "shop/crossword/FormaCruciverba.h"

#include <QString>

#include <array>
#include <cstdint>

class Casuale;

// The random completion of a layout's empty cells from the weighted forecast: no number twice in
// a row, a grid's column or (with diagonal systems) a diagonal; the numbers already there stay.
// An empty layout first gets every usable number once at a random cell.
class CompletamentoCruciverba
{
public:
    // What one press did: the cells are complete, or the message the user reads under
    // TitoloControlli and the cells are as they were.
    struct Esito
    {
        bool completato = false;
        QString messaggio;
    };

    // pronostico[n] and pesi[n] for numbers 1..20 (entry 0 unused); the generator is the
    // caller's, seeded once per press.
    CompletamentoCruciverba(const std::array<int16_t, 21> &pronostico, const std::array<int, 21> &pesi,
                            Casuale &casuale);

    // A weighted pick; uniform over 1..20 when no number is usable.
    int EstraiNumeroPesato();
    // The usable numbers: in the forecast and weighing above 0.
    int PronosticoQTA() const { return m_pool.utilizzabili(); }

    // Up to 50 attempts of Riempi; celle holds the layout's cells (anything but 1..20 is empty)
    // and receives the completed ones.
    Esito Completa(const FormaCruciverba &forma, TabellaCelle &celle);
    // One attempt: 0 when finished (completed, or a check failed and messaggio says which), 1
    // when a grid cell found no fitting number in 500 picks. celle changes only when completed.
    int Riempi(const FormaCruciverba &forma, TabellaCelle &celle, QString &messaggio);

    static constexpr int Tentativi = 50;
    static constexpr int ProvePerCella = 500;

private:
    int riempiGriglia(const FormaCruciverba &forma, TabellaCelle &celle);
    void riempiFigura(const FormaCruciverba &forma, TabellaCelle &celle);
    bool usabile(int n) const;

    std::array<int16_t, 21> m_pronostico;
    std::array<int, 21> m_pesi;
    PoolPicchetto m_pool;
    Casuale &m_casuale;
};
