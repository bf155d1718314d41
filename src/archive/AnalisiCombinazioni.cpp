/*
 * Computes delay, longest delay and frequency over the archive's draws, either for each
 * combination of a play or for the play as a whole. The first way loads the filtered draws once,
 * walks the generator and lets Selezione keep the rows worth showing; the second reads the archive
 * record by record and counts with bit masks. Both report progress, can be cancelled midway and
 * fill the caller's result only on completion.
 */
#include "archive/AnalisiCombinazioni.h"

#include "archive/ColpiCombinazioni.h"
#include "archive/GeneratoreCombinazioni.h"
#include "archive/LettoreArchivio.h"
#include "core/Avanzamento.h"

#include <algorithm>

namespace {

struct Riga
{
    int64_t ritardo = 0;
    int64_t massimo = 0;
    int64_t frequenza = 0;
    std::vector<uint8_t> numeri;
};

// Whether a is strictly better than b under the ordering; equal rows never are.
bool migliore(const Riga &a, const Riga &b, int ordinamento)
{
    // Ordering 1 puts the shortest delay first, 2 the highest frequency, 3 the lowest frequency;
    // any other value puts the longest delay first.
    switch (ordinamento) {
    case 1: return a.ritardo < b.ritardo;
    case 2: return a.frequenza > b.frequenza;
    case 3: return a.frequenza < b.frequenza;
    default: return a.ritardo > b.ritardo;
    }
}

Riga rigaCompleta(const ColpiCombinazioni &colpi, const GeneratoreCombinazioni &g)
{
    Riga r;
    r.ritardo = colpi.ritardo();
    r.massimo = colpi.ritardoMassimo();
    r.frequenza = colpi.frequenza();
    // The generator's numbers start at index 1, so element 0 is skipped and Giocata() numbers are
    // copied.
    r.numeri.assign(g.Numeri().begin() + 1, g.Numeri().begin() + 1 + g.Giocata());
    return r;
}

// The rows kept: every combination in generator order when they are 1000 or fewer; otherwise
// the best under the ordering, the first 1000 sorted once by exchange when the thousandth
// arrives, then each better newcomer inserted after its equals.
class Selezione
{
public:
    Selezione(int ordinamento, bool selettiva) : m_ordinamento(ordinamento), m_selettiva(selettiva) {}

    // Needs k to count from 1 without gaps: the sort happens only on the call where k equals the
    // limit, and later calls rely on the rows being in order.
    void aggiungi(int64_t k, const ColpiCombinazioni &colpi, const GeneratoreCombinazioni &g)
    {
        if (!m_selettiva || k < RigheAnalisiMassime) {
            m_righe.push_back(rigaCompleta(colpi, g));
            return;
        }
        if (k == RigheAnalisiMassime) {
            m_righe.push_back(rigaCompleta(colpi, g));
            for (std::size_t i = 0; i + 1 < m_righe.size(); ++i)
                for (std::size_t j = i + 1; j < m_righe.size(); ++j)
                    if (migliore(m_righe[j], m_righe[i], m_ordinamento))
                        std::swap(m_righe[i], m_righe[j]);
            return;
        }
        // Holds just the field the ordering compares, so a combination that is turned away costs
        // no full row.
        Riga chiave;
        if (m_ordinamento == 2 || m_ordinamento == 3)
            chiave.frequenza = colpi.frequenza();
        else
            chiave.ritardo = colpi.ritardo();
        // A tie with the last row is not better, so the combination generated earlier keeps its
        // place.
        if (!migliore(chiave, m_righe.back(), m_ordinamento))
            return;
        // The last row is left out of the search because the newcomer is already known to beat it;
        // when no earlier row is worse, the result is that last position.
        const auto posto = std::find_if(m_righe.begin(), m_righe.end() - 1,
                                        [&](const Riga &r) { return migliore(chiave, r, m_ordinamento); });
        // Brings the last row to the insertion point and shifts the rest down, then overwrites it,
        // so the size stays fixed. With delays 9, 7, 5, 4 and a newcomer of 7, the rotation gives
        // 9, 7, 4, 5 and the assignment 9, 7, 7, 5.
        std::rotate(posto, m_righe.end() - 1, m_righe.end());
        *posto = rigaCompleta(colpi, g);
    }

