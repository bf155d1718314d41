/*
 * Holds a copy of one board's recovery bounds while they are edited. The constructor reads bounds
 * and counts, leggiTesti changes the bounds of one level, and scriviIn stores the bounds of all
 * levels; the counts are for display and are not written back.
 */
#include "conditions/logica/RecuperiQuadro.h"

#include "conditions/logica/RisposteQuadro.h"
#include "model/clsSistema.h"

namespace {

void leggiSeValido(int32_t &valore, const QString &testo)
{
    const std::optional<int32_t> v = limiteDigitato(testo);
    if (v && *v >= 0)
        valore = *v;
}

} // namespace

// Quadro 0 selects the AND accessors and any other value is passed on as a LINK board number. The
// counts are taken once, so they do not follow later changes in the system.
RecuperiQuadro::RecuperiQuadro(const clsSistema &sistema, int quadro) : m_quadro(quadro)
{
    for (int l = 0; l < livelli; ++l) {
        if (quadro == 0) {
            m_minimi[size_t(l)] = sistema.CondAndRecuperiMin(l);
            m_massimi[size_t(l)] = sistema.CondAndRecuperiMax(l);
            m_conteggi[size_t(l)] = sistema.CondizioniNumeroRecuperiAnd(l, false);
        } else {
            m_minimi[size_t(l)] = sistema.CondLinkRecuperiMin(quadro, l);
            m_massimi[size_t(l)] = sistema.CondLinkRecuperiMax(quadro, l);
            m_conteggi[size_t(l)] = sistema.CondizioniNumeroRecuperiLink(quadro, l, false);
        }
    }
}

QString RecuperiQuadro::titolo() const
{
    return m_quadro == 0 ? QStringLiteral("Impostazione livelli di recupero del quadro AND")
                         : QStringLiteral("Impostazione livelli di recupero del quadro LINK N.") +
                               QString::number(m_quadro);
}

// The two texts are judged separately, so a refused minimum does not keep the maximum from being
// taken. livello indexes the arrays unchecked and must be 0 to 25.
void RecuperiQuadro::leggiTesti(int livello, const QString &testoMinimo, const QString &testoMassimo)
{
    leggiSeValido(m_minimi[size_t(livello)], testoMinimo);
    leggiSeValido(m_massimi[size_t(livello)], testoMassimo);
}

void RecuperiQuadro::scriviIn(clsSistema &sistema) const
{
    for (int l = 0; l < livelli; ++l) {
        if (m_quadro == 0) {
            sistema.setCondAndRecuperiMin(l, m_minimi[size_t(l)]);
            sistema.setCondAndRecuperiMax(l, m_massimi[size_t(l)]);
        } else {
            sistema.setCondLinkRecuperiMin(m_quadro, l, m_minimi[size_t(l)]);
            sistema.setCondLinkRecuperiMax(m_quadro, l, m_massimi[size_t(l)]);
        }
    }
}
