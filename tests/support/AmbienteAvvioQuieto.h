#pragma once

#include "core/avvio/AmbienteAvvio.h"

// A start-up's world for tests of the program's own steps: a screen large enough, the real clock,
// every folder at its default, no splash and no settings to load. A test overrides the steps it
// runs for real.
class AmbienteAvvioQuieto : public AmbienteAvvio
{
public:
    void operazione(const QString &) override {}
    void primoPiano(bool) override {}
    QSizeF schermoPixel() const override { return {1024, 768}; }
    QDateTime adesso() const override { return QDateTime::currentDateTime(); }
    std::optional<QString> leggiCartella(const QString &) const override { return std::nullopt; }
    void inizializzaGlobali() override {}
};
