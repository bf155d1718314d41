#pragma once

#include "core/Avanzamento.h"

#include <QLocale>
#include <QString>

#include <array>

// A count as the panel shows it: whole, with the locale's digit grouping.
inline QString conteggio(double v)
{
    return QLocale().toString(v, 'f', 0);
}

// What a development shows while it runs and how it learns of a cancel. The engine window
// draws it; tests record it. Every display member does nothing by default.
class PannelloElaborazione : public Avanzamento
{
public:
    struct Risultati
    {
        QString condizionate, ridotte, rapporto, relativo, costo, quote, costoQuota;
    };
    // A reduced system better than the ones before it.
    struct Primato
    {
        QString ridotte, rapporto, relativo, tentativo;
    };
    using TabellaVincite = std::array<std::array<float, 11>, 11>;

    void progresso(int64_t, int64_t) override {}
    bool annullato() const override { return false; }

    virtual void mostraTitolo(const QString &) {}
    virtual void mostraIntegrali(const QString &) {}
    // The conditioned columns' bar: caption and value 0..100.
    virtual void mostraCondizionate(const QString &, int) {}
    // The reduced columns' bar: caption and value 0..100.
    virtual void mostraRidotte(const QString &, int) {}
    virtual void mostraRisultati(const Risultati &) {}
    virtual void mostraCondizionateTotali(const QString &) {}
    // The frame around the reduced columns' bar, the optimisation bar, a new record.
    virtual void mostraTitoloRidotte(const QString &) {}
    // The optimisation bar: a new caption (an empty one clears it) restarts it at 0; a beat
    // only moves it.
    virtual void mostraDidascaliaOttimizzazione(const QString &) {}
    virtual void mostraBattitoOttimizzazione(int) {}
    virtual void mostraPrimato(const Primato &) {}
    // The record search runs: the cancel button now keeps the best system found.
    virtual void ricercaPrimatoAvviata() {}
    virtual void segnaleAcustico() {}
    // The guaranteed wins of the reduced system, computed for that many exact numbers.
    virtual void mostraVinciteGarantite(const TabellaVincite &, int) {}
    virtual void mostraTempo(const QString &) {}
    virtual void mostraStato(const QString &) {}
    // The run finished well: the button closes, the counter is set so the next press closes.
    virtual void concluso() {}
    // The run ends without waiting for the user (count forecast, cancel, failure).
    virtual void nascondi() {}
};
