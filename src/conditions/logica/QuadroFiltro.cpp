/*
 * Loads one board from the system into a vector, edits it there and writes it back compacted. The
 * AND and LINK accessors are told apart only in the helpers and the capacity, so the commands work
 * alike on both. Commands act on m_corrente or on an Intervallo, which is expected to come from
 * intervallo() because the range commands do not check it again. Positions count from 1 and vector
 * elements from 0, hence the - 1 in the indexing.
 */
#include "conditions/logica/QuadroFiltro.h"

#include "model/clsSistema.h"

#include <algorithm>

namespace {

int32_t capacitaQuadro(int quadro)
{
    return quadro <= 0 ? clsSistema::MassimoColonneFiltroAnd : clsSistema::MassimoColonneFiltroLink;
}

PosizioneFiltro leggiPosizione(const clsSistema &s, int quadro, int32_t p)
{
    PosizioneFiltro v;
    if (quadro <= 0) {
        v.parola1 = int16_t(s.CondAndFiltro(p, 1));
        v.parola2 = int16_t(s.CondAndFiltro(p, 2));
        v.punti = s.CondAndFiltroPunti(p);
        v.recuperi = s.CondAndFiltroRecuperi(p);
        v.livello = s.CondAndFiltroLivello(p);
        v.puntiCons = s.CondAndFiltroPuntiCons(p);
        v.recuperiCons = s.CondAndFiltroRecuperiCons(p);
        v.livelloCons = s.CondAndFiltroLivelloCons(p);
    } else {
        v.parola1 = int16_t(s.CondLinkFiltro(quadro, p, 1));
        v.parola2 = int16_t(s.CondLinkFiltro(quadro, p, 2));
        v.punti = s.CondLinkFiltroPunti(quadro, p);
        v.recuperi = s.CondLinkFiltroRecuperi(quadro, p);
        v.livello = s.CondLinkFiltroLivello(quadro, p);
        v.puntiCons = s.CondLinkFiltroPuntiCons(quadro, p);
        v.recuperiCons = s.CondLinkFiltroRecuperiCons(quadro, p);
        v.livelloCons = s.CondLinkFiltroLivelloCons(quadro, p);
    }
    return v;
}

void scriviPosizione(clsSistema &s, int quadro, int32_t p, const PosizioneFiltro &v)
{
    if (quadro <= 0) {
        s.setCondAndFiltro(p, 1, v.parola1);
        s.setCondAndFiltro(p, 2, v.parola2);
        s.setCondAndFiltroPunti(p, v.punti);
        s.setCondAndFiltroRecuperi(p, v.recuperi);
        s.setCondAndFiltroLivello(p, v.livello);
        s.setCondAndFiltroPuntiCons(p, v.puntiCons);
        s.setCondAndFiltroRecuperiCons(p, v.recuperiCons);
        s.setCondAndFiltroLivelloCons(p, v.livelloCons);
    } else {
        s.setCondLinkFiltro(quadro, p, 1, v.parola1);
        s.setCondLinkFiltro(quadro, p, 2, v.parola2);
        s.setCondLinkFiltroPunti(quadro, p, v.punti);
        s.setCondLinkFiltroRecuperi(quadro, p, v.recuperi);
        s.setCondLinkFiltroLivello(quadro, p, v.livello);
        s.setCondLinkFiltroPuntiCons(quadro, p, v.puntiCons);
        s.setCondLinkFiltroRecuperiCons(quadro, p, v.recuperiCons);
        s.setCondLinkFiltroLivelloCons(quadro, p, v.livelloCons);
    }
}

} // namespace

// A negative quadro becomes 0, in step with capacitaQuadro, which also gives it the AND capacity.
// The number of positions is fixed here, and the commands rely on it never changing.
QuadroFiltro::QuadroFiltro(int quadro)
    : m_quadro(std::max(quadro, 0)), m_posizioni(size_t(capacitaQuadro(quadro)))
{}

QuadroFiltro QuadroFiltro::daSistema(const clsSistema &sistema, int quadro)
{
    QuadroFiltro q(quadro);
    for (int32_t p = 1; p <= q.capacita(); ++p)
        q.m_posizioni[size_t(p - 1)] = leggiPosizione(sistema, q.m_quadro, p);
    return q;
}

// Gaps are closed only in the system, since this copy keeps its own layout: with positions 1, 4
// and 7 in use, they are stored at 1, 2 and 3, and the indices from 4 on are emptied.
void QuadroFiltro::scriviIn(clsSistema &sistema) const
{
    int32_t indice = 0;
    for (const PosizioneFiltro &p : m_posizioni) {
        if (!p.vuota())
            scriviPosizione(sistema, m_quadro, ++indice, p);
    }
    // Without this second pass, columns stored earlier beyond the last index written would remain
    // in the system.
    while (indice < capacita())
        scriviPosizione(sistema, m_quadro, ++indice, PosizioneFiltro{});
}

void QuadroFiltro::impostaColonna(Colonna colonna)
{
    // m_corrente stays between 1 and the capacity in every command, so this index needs no check.
    PosizioneFiltro &p = m_posizioni[size_t(m_corrente - 1)];
    p.parola1 = int16_t(primaParola(colonna & mascheraNumeri));
    p.parola2 = int16_t(secondaParola(colonna & mascheraNumeri));
}

void QuadroFiltro::impostaPresenza(int32_t punti, int32_t recuperi, int32_t livello)
{
    PosizioneFiltro &p = m_posizioni[size_t(m_corrente - 1)];
    p.punti = punti;
    p.recuperi = recuperi;
    p.livello = livello;
}

void QuadroFiltro::impostaConsecutivita(int32_t punti, int32_t recuperi, int32_t livello)
{
    PosizioneFiltro &p = m_posizioni[size_t(m_corrente - 1)];
    p.puntiCons = punti;
    p.recuperiCons = recuperi;
    p.livelloCons = livello;
}

