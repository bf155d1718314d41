/*
 * Abstract read-only getters for catalogue rows: each takes a row number r and changes nothing, so
 * a caller puts together one row's matrix and condition by passing the same r to each.
 */
#pragma once

#include <QString>
#include <cstdint>

// The automatic catalogue: the matrix of each row.
class VistaBancoTipo2
{
public:
    virtual ~VistaBancoTipo2() = default;
    virtual QString MatriciDescrizioneTipo(int32_t r) const = 0;
    virtual int Numeri(int32_t r) const = 0;
    virtual int TipoGiocata(int32_t r) const = 0;
    virtual int GaranziaNumero(int32_t r) const = 0;
    virtual int Garanzia(int32_t r) const = 0;
    virtual int Estratti(int32_t r) const = 0;
    virtual int32_t Colonne(int32_t r) const = 0;
    virtual int NumeriCondizionati(int32_t r) const = 0;
    virtual QString Condizione(int32_t r) const = 0;
};
