#pragma once

#include "conditions/logica/ImpostazionePunti.h"

#include <array>
#include <cstdint>

class clsSistema;

// The Distanze editor's working copy of the 20 exact-distance rows: the interval of
// distances and the setting on how many distances fall in it. Rows edited while moving
// between them stay here until they are written into the system.
class CopiaDistanzeEsatte
{
public:
    static constexpr int Righe = 20;

    struct Riga
    {
        int32_t da = 0;
        int32_t a = 0;
        ImpostazionePunti conteggi;

        bool operator==(const Riga &) const = default;
    };

    explicit CopiaDistanzeEsatte(const clsSistema &sistema);
    void scriviIn(clsSistema &sistema) const;

    // Rows 1 to 20.
    const Riga &riga(int riga) const { return m_righe[std::size_t(riga - 1)]; }
    void setDa(int riga, int32_t valore) { m_righe[std::size_t(riga - 1)].da = valore; }
    void setA(int riga, int32_t valore) { m_righe[std::size_t(riga - 1)].a = valore; }
    void setConteggi(int riga, const ImpostazionePunti &valore)
    {
        m_righe[std::size_t(riga - 1)].conteggi = valore;
    }
    void cancella() { m_righe.fill(Riga{}); }

private:
    std::array<Riga, Righe> m_righe{};
};
