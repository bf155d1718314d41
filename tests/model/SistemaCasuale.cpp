/*
 * Sets a system's fields to pseudo-random values by way of the file format's own walk over them.
 * percorri receives a Riempimento and calls back the method for a field's kind; that method draws
 * a value and hands it to the setter. The getters come along but are not used to read anything.
 * One generator serves all the draws, so a value depends on the seed and on the draws before it.
 */
#include "SistemaCasuale.h"

#include "model/FormatoFileSistema.h"

#include <QString>

#include <random>
#include <type_traits>

namespace {

using formato_sistema::S;

class Riempimento
{
public:
    Riempimento(clsSistema &s, uint32_t seme) : m_s(s), m_caso(seme) {}

    void intestazione() {}
    bool conNumerone() const { return true; }

    // Indices go before the value in the setter call; a plain field has an empty pack.
    template <class G, class I, class... Indici>
    void lungo(G, I set, Indici... i)
    {
        // Masks and bounds of every size, small ones more often.
        const int32_t v = moneta() ? tra(0, 40) : int32_t(m_caso());
        (m_s.*set)(i..., v);
    }
    template <class G, class I, class... Indici>
    void lungoIn(int32_t minimo, int32_t massimo, G, I set, Indici... i)
    {
        (m_s.*set)(i..., tra(minimo, massimo));
    }
    template <class G, class I, class... Indici>
    void livello(G get, I set, Indici... i)
    {
        lungoIn(0, S::LivelloMassimo, get, set, i...);
    }
    template <class G, class I, class... Indici>
    void intero(G, I set, Indici... i)
    {
        (m_s.*set)(i..., tra(-32768, 32767));
    }
    template <class G, class I, class... Indici>
    void interoIn(int minimo, int massimo, G, I set, Indici... i)
    {
        (m_s.*set)(i..., tra(minimo, massimo));
    }
    template <class G, class I, class... Indici>
    void parola(G, I set, Indici... i)
    {
        (m_s.*set)(i..., tra(0, 0x3FF));
    }
    template <class G, class I, class... Indici>
    void booleano(G, I set, Indici... i)
    {
        (m_s.*set)(i..., moneta());
    }
    // Sixty-fourths are exact in binary: 10000 / 64 is 156.25, held by a float without rounding.
    template <class G, class I, class... Indici>
    void singolo(G, I set, Indici... i)
    {
        (m_s.*set)(i..., float(tra(0, 10000)) / 64.0f);
    }
    // The product is at most 1e12, below 2^53, so the double holds it exactly.
    template <class G, class I, class... Indici>
    void doppio(G, I set, Indici... i)
    {
        (m_s.*set)(i..., double(tra(0, 1000000)) * double(tra(0, 1000000)));
    }
    template <class G, class I>
    void stringa(G, I set)
    {
        // The disk filter would read a file: it stays off.
        if constexpr (std::is_same_v<I, void (S::*)(const QString &)>) {
            // Pointers to members of different types do not compare, hence the compile-time test
            // around this line.
            if (set == &S::setFiltroDaDisco)
                return;
        }
        QString testo;
        const int lunghezza = tra(0, 40);
        for (int k = 0; k < lunghezza; ++k) {
            // Leaves out the control codes 0x7F to 0x9F and stays within Latin-1.
            const int codice = moneta() ? tra(0x20, 0x7E) : tra(0xA0, 0xFF);
            testo += QChar(codice);
        }
        (m_s.*set)(testo);
    }

    void bloccoFlagAnd() {}
    bool presenteAnd(int) { return tra(0, 2) > 0; }
    std::vector<int> colonneFiltroAnd() { return posizioni(S::MassimoColonneFiltroAnd); }
    void bloccoFlagLink() {}
    bool presenteLink(int) { return moneta(); }
    std::vector<int> colonneFiltroLink(int) { return posizioni(S::MassimoColonneFiltroLink); }
    void picchetti() {}
    void dopoSviluppo() {}

private:
    int32_t tra(int32_t minimo, int32_t massimo)
    {
        // Both ends are included; minimo must not exceed massimo.
        return std::uniform_int_distribution<int32_t>(minimo, massimo)(m_caso);
    }
    bool moneta() { return tra(0, 1) == 1; }
    // A few board positions, some of them after gaps.
    std::vector<int> posizioni(int massimo)
    {
        // Positions rise strictly from 1 up: steps 2, 1, 3 give 2, 3, 6. A step past massimo is
        // dropped and ends the loop.
        std::vector<int> p;
        int c = 0;
        const int quante = tra(1, 12);
        for (int k = 0; k < quante && c < massimo; ++k) {
            c += tra(1, 3);
            if (c <= massimo)
                p.push_back(c);
        }
        return p;
    }

    clsSistema &m_s;
    std::mt19937 m_caso;
};

} // namespace

void riempiACaso(clsSistema &sistema, uint32_t seme)
{
    Riempimento riempimento(sistema, seme);
    formato_sistema::percorri(riempimento);
}