    std::vector<Riga> &righe() { return m_righe; }

private:
    int m_ordinamento;
    bool m_selettiva;
    std::vector<Riga> m_righe;
};

bool fermati(Avanzamento &avanzamento, int64_t fatto, int64_t totale)
{
    avanzamento.progresso(fatto, totale);
    avanzamento.pompa();
    return avanzamento.annullato();
}

EsitoAnalisi perCombinazione(const ParametriAnalisi &p, Avanzamento &avanzamento, RisultatoAnalisi &risultato)
{
    const std::optional<std::vector<EstrazioneAnalisi>> estrazioni =
        EstrazioniDaAnalizzare(FiltroStagioni(p.filtroDa, p.filtroA));
    if (!estrazioni)
        return EsitoAnalisi::Fallita;
    GeneratoreCombinazioni g(p.pronostico, p.giocata);
    const int64_t totale = int64_t(g.Numero());
    const int64_t passo = PassoAvanzamento(totale);
    // A threshold of hits below 1 is passed as 1.
    ColpiCombinazioni colpi(*estrazioni, g, std::max(p.esatti, 1));
    Selezione selezione(p.ordinamento, totale > RigheAnalisiMassime);
    avanzamento.progresso(0, totale);
    for (int64_t k = 1; g.prossima(); ++k) {
        if (k % passo == 0 && fermati(avanzamento, k, totale))
            return EsitoAnalisi::Annullata;
        // The figures must be brought up to the current combination before the selection reads
        // them.
        colpi.aggiorna(g);
        selezione.aggiungi(k, colpi, g);
    }

    // Filled apart and moved out at the end, so a cancelled or failed run leaves the caller's
    // previous result untouched.
    RisultatoAnalisi r;
    r.analizzate = int64_t(estrazioni->size());
    const std::vector<Riga> &righe = selezione.righe();
    // Rows are numbered from 1 and element 0 is a filler: 3 rows give vectors of 4.
    const std::size_t n = righe.size() + 1;
    r.ritardi.assign(n, 0);
    r.ritardiMassimi.assign(n, 0);
    r.frequenze.assign(n, 0);
    r.numeri.assign(n, {});
    for (std::size_t i = 0; i < righe.size(); ++i) {
        r.ritardi[i + 1] = righe[i].ritardo;
        r.ritardiMassimi[i + 1] = righe[i].massimo;
        r.frequenze[i + 1] = righe[i].frequenza;
        r.numeri[i + 1] = righe[i].numeri;
    }
    risultato = std::move(r);
    return EsitoAnalisi::Completata;
}

// The whole play hits a draw when one of its combinations does: the fixed numbers drawn plus as
// many free numbers drawn as the free places take.
EsitoAnalisi interaGiocata(const ParametriAnalisi &p, Avanzamento &avanzamento, RisultatoAnalisi &risultato)
{
    GeneratoreCombinazioni g(p.pronostico, p.giocata);
    Colonna fissi = 0, liberi = 0;
    for (int n : g.NumeriFissi())
        fissi |= bitNumero(n);
    for (int n : g.NumeriLiberi())
        liberi |= bitNumero(n);
    // With no combination to play, no draw counts as a hit and the delay simply grows with each
    // draw analysed.
    const bool ciSono = g.Numero() > 0;

    LettoreArchivio lettore;
    if (!lettore.apri())
        return EsitoAnalisi::Fallita;
    const FiltroStagioni filtro(p.filtroDa, p.filtroA);
    const int64_t totale = lettore.NumeroEstrazioni();
    int64_t ritardo = 0, massimo = 0, colpi = 0, analizzate = 0, letti = 0;
    avanzamento.progresso(0, totale);
    RecordEstrazione e;
    while (lettore.prossima(e)) {
        // Counts the records read, those outside the filter included, to match a total that covers
        // the whole archive.
        if (++letti % 100 == 0 && fermati(avanzamento, letti, totale))
            return EsitoAnalisi::Annullata;
        if (!filtro.analizza(e.Anno))
            continue;
        ++analizzate;
        // Raised before the test and cleared by a hit, so a hit on the last draw leaves a delay of
        // 0.
        ++ritardo;
        const Colonna insieme = e.NumeriEstratti();
        // Free numbers beyond the free places cannot be in one combination: with 2 fixed and 4
        // free numbers drawn and 3 places, the best combination has 2 + 3 = 5.
        const int presi =
            quantiNumeri(insieme & fissi) + std::min(quantiNumeri(insieme & liberi), g.PostiLiberi());
        if (ciSono && presi >= p.esatti) {
            ritardo = 0;
            ++colpi;
        }
        // Taken after the reset, so the hitting draw is not counted: three misses and a hit give
        // 1, 2, 3, 0 and a maximum of 3.
        massimo = std::max(massimo, ritardo);
    }
    // The loop ends both at the end of the archive and on a read error; without this check a
    // partial count would pass as complete.
    if (lettore.errore())
        return EsitoAnalisi::Fallita;

    RisultatoAnalisi r;
    r.analizzate = analizzate;
    // Same layout as the other analysis: filler at 0, the single row at 1.
    r.ritardi = {0, ritardo};
    r.ritardiMassimi = {0, massimo};
    r.frequenze = {0, colpi};
    r.numeri = {{}, {}};
    risultato = std::move(r);
    return EsitoAnalisi::Completata;
}

} // namespace

EsitoAnalisi AnalisiCombinazioni(const ParametriAnalisi &parametri, Avanzamento &avanzamento,
                                 RisultatoAnalisi &risultato)
{
    return parametri.perCombinazione ? perCombinazione(parametri, avanzamento, risultato)
                                     : interaGiocata(parametri, avanzamento, risultato);
}
