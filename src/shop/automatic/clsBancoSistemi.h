#pragma once

#include <cstdint>
#include <vector>

// What the user set for each row of a shop tool's catalogue: how many systems to generate, in
// how many shares each is sold, the price of a share and the cost of a system; and the matrix
// a system file named for the row. Rows are numbered 1..MaxSistemi; a row outside reads 0
// and is not written.
class clsBancoSistemi
{
public:
    // Every row back to 0, the row count kept.
    void AzzeraSistema() { Init(m_maxSistemi); }
    // Clears the row's quantity, shares and share price; its matrix and system cost stay.
    void CancellaRiga(int32_t r);
    // Sizes the rows 1..MaxSistemi, all 0. A negative count, or one memory cannot hold, is
    // told to the user ("ERRORE!") and leaves no rows; the count given is kept all the same.
    bool Init(int32_t MaxSistemi);

    int32_t ID(int32_t r) const { return dentro(r) ? m_righe[std::size_t(r)].id : 0; }
    void setID(int32_t r, int32_t v) { scrivi(r, &Riga::id, v); }
    uint8_t Tipo(int32_t r) const { return dentro(r) ? m_righe[std::size_t(r)].tipo : 0; }
    void setTipo(int32_t r, uint8_t v) { scrivi(r, &Riga::tipo, v); }
    int32_t QTA(int32_t r) const { return dentro(r) ? m_righe[std::size_t(r)].qta : 0; }
    void setQTA(int32_t r, int32_t v) { scrivi(r, &Riga::qta, v); }
    int32_t Quote(int32_t r) const { return dentro(r) ? m_righe[std::size_t(r)].quote : 0; }
    void setQuote(int32_t r, int32_t v) { scrivi(r, &Riga::quote, v); }
    float CostoQuota(int32_t r) const { return dentro(r) ? m_righe[std::size_t(r)].costoQuota : 0; }
    void setCostoQuota(int32_t r, float v) { scrivi(r, &Riga::costoQuota, v); }
    float CostoSistema(int32_t r) const { return dentro(r) ? m_righe[std::size_t(r)].costoSistema : 0; }
    void setCostoSistema(int32_t r, float v) { scrivi(r, &Riga::costoSistema, v); }

    // Some row has systems to generate.
    bool AlmenoUno() const;
    int32_t MaxSistemi() const { return m_maxSistemi; }

private:
    struct Riga
    {
        int32_t id = 0;
        uint8_t tipo = 0;
        int32_t qta = 0;
        int32_t quote = 0;
        float costoQuota = 0;
        float costoSistema = 0;
    };

    bool dentro(int32_t r) const { return r >= 1 && std::size_t(r) < m_righe.size(); }
    template <class T>
    void scrivi(int32_t r, T Riga::*campo, T v)
    {
        if (dentro(r))
            m_righe[std::size_t(r)].*campo = v;
    }

    int32_t m_maxSistemi = 0;
    std::vector<Riga> m_righe; // entry 0 unused
};
