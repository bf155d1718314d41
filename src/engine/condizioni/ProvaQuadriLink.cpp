#include "engine/condizioni/ProvaQuadriLink.h"

void ProvaQuadriLink::prepara(std::vector<Quadro> quadri, int32_t crosslink)
{
    m_quadri = std::move(quadri);
    m_crosslink = crosslink;
    m_minimo = 0;
    for (int b = 0; b <= int(m_quadri.size()); ++b) {
        if ((uint32_t(crosslink) >> b) & 1u) {
            m_minimo = b;
            break;
        }
    }
}

bool ProvaQuadriLink::passa(const Quadro &q, Colonna parole)
{
    std::array<int32_t, numeroLivelli> mancati{};
    auto mancato = [&](int livello) {
        // A level out of range cannot be bounded: the miss fails the board.
        if (unsigned(livello) >= unsigned(numeroLivelli))
            return false;
        return ++mancati[size_t(livello)] <= q.recuperiMax[size_t(livello)];
    };
    int esatte = 0;
    int restanti = int(q.colonne.size());
    for (const ColonnaFiltro &f : q.colonne) {
        --restanti;
        bool esatta = true;
        const int p = f.punteggio(parole);
        if (!bitImpostato(f.presenza.punti, p)) {
            if (q.conRecuperi && bitImpostato(f.presenza.recuperi, p)) {
                if (!mancato(f.presenza.livello))
                    return false;
            } else {
                esatta = false;
            }
        }
        if (esatta && q.conConsecutivi && f.consInUso) {
            const int r = f.consecutiviIn(parole);
            if (!bitImpostato(f.consecutivi.punti, r)) {
                if (q.conRecuperi && bitImpostato(f.consecutivi.recuperi, r)) {
                    if (!mancato(f.consecutivi.livello))
                        return false;
                } else {
                    esatta = false;
                }
            }
        }
        if (esatta)
            ++esatte;
        if (esatte > q.esatteMax || esatte + restanti < q.esatteMin)
            return false;
    }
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
