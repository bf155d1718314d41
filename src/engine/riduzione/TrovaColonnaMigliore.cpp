/*
 * Finds the column that scores best against the pending ones. candidati() samples positions
 * according to the mode, Punteggio scores each candidate and scegli() keeps the best; in the
 * optimisation it then improves the winner by exchanging single numbers. The score is the number
 * of pending columns sharing enough numbers, or a weighted sum by shared numbers when the
 * guarantee is orthogonal. The two public overloads differ only in whether a window is available
 * for lookups.
 */
#include "engine/riduzione/TrovaColonnaMigliore.h"

#include "engine/riduzione/Combinazioni.h"
#include "engine/riduzione/FinestraInAttesa.h"
#include "engine/riduzione/PuntiVettoriali.h"

#include <algorithm>
#include <array>

#include <vector>

ParametriScelta ParametriScelta::per(const Garanzia &garanzia, bool ottimizzazione, int modalita,
                                     Colonna mascheraPronostico, bool grandeRun)
{
    ParametriScelta p;
    p.mascheraPronostico = mascheraPronostico & mascheraNumeri;
    p.pesi = pesiScelta(garanzia);
    p.passate = garanzia.passate();
    p.ottimizzazione = ottimizzazione;
    p.modalita = modalita;
    p.garanzia = garanzia.punti;
    p.ortogonale = garanzia.ortogonale();
    p.grandeRun = grandeRun;
    return p;
}

namespace {

// A lookup costs a trip to a 2 MB table where a comparison costs a fraction of a
// nanosecond in a vector lane: neighbours are looked up only when far fewer than the window.
constexpr int64_t rapportoConvenienza = 16;

class Punteggio
{
public:
    Punteggio(const Colonna *inAttesa, int quante, const FinestraInAttesa *finestra, const ParametriScelta &p)
        : m_inAttesa(inAttesa), m_quante(quante), m_finestra(finestra), m_p(p)
    {}

    // Both routes give the same score, so choosing between them affects speed alone.
    int64_t di(Colonna x)
    {
        if (usaVicini(x))
            return perVicini(x);
        return perConfronto(x);
    }

private:
    int64_t perConfronto(Colonna x) const
    {
        const uint32_t g = uint32_t(m_p.garanzia);
        if (!m_p.ortogonale)
            return quanteAlmeno(x, m_inAttesa, m_quante, g);
        std::array<int64_t, 21> conti{};
        contaPerPunti(x, m_inAttesa, m_quante, g, conti.data());
        int64_t s = 0;
        for (std::size_t p = g; p < conti.size(); ++p)
            s += m_p.pesi[p] * conti[p];
        return s;
    }

    // Every pending column of n numbers sharing at least g with x is x with j of its numbers
    // exchanged for j numbers outside it, j <= n - g: count those exchanges in the window.
    bool usaVicini(Colonna x)
    {
        if (m_finestra == nullptr || !m_finestra->tuttiDiGiocata() || m_p.garanzia < 0)
            return false;
        const int n = m_finestra->giocata();
        if (quantiNumeri(x) != n)
            return false;
        // Only numbers used by some pending column are worth putting in; an exchange bringing in
        // another could match nothing.
        const int fuori = quantiNumeri(m_finestra->unione() & ~x);
        // Counts the lookups. With n = 10, guarantee 9 and 10 numbers outside, they are 1 + 100 =
        // 101, times 16 is 1616, so a window of 5000 uses lookups. Guarantee 8 adds 45 * 45 =
        // 2025, and 2126 * 16 = 34016 sends it to the comparison.
        int64_t costo = 0;
        for (int j = 0; j <= n - m_p.garanzia && j <= fuori; ++j)
            costo += binomiale(n, j) * binomiale(fuori, j);
        return costo * rapportoConvenienza <= m_quante;
    }

    int64_t perVicini(Colonna x)
    {
        const int n = m_finestra->giocata();
        const Colonna fuori = m_finestra->unione() & ~x;
        const int scambi = std::min(n - m_p.garanzia, quantiNumeri(fuori));
        // After j exchanges exactly n - j numbers are still shared, which is the index of the
        // weight.
        auto peso = [&](int j) -> int64_t { return m_p.ortogonale ? m_p.pesi[std::size_t(n - j)] : 1; };
        int64_t s = peso(0) * m_finestra->quanteUguali(x);
        // One exchange, by far the most frequent case, walks the bits in place.
        if (scambi >= 1) {
            int64_t trovati = 0;
            for (Colonna tolti = x; tolti != 0; tolti &= tolti - 1) {
                // Isolates the lowest set bit, so 0110 gives 0010, and removes that number from x;
                // the loop step then clears the same bit.
                const Colonna base = x & ~(tolti & (~tolti + 1));
                for (Colonna messi = fuori; messi != 0; messi &= messi - 1)
                    trovati += m_finestra->quanteUguali(base | (messi & (~messi + 1)));
            }
            s += peso(1) * trovati;
        }
        // Each set of j numbers removed is paired with each set of j added. The two lists are
        // members so their storage can serve the next candidates.
        for (int j = 2; j <= scambi; ++j) {
            unioniDiBit(x, j, m_tolti);
            unioniDiBit(fuori, j, m_messi);
            int64_t trovati = 0;
            for (Colonna tolti : m_tolti) {
                const Colonna base = x & ~tolti;
                for (Colonna messi : m_messi)
                    trovati += m_finestra->quanteUguali(base | messi);
            }
            s += peso(j) * trovati;
        }
        return s;
    }

