#pragma once

#include "engine/riduzione/ContestoPrimato.h"
#include "engine/riduzione/EsitoRiduzione.h"

#include <vector>

// The reduction by attempts. The engine's temporary-file route collects every accepted column,
// then, when there is at least one, builds this and calls esegui(): each attempt covers the
// accepted columns with the greedy covering (the record search changes the candidate order
// every attempt and slightly shuffles the input every fourth), the best system found is
// written at once through `destinazione`, and with SuperRidotto each attempt is followed by
// the optimisation. Without the record search there is one attempt. esegui() returns
// Completata with the record in the column file (also when the user stops a record search
// that already has one) and Annullata when the run must end as a cancelled run.
class RicercaPrimato
{
public:
    RicercaPrimato(const ImpostazioniRicercaPrimato &impostazioni, std::vector<Colonna> &accettate,
                   DestinazioneRidotto &destinazione, Avanzamento &avanzamento,
                   OsservatoreRiduzione &osservatore);

    EsitoRiduzione esegui();

    // Columns of the system standing in the column file.
    int64_t ridotte() const { return m_c.ridotte; }
    const MisureRidotto &primato() const { return m_c.primato; }
    // The accepted columns, in the order the shuffles left them.
    const std::vector<Colonna> &accettate() const { return m_c.accettate; }

private:
    enum class FineTentativo { Completo, Fermato };
    FineTentativo tentativo(int modalita, std::vector<Colonna> &colonne);
    void mescola();
    EsitoRiduzione fermata();
    void mostraAvanzamento(int64_t ridotte, int64_t coperte);

    ContestoPrimato m_c;
    int m_mescolamenti = 0;
};
