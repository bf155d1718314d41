#include "engine/condizioni/ProvaQuadriLink.h"

void ProvaQuadriLink::prepara(std::vector<Quadro> quadri, int32_t crosslink,
                              const BloccoFiltri::Candidati &candidati, BloccoFiltri::Metodo metodo)
{
    m_quadri = std::move(quadri);
    for (Quadro &q : m_quadri) {
        q.blocco.prepara(q.colonne, q.conRecuperi);
        q.blocco.segna(candidati, metodo);
        q.conConsecutiviIn.clear();
        if (q.conConsecutivi)
            for (size_t i = 0; i < q.colonne.size(); ++i)
                if (q.colonne[i].consInUso)
                    q.conConsecutiviIn.push_back(int(i));
    }
    m_crosslink = crosslink;
    m_minimo = 0;
    for (int b = 0; b <= int(m_quadri.size()); ++b) {
        if ((uint32_t(crosslink) >> b) & 1u) {
            m_minimo = b;
            break;
        }
    }
}

// The counts only grow as the columns are taken, so a board that would stop at a column beyond
// its bounds is exactly a board whose final counts are beyond them: all columns are scored at
// once, and only misses and run settings are looked at one by one.
bool ProvaQuadriLink::passa(const Quadro &q, Colonna parole)
{
    std::array<int32_t, numeroLivelli> mancati{};
    auto mancato = [&](int livello) {
        // A level out of range cannot be bounded: the miss fails the board.
        if (unsigned(livello) >= unsigned(numeroLivelli))
            return false;
        return ++mancati[size_t(livello)] <= q.recuperiMax[size_t(livello)];
    };
    const BloccoFiltri::Conteggi k = q.blocco.valuta(parole);
    int esatte = int(k.soddisfatte);
    if (k.mancate != 0) {
        for (const ColonnaFiltro &f : q.colonne) {
            const int p = f.punteggio(parole);
            if (bitImpostato(f.presenza.punti, p) || !bitImpostato(f.presenza.recuperi, p))
                continue;
            if (!mancato(f.presenza.livello))
                return false;
            ++esatte;
        }
    }
    for (int i : q.conConsecutiviIn) {
        const ColonnaFiltro &f = q.colonne[size_t(i)];
        const int p = f.punteggio(parole);
        const bool esatta =
            bitImpostato(f.presenza.punti, p) || (q.conRecuperi && bitImpostato(f.presenza.recuperi, p));
        if (!esatta)
            continue;
        const int r = f.consecutiviIn(parole);
        if (bitImpostato(f.consecutivi.punti, r))
            continue;
        if (q.conRecuperi && bitImpostato(f.consecutivi.recuperi, r)) {
            if (!mancato(f.consecutivi.livello))
                return false;
        } else {
            --esatte;
        }
    }
    if (esatte > q.esatteMax || esatte < q.esatteMin)
        return false;
    if (q.conRecuperi)
        for (int l : q.livelliInUso)
            if (mancati[size_t(l)] < q.recuperiMin[size_t(l)])
                return false;
    return true;
}

bool ProvaQuadriLink::verifica(Colonna parole) const
{
    int linkEsatti = 0;
    int restanti = int(m_quadri.size());
    for (const Quadro &q : m_quadri) {
        if (passa(q, parole)) {
            ++linkEsatti;
            if ((int64_t(1) << linkEsatti) > int64_t(m_crosslink))
                return false;
        }
        --restanti;
        if (linkEsatti + restanti < m_minimo)
            return false;
    }
    return ((uint32_t(m_crosslink) >> linkEsatti) & 1u) != 0;
}
