#pragma once

#include <QString>
#include <cstdint>

// What the crossword and figure reports and coupons read of a crossword document, read-only.
// Directions k: 1 rows, 2 columns, 3 diagonals. For a figure, Numeri(cell, 1) is the cell's
// number, cells counted row by row.
class VistaCruciverba
{
public:
    virtual ~VistaCruciverba() = default;

    virtual int32_t Figura() const = 0;
    virtual QString NomeSistema() const = 0;
    virtual int32_t NumeriOrizzontale() const = 0;
    virtual int32_t NumeriVerticale() const = 0;
    virtual int32_t Numeri(int riga, int colonna) const = 0;
    virtual int32_t NumeriInFigura() const = 0;
    virtual int32_t MaxNumeriRigaColonna() const = 0;
    virtual int32_t Diagonali() const = 0;
    virtual int32_t Fissa() const = 0;
    virtual int32_t MatriceID(int k) const = 0;
    virtual uint8_t MatriceTipoGiocata(int k) const = 0;
    virtual uint8_t MatriceEstratti(int k) const = 0;
    virtual uint8_t MatriceGaranzia(int k) const = 0;
    virtual uint8_t MatriceGaranziaNumero(int k) const = 0;
    virtual int32_t Numerone() const = 0;
    virtual int32_t GiocataImporto() const = 0;
    virtual int32_t GiocataVolte() const = 0;
    virtual int32_t Zodiaco() const = 0;
    virtual int32_t ZodiacoImmagineLeft() const = 0;
    virtual int32_t ZodiacoImmagineRight() const = 0;
    virtual int32_t Umore() const = 0;
    virtual int32_t Mercante() const = 0;
    virtual int32_t Associazione() const = 0;
    virtual float CostoSistema() const = 0;
    virtual int32_t Quote() const = 0;
    virtual float CostoQuota() const = 0;
};
