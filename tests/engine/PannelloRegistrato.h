/*
 * Stands in for the panel of a run in tests: each setter overwrites its field, so only the last
 * text and results remain, and pompa advances the count that annullato reads.
 */
#pragma once

#include "engine/PannelloElaborazione.h"

#include <QStringList>

// Records what a run shows, and answers a cancel from the chosen pump on.
class PannelloRegistrato : public PannelloElaborazione
{
public:
    int annullaAllaPompa = 0; // 0: never
    int pompe = 0;
    bool nascosto = false;
    bool finito = false;
    QString titolo, integrali, tempo;
    Risultati risultati;

    void pompa() override { ++pompe; }
    // With annullaAllaPompa at 3, two pumps leave this false; the third makes it true.
    bool annullato() const override { return annullaAllaPompa > 0 && pompe >= annullaAllaPompa; }
    void mostraTitolo(const QString &t) override { titolo = t; }
    void mostraIntegrali(const QString &t) override { integrali = t; }
    void mostraRisultati(const Risultati &r) override { risultati = r; }
    void mostraTempo(const QString &t) override { tempo = t; }
    void concluso() override { finito = true; }
    void nascondi() override { nascosto = true; }
};
