#pragma once

#include "core/Avanzamento.h"
#include "engine/riduzione/Copertura.h"
#include "engine/riduzione/EsitoRiduzione.h"
#include "engine/riduzione/FinestraInAttesa.h"
#include "engine/riduzione/TrovaColonnaMigliore.h"

#include <functional>
#include <limits>
#include <vector>

// The windowed greedy covering. Accepted columns join a window of pending columns (a column
// already covered by the chosen ones leaves at once); whenever the window is full, and at the
// end until it is empty, the best column is chosen and the pending columns it covers leave.
//
// The engine's in-memory route calls accetta() for every column that passes the conditions,
// then concludi() when the source is exhausted; the chosen columns still held are then
// trattenute(), those written out earlier went to `scarico` 30,000 at a time. Progress is
// reported through `suScelta` after every chosen column.
class RiduzioneCopertura
{
public:
    struct Impostazioni
    {
        Garanzia garanzia;
        ParametriScelta scelta;
        int finestra = 5000;
        // Stop as soon as this many accepted columns are covered (a percentage guarantee).
        int64_t obiettivo = std::numeric_limits<int64_t>::max();
    };
    // Receives every 30,000 chosen columns; false when they could not be written.
    using Scarico = std::function<bool(const std::vector<Colonna> &)>;

    RiduzioneCopertura(const Impostazioni &impostazioni, Avanzamento &avanzamento, Scarico scarico = {},
                       std::function<void()> suScelta = {});

    EsitoRiduzione accetta(Colonna colonna);
    // The source is exhausted: choose until every pending column is covered (or the target).
    EsitoRiduzione concludi();

    const std::vector<Colonna> &trattenute() const { return m_copertura.scelte(); }
    int64_t scritte() const { return m_scritte; }
    int64_t ridotte() const { return m_scritte + m_copertura.quante(); }
    int64_t coperte() const { return m_coperte; }
    int inAttesa() const { return m_finestra.quante(); }

private:
    EsitoRiduzione riduciFinestra();
    void spazza(Colonna scelta);

    Impostazioni m_imp;
    int m_vincite;
    Avanzamento &m_avanzamento;
    Scarico m_scarico;
    std::function<void()> m_suScelta;
    FinestraInAttesa m_finestra;
    CoperturaScelte m_copertura;
    int64_t m_scritte = 0;
    int64_t m_coperte = 0;
    bool m_drenaggio = false;
};
