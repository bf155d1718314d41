#pragma once

#include "core/Avanzamento.h"
#include "core/Colonna.h"
#include "engine/riduzione/Garanzia.h"
#include "engine/riduzione/MisureRidotto.h"
#include "engine/riduzione/OsservatoreRiduzione.h"
#include "engine/riduzione/TrovaColonnaMigliore.h"

#include <QString>

#include <vector>

// Where the best reduced system goes: the engine replaces its column file with these columns
// and the trailer (count of single columns = columns x C(numbers per column, 10)).
class DestinazioneRidotto
{
public:
    virtual ~DestinazioneRidotto() = default;
    // False when the column file could not be written.
    virtual bool scriviRidotto(const std::vector<Colonna> &colonne) = 0;
};

// The settings of a reduction by attempts, as plain values read from the system.
struct ImpostazioniRicercaPrimato
{
    Garanzia garanzia;
    bool ottimizzazione = false;    // number swaps in the column choice
    int modalita = 1;               // candidate order when the record search is off
    Colonna mascheraPronostico = 0; // numbers in play or fixed
    int finestra = 5000;            // pending window for the reduction speed
    int percentualeGarantita = 100; // 1..99: only that share of the accepted columns is covered
    bool ricercaPrimato = false;    // repeat attempts until stopped
    bool superRidotto = false;      // optimise after each attempt
    int tentativoPrimato = 1;       // first attempt actually reduced
    double colonneIntegrali = 0;    // integral columns of the forecast
    QString cartellaMatrici;        // where the shipped matrix index lies
};

// What the attempts and the optimisation share: the accepted columns, the target, the record
// standing in the column file, and the engine's window.
struct ContestoPrimato
{
    ImpostazioniRicercaPrimato imp;
    std::vector<Colonna> &accettate;
    int64_t obiettivo = 0; // accepted columns to cover
    int finestra = 5000;
    bool grandeRun = false;
    DestinazioneRidotto &destinazione;
    Avanzamento &avanzamento;
    OsservatoreRiduzione &osservatore;
    MisureRidotto primato{0, 0, 999999999};
    int64_t ridotte = 0; // the run's reduced count

    ParametriScelta scelta(int modalita) const
    {
        return ParametriScelta::per(imp.garanzia, imp.ottimizzazione, modalita, imp.mascheraPronostico,
                                    grandeRun);
    }
    bool fermato()
    {
        avanzamento.pompa();
        return avanzamento.annullato();
    }
    // The system becomes the record: written to the column file and shown.
    bool registra(const std::vector<Colonna> &colonne, const MisureRidotto &misure, int64_t tentativo);
};
