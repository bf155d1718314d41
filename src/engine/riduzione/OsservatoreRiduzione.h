#pragma once

#include <QString>

#include <cstdint>

// What a reduction shows in the engine window while it runs. Every member does nothing by
// default; the engine forwards them to its labels and bars, tests record them.
class OsservatoreRiduzione
{
public:
    struct Primato
    {
        int64_t colonne = 0;
        int64_t tentativo = 0;
        double rapporto = 0; // accepted / reduced columns, 0 while nothing is reduced
        double relativo = 0; // the same times the guaranteed wins
    };

    virtual ~OsservatoreRiduzione() = default;

    // The bar of the reduced columns: caption (already formatted, may be empty) and value.
    virtual void barraRidotte(const QString &didascalia, int valore) { (void)didascalia, (void)valore; }
    // Its caption alone.
    virtual void didascaliaRidotte(const QString &didascalia) { (void)didascalia; }
    // The caption of the frame around it ("Colonne ridotte", with the attempt).
    virtual void titoloRidotte(const QString &titolo) { (void)titolo; }
    // The optimisation bar: caption, then its beat (value 1..100) and a toggle that blinks.
    virtual void didascaliaOttimizzazione(const QString &didascalia) { (void)didascalia; }
    virtual void battitoOttimizzazione(int valore, bool lampeggio) { (void)valore, (void)lampeggio; }
    // The record search starts: the stop button reads "Stop", the status line the search.
    virtual void ricercaPrimatoAvviata() {}
    // The accepted columns the reduction works on.
    virtual void condizionate(int64_t quante) { (void)quante; }
    // A better system now stands in the column file.
    virtual void nuovoPrimato(const Primato &primato) { (void)primato; }
    // The elapsed time label is due for a refresh.
    virtual void aggiornaTempo() {}
    virtual void segnaleAcustico() {}
};
