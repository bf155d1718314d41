#pragma once

#include "model/DocumentoAssociabile.h"

// An associable document that keeps its association as plain values (the shop tools'
// documents): a zodiac sign above 12 (or the sign it has) is ignored; the pictures of a sign take
// only styles 0..8; a sign, a mood or an image above 0 clears the other two. Mood and image
// pictures are stored as given.
class DocumentoConAssociazione : public DocumentoAssociabile
{
public:
    int32_t Zodiaco() const override { return m_zodiaco; }
    void setZodiaco(int32_t v) override;
    int32_t ZodiacoImmagineLeft() const override { return m_zodiacoImmagineLeft; }
    void setZodiacoImmagineLeft(int32_t v) override;
    int32_t ZodiacoImmagineRight() const override { return m_zodiacoImmagineRight; }
    void setZodiacoImmagineRight(int32_t v) override;
    int32_t Umore() const override { return m_umore; }
    void setUmore(int32_t v) override;
    int32_t UmoreImmagine() const override { return m_umoreImmagine; }
    void setUmoreImmagine(int32_t v) override { m_umoreImmagine = v; }
    int32_t Mercante() const override { return m_mercante; }
    void setMercante(int32_t v) override;
    int32_t MercanteImmagine() const override { return m_mercanteImmagine; }
    void setMercanteImmagine(int32_t v) override { m_mercanteImmagine = v; }

    // 1 zodiac, else 2 mood, else 3 lucky image, else 0.
    int32_t Associazione() const;

protected:
    // No association; the sign's pictures in styles 5 and 6, the others' picture 1.
    void AzzeraAssociazione();

private:
    int32_t m_zodiaco = 0;
    int32_t m_zodiacoImmagineLeft = 5;
    int32_t m_zodiacoImmagineRight = 6;
    int32_t m_umore = 0;
    int32_t m_umoreImmagine = 1;
    int32_t m_mercante = 0;
    int32_t m_mercanteImmagine = 1;
};
