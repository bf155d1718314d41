/*
 * Holds an editable copy of the sum ranges of every picchetto, with the data needed to show them.
 * The constructor reads it all from the system and sorts a second set of weights for intervallo.
 * The setters and cancel methods then change just the rows and the current picchetto, and scriviIn
 * stores the rows, leaving weights and descriptions alone.
 */
#include "conditions/logica/CopiaSommaPercentuali.h"

#include "model/clsSistema.h"

#include <utility>

namespace {

void scriviRiga(clsSistema &s, int p, int r, const RigaIntervallo &v)
{
    s.setCondAndSommaPercentualiLivello(p, r, v.livello);
    s.setCondAndSommaPercentualiPuntiMin(p, r, v.puntiMin);
    s.setCondAndSommaPercentualiPuntiMax(p, r, v.puntiMax);
    s.setCondAndSommaPercentualiRecuperiMin(p, r, v.recuperiMin);
    s.setCondAndSommaPercentualiRecuperiMax(p, r, v.recuperiMax);
}

} // namespace

CopiaSommaPercentuali::CopiaSommaPercentuali(const clsSistema &s)
    : m_giocata(s.Giocata()), m_pronostico(statiPronostico(s))
{
    for (int p = 1; p <= Picchetti; ++p) {
        const std::size_t i = indice(p);
        m_descrizioni[i] = s.DatiPicchettoDescrizione(p);
        // The weights are kept twice: m_pesi stays in number order for peso, while the other array
        // is sorted below.
        for (int n = 1; n <= 20; ++n) {
            m_pesi[i][std::size_t(n - 1)] = s.DatiPicchettoValore(p, n);
            m_pesiOrdinati[i][std::size_t(n - 1)] = s.DatiPicchettoValore(p, n);
            m_numeriOrdinati[i][std::size_t(n - 1)] = n;
        }
        for (int r = 0; r < Righe; ++r) {
            m_righe[i][std::size_t(r)] = {
                s.CondAndSommaPercentualiPuntiMin(p, r), s.CondAndSommaPercentualiPuntiMax(p, r),
                s.CondAndSommaPercentualiRecuperiMin(p, r), s.CondAndSommaPercentualiRecuperiMax(p, r),
                s.CondAndSommaPercentualiLivello(p, r)};
        }
        // Numbers move with their weights; the order among equal weights changes no sum.
        auto &pesi = m_pesiOrdinati[i];
        auto &numeri = m_numeriOrdinati[i];
        // An exchange sort into rising weights: pass j leaves the smallest remaining weight at j.
        // Weights 30, 10, 20 of numbers 1, 2, 3 end as 10, 20, 30 with numbers 2, 3, 1.
        for (std::size_t j = 0; j + 1 < 20; ++j) {
            for (std::size_t k = j + 1; k < 20; ++k) {
                if (pesi[k] < pesi[j]) {
                    std::swap(pesi[k], pesi[j]);
                    std::swap(numeri[k], numeri[j]);
                }
            }
        }
    }
}

void CopiaSommaPercentuali::scriviIn(clsSistema &s) const
{
    for (int p = 1; p <= Picchetti; ++p) {
        for (int r = 0; r < Righe; ++r)
            scriviRiga(s, p, r, riga(p, r));
    }
}

void CopiaSommaPercentuali::setPicchetto(int picchetto)
{
    // A value out of range is ignored and the current picchetto stays.
    if (picchetto >= 1 && picchetto <= Picchetti)
        m_picchetto = picchetto;
}

QString CopiaSommaPercentuali::descrizione(int picchetto) const
{
    return m_descrizioni[indice(picchetto)];
}

int CopiaSommaPercentuali::peso(int picchetto, int numero) const
{
    return m_pesi[indice(picchetto)][std::size_t(numero - 1)];
}

const RigaIntervallo &CopiaSommaPercentuali::riga(int picchetto, int riga) const
{
    return m_righe[indice(picchetto)][std::size_t(riga)];
}

void CopiaSommaPercentuali::setRiga(int picchetto, int riga, const RigaIntervallo &valore)
{
    m_righe[indice(picchetto)][std::size_t(riga)] = valore;
}

void CopiaSommaPercentuali::cancellaQuadro(int picchetto)
{
    m_righe[indice(picchetto)].fill(RigaIntervallo{});
}

void CopiaSommaPercentuali::cancellaTutti()
{
    for (auto &righe : m_righe)
        righe.fill(RigaIntervallo{});
    // The selection changes as well as the rows, so a view of the copy has to be redrawn for
    // picchetto 1.
    m_picchetto = 1;
}

// The result rests on the weights, forecast and Giocata taken at construction, so editing rows
// does not alter it.
IntervalloSomma CopiaSommaPercentuali::intervallo(int picchetto) const
{
    return intervalloPesato(m_pesiOrdinati[indice(picchetto)], m_numeriOrdinati[indice(picchetto)],
                            m_pronostico, m_giocata);
}
