#pragma once

#include "core/Avanzamento.h"

#include <QString>

// What a development shows while it runs and how it learns of a cancel. The engine window
// draws it; tests record it. Every display member does nothing by default.
class PannelloElaborazione : public Avanzamento
{
public:
    struct Risultati
    {
        QString condizionate, ridotte, rapporto, relativo, costo, quote, costoQuota;
    };

    void progresso(int64_t, int64_t) override {}
    bool annullato() const override { return false; }

    virtual void mostraTitolo(const QString &) {}
    virtual void mostraIntegrali(const QString &) {}
    // The conditioned columns' bar: caption and value 0..100.
    virtual void mostraCondizionate(const QString &, int) {}
    // The reduced columns' bar: caption and value 0..100.
    virtual void mostraRidotte(const QString &, int) {}
    virtual void mostraRisultati(const Risultati &) {}
    virtual void mostraTempo(const QString &) {}
    virtual void mostraStato(const QString &) {}
    // The run finished well: the button closes, the counter is set so the next press closes.
    virtual void concluso() {}
    // The run ends without waiting for the user (count forecast, cancel, failure).
    virtual void nascondi() {}
};