void QuadroFiltro::precedente()
{
    m_corrente = std::max(m_corrente - 1, 1);
}

void QuadroFiltro::successivo()
{
    m_corrente = std::min(m_corrente + 1, capacita());
}

int32_t QuadroFiltro::ultimaValida() const
{
    // Position 1 is not tested, because the answer is 1 whether it is in use or not.
    for (int32_t p = capacita(); p >= 2; --p) {
        if (!posizione(p).vuota())
            return p;
    }
    return 1;
}

// Zero and negative values other than the two named destinations leave the current position as it
// was.
void QuadroFiltro::vaiA(int32_t destinazione)
{
    if (destinazione == Ultima)
        m_corrente = capacita();
    else if (destinazione == UltimaValida)
        m_corrente = ultimaValida();
    else if (destinazione >= 1)
        m_corrente = std::min(destinazione, capacita());
}

std::optional<QuadroFiltro::Intervallo> QuadroFiltro::intervallo(int32_t risposta, int32_t da,
                                                                 int32_t a) const
{
    switch (risposta) {
    case Tutte: return Intervallo{1, capacita()};
    case Corrente: return Intervallo{m_corrente, m_corrente};
    case Numero: {
        // The start is cut first because it is the lower bound of the second clamp, which needs a
        // lower bound no greater than the upper. With capacity 1000, typing 20 and 5 gives 20 to
        // 20, and 1200 and 5 gives 1000 to 1000.
        const int32_t inizio = std::clamp(da, 1, capacita());
        return Intervallo{inizio, std::clamp(a, inizio, capacita())};
    }
    default: return std::nullopt;
    }
}

void QuadroFiltro::cancella(Intervallo intervallo)
{
    // Iterator ranges exclude their end, so da - 1 and a cover positions da to a inclusive.
    std::fill(m_posizioni.begin() + (intervallo.da - 1), m_posizioni.begin() + intervallo.a,
              PosizioneFiltro{});
    m_corrente = intervallo.da;
}

void QuadroFiltro::punteggiUguali(Intervallo intervallo, const PosizioneFiltro &modello)
{
    for (int32_t p = intervallo.da; p <= intervallo.a; ++p) {
        PosizioneFiltro &v = m_posizioni[size_t(p - 1)];
        // The values are positional and must follow the member order of PosizioneFiltro. modello
        // may refer to a position of this same board, since that position only receives its own
        // settings again.
        v = PosizioneFiltro{v.parola1,       v.parola2,         modello.punti,        modello.recuperi,
                            modello.livello, modello.puntiCons, modello.recuperiCons, modello.livelloCons};
    }
    m_corrente = intervallo.da;
}

void QuadroFiltro::inserisci()
{
    // The shift overwrites the last position, so it is refused while that position holds
    // something.
    if (!m_posizioni.back().vuota())
        return;
    const auto qui = m_posizioni.begin() + (m_corrente - 1);
    // Source and destination overlap with the destination further on, so the move has to run from
    // the end backwards. At the last position nothing moves.
    std::move_backward(qui, m_posizioni.end() - 1, m_posizioni.end());
    *qui = PosizioneFiltro{};
}

void QuadroFiltro::rimuovi()
{
    // Here the destination comes before the source, so a forward move is the right one. At the
    // last position the moved range is empty and the position is just emptied.
    std::move(m_posizioni.begin() + m_corrente, m_posizioni.end(), m_posizioni.begin() + (m_corrente - 1));
    m_posizioni.back() = PosizioneFiltro{};
}

void QuadroFiltro::svuotaCorrente()
{
    m_posizioni[size_t(m_corrente - 1)] = PosizioneFiltro{};
}

void QuadroFiltro::copia(Intervallo intervallo, AppuntiColonne &appunti) const
{
    appunti.voci.assign(m_posizioni.begin() + (intervallo.da - 1), m_posizioni.begin() + intervallo.a);
    appunti.pieni = true;
}

void QuadroFiltro::incolla(const AppuntiColonne &appunti)
{
    if (!appunti.pieni || appunti.voci.empty())
        return;
    // With capacity 1000, current position 998 and five clipboard entries, spazio is 3: three
    // entries are copied and the current position becomes 1000.
    const size_t spazio = size_t(capacita() - m_corrente + 1);
    const size_t quante = std::min(appunti.voci.size(), spazio);
    std::copy_n(appunti.voci.begin(), quante, m_posizioni.begin() + (m_corrente - 1));
    m_corrente =
        int32_t(std::min<int64_t>(int64_t(m_corrente) + int64_t(appunti.voci.size()) - 1, capacita()));
}

void QuadroFiltro::importa(const std::vector<Colonna> &colonne)
{
    // The start is kept apart because m_corrente advances inside the loop. An empty list leaves
    // the board and the current position untouched.
    const int32_t inizio = m_corrente;
    for (size_t r = 0; r < colonne.size(); ++r) {
        const int64_t destinazione = int64_t(inizio) + int64_t(r);
        if (destinazione > capacita()) {
            m_corrente = capacita();
            return;
        }
        m_corrente = int32_t(destinazione);
        PosizioneFiltro &p = m_posizioni[size_t(destinazione - 1)];
        p.parola1 = int16_t(primaParola(colonne[r]));
        p.parola2 = int16_t(secondaParola(colonne[r]));
    }
}

bool QuadroFiltro::haColonneGiocabili() const
{
    return std::any_of(m_posizioni.begin(), m_posizioni.end(), [](const PosizioneFiltro &p) {
        const int n = quantiNumeri(p.colonna());
        return n >= 10 && n <= 14;
    });
}
