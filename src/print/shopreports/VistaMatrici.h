#pragma once

#include <QString>
#include <cstdint>

// What the reduced-system report reads of the matrix selection that developed the system: the
// numbers of the selection and, at row r, the matrix.
class VistaMatrici
{
public:
    virtual ~VistaMatrici() = default;
    virtual QString MatriciDescrizioneTipo(int32_t r) const = 0;
    virtual int MatriciNumeri() const = 0;
    virtual int MatriciTipoGiocata(int32_t r) const = 0;
    virtual int MatriciGaranziaNumero(int32_t r) const = 0;
    virtual int MatriciGaranzia(int32_t r) const = 0;
    virtual int MatriciEstratti(int32_t r) const = 0;
    virtual int32_t MatriciColonne(int32_t r) const = 0;
    virtual int MatriciNumeriCondizionati(int32_t r) const = 0;
    virtual QString MatriciCondizione(int32_t r) const = 0;
};
