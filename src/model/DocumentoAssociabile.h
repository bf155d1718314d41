#pragma once

#include <cstdint>

// A document that carries a slip association (a system, a reduced or a crossword system): at
// most one of a zodiac sign, a mood and a lucky image, with the values of their pictures. The
// setters keep the rule: storing a value above 0 in one of the three clears the other two.
class DocumentoAssociabile
{
public:
    virtual ~DocumentoAssociabile() = default;

    virtual int32_t Zodiaco() const = 0;
    virtual void setZodiaco(int32_t v) = 0;
    virtual int32_t ZodiacoImmagineLeft() const = 0;
    virtual void setZodiacoImmagineLeft(int32_t v) = 0;
    virtual int32_t ZodiacoImmagineRight() const = 0;
    virtual void setZodiacoImmagineRight(int32_t v) = 0;
    virtual int32_t Umore() const = 0;
    virtual void setUmore(int32_t v) = 0;
    virtual int32_t UmoreImmagine() const = 0;
    virtual void setUmoreImmagine(int32_t v) = 0;
    virtual int32_t Mercante() const = 0;
    virtual void setMercante(int32_t v) = 0;
    virtual int32_t MercanteImmagine() const = 0;
    virtual void setMercanteImmagine(int32_t v) = 0;
};
