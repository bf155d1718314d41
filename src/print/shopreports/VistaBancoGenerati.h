#pragma once

#include <QString>
#include <cstdint>

// The systems one generation made: their catalogue rows, their number sets as two words (1:
// numbers 1 to 10, 2: numbers 11 to 20) and the bank tool's column file.
class VistaBancoGenerati
{
public:
    virtual ~VistaBancoGenerati() = default;
    virtual int32_t MaxSistemi() const = 0;
    virtual int32_t RigaSistema(int32_t k) const = 0;
    virtual int Pronostico(int32_t k, int parola) const = 0;
    virtual int Fisse(int32_t k, int parola) const = 0;
    virtual int Condizionati(int32_t k, int parola) const = 0;
    virtual QString TempFile() const = 0;
};