    const Colonna *m_inAttesa;
    int m_quante;
    const FinestraInAttesa *m_finestra;
    const ParametriScelta &m_p;
    std::vector<Colonna> m_tolti;
    std::vector<Colonna> m_messi;
};

// Positions (0-based) of the candidates in the order the mode gives.
void candidati(const ParametriScelta &p, int quante, std::vector<int> &uscita)
{
    uscita.clear();
    if (quante < 1)
        return;
    const int ultima = quante - 1;
    // Positions count from 1 and stop at the last column: serie(25, 5000) on 60 columns yields
    // indices 0, 25 and 50.
    auto serie = [&](int passo, int fino) {
        for (int pos = 1; pos <= fino && pos <= quante; pos += passo)
            uscita.push_back(pos - 1);
    };
    if (p.ottimizzazione) {
        switch (p.modalita) {
        case 1:
            // In a large run mode 1 and the default trade places: the sampling comes here and the
            // last column goes to the default.
            if (p.grandeRun)
                serie(25, 5000);
            else
                uscita.push_back(ultima);
            break;
        case 3: uscita.push_back(0); break;
        case 4:
            // On a short list the last position can also appear in the series; scoring it twice
            // changes nothing, as only a strictly better score replaces the best.
            uscita.push_back(ultima);
            serie(1, 3);
            break;
        default:
            if (p.grandeRun)
                uscita.push_back(ultima);
            else
                serie(25, 5000);
            break;
        }
        return;
    }
    switch (p.modalita) {
    case 1:
        uscita.push_back(ultima);
        serie(1, 5);
        break;
    case 3: serie(9, 100); break;
    case 4:
        uscita.push_back(ultima);
        serie(8, 100);
        break;
    default: serie(25, 5000); break;
    }
}

Colonna scegli(const Colonna *inAttesa, int quante, const FinestraInAttesa *finestra,
               const ParametriScelta &p, Avanzamento &avanzamento)
{
    Punteggio punteggio(inAttesa, quante, finestra, p);
    // A candidate must score above 0 to be taken, otherwise the result is the empty column. Among
    // equals the first one tried wins.
    int64_t migliore = 0;
    Colonna risultato = 0;
    auto prova = [&](Colonna x) {
        // Lets events through before each score, but a cancel is not looked at here: the search
        // runs to its end and RiduzioneCopertura checks afterwards.
        avanzamento.pompa();
        const int64_t s = punteggio.di(x);
        if (s > migliore) {
            migliore = s;
            risultato = x;
        }
    };

    std::vector<int> posizioni;
    candidati(p, quante, posizioni);
    for (int pos : posizioni)
        prova(inAttesa[pos]);

    if (!p.ottimizzazione)
        return risultato;
    for (int passata = 0; passata < p.passate; ++passata) {
        // The base stays fixed for the whole pass while risultato may move on; the next pass
        // starts from the best found. With 10 numbers in the base and 10 free, a pass tries 100
        // exchanges.
        const Colonna base = risultato;
        // The exclusive or gives the numbers still free as long as the base lies within the
        // forecast mask.
        const Colonna liberi = p.mascheraPronostico ^ base;
        for (int x = 1; x <= 20; ++x) {
            if (!contieneNumero(base, x))
                continue;
            const Colonna senza = base & ~bitNumero(x);
            for (int y = 1; y <= 20; ++y)
                if (contieneNumero(liberi, y))
                    prova(senza | bitNumero(y));
        }
    }
    return risultato;
}

} // namespace

Colonna TrovaColonnaMigliore(const FinestraInAttesa &finestra, const ParametriScelta &parametri,
                             Avanzamento &avanzamento)
{
    return scegli(finestra.colonne(), finestra.quante(), &finestra, parametri, avanzamento);
}

Colonna TrovaColonnaMigliore(const Colonna *inAttesa, int quante, const ParametriScelta &parametri,
                             Avanzamento &avanzamento)
{
    // Without a window usaVicini() always refuses, so each candidate is scored by comparison.
    return scegli(inAttesa, quante, nullptr, parametri, avanzamento);
}
