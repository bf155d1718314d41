/*
 * Forwards each read of the VistaCruciverba interface to the method of the same name on one
 * clsCruciverba, adding no conversion, cache or check of its own.
 */
#pragma once

#include "print/shopreports/VistaCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

// A crossword document as its reports and coupons read it.
class AdattatoreCruciverba final : public VistaCruciverba
{
public:
    // Binds to the caller's document without copying it, so a temporary passed here would be gone
    // before the first read. Being explicit, it keeps a document from turning into a view
    // unnoticed.
    explicit AdattatoreCruciverba(const clsCruciverba &d) : m_d(d) {}
    int32_t Figura() const override { return m_d.Figura(); }
    QString NomeSistema() const override { return m_d.NomeSistema(); }
    int32_t NumeriOrizzontale() const override { return m_d.NumeriOrizzontale(); }
    int32_t NumeriVerticale() const override { return m_d.NumeriVerticale(); }
    // Row and column pass through in the same order and unchecked: their valid range is whatever
    // the document accepts.
    int32_t Numeri(int riga, int colonna) const override { return m_d.Numeri(riga, colonna); }
    int32_t NumeriInFigura() const override { return m_d.NumeriInFigura(); }
    int32_t MaxNumeriRigaColonna() const override { return m_d.MaxNumeriRigaColonna(); }
    int32_t Diagonali() const override { return m_d.Diagonali(); }
    int32_t Fissa() const override { return m_d.Fissa(); }
    // The same k goes unchanged to this and the next four reads, so a caller can use one index to
    // gather the values of one matrix.
    int32_t MatriceID(int k) const override { return m_d.MatriceID(k); }
    uint8_t MatriceTipoGiocata(int k) const override { return m_d.MatriceTipoGiocata(k); }
    uint8_t MatriceEstratti(int k) const override { return m_d.MatriceEstratti(k); }
    uint8_t MatriceGaranzia(int k) const override { return m_d.MatriceGaranzia(k); }
    uint8_t MatriceGaranziaNumero(int k) const override { return m_d.MatriceGaranziaNumero(k); }
    int32_t Numerone() const override { return m_d.Numerone(); }
    int32_t GiocataImporto() const override { return m_d.GiocataImporto(); }
    int32_t GiocataVolte() const override { return m_d.GiocataVolte(); }
    int32_t Zodiaco() const override { return m_d.Zodiaco(); }
    int32_t ZodiacoImmagineLeft() const override { return m_d.ZodiacoImmagineLeft(); }
    int32_t ZodiacoImmagineRight() const override { return m_d.ZodiacoImmagineRight(); }
    int32_t Umore() const override { return m_d.Umore(); }
    int32_t Mercante() const override { return m_d.Mercante(); }
    int32_t Associazione() const override { return m_d.Associazione(); }
    float CostoSistema() const override { return m_d.CostoSistema(); }
    int32_t Quote() const override { return m_d.Quote(); }
    float CostoQuota() const override { return m_d.CostoQuota(); }

private:
    // The document must outlive this object. Nothing is stored besides the reference, so a change
    // to the document shows at the next call, and being const it limits the adapter to the
    // document's const methods.
    const clsCruciverba &m_d;
};
