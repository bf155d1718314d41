#pragma once

#include <cstdint>

// The bank catalogue: plays per system and the size of each play of a row.
class VistaBancoTipo1
{
public:
    virtual ~VistaBancoTipo1() = default;
    virtual int32_t TipoBanco() const = 0;
    // Numbers of play position posizione (1 to 5) of row riga; below 10 there is no play.
    virtual int TipoGiocata(int32_t riga, int32_t posizione) const = 0;
};
