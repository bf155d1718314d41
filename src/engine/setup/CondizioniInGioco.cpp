/*
 * Builds an editable list of condition switches from a system and writes it back on request. The
 * constructor picks AND kinds or LINK boards once, and scriviIn relies on that same choice to pick
 * the matching setter. Edits through impostaAttiva stay in the list until scriviIn is called, so
 * dropping the object leaves the system as it was.
 */
#include "engine/setup/CondizioniInGioco.h"

#include "model/clsSistema.h"

namespace {

// indice is the key passed to clsSistema, so reordering the table changes only the display: kind
// 16 is listed fifth but still read and written as 16.
struct TipoAnd
{
    int indice;
    const char *testo;
};

// The order in which the project menu lists the kinds, not their numbers.
constexpr TipoAnd tipiAnd[] = {
    {1, "Pari & Dispari"},
    {2, "I & II Metà"},
    {3, "Consecutività"},
    {4, "Interruzioni"},
    {16, "Vortice PD Diretto e Inverso"},
    {5, "Paralleli & Simmetrie"},
    {6, "Resti"},
    {7, "Somma Numeri"},
    {17, "Somma in Cifra"},
    {8, "Somma Percentuali"},
    {9, "Presenze su Posizione"},
    {10, "Posizioni Pari & Dispari"},
    {11, "Sequele/Gruppi condizionati"},
    {12, "Distanze"},
    {13, "Baricentro"},
    {14, "Colonne Filtro"},
    {18, "Filtro Archivio"},
    {15, "Superlink colonne filtro"},
};

} // namespace

CondizioniInGioco::CondizioniInGioco(int modo, const clsSistema &sistema) : m_link(modo != 0)
{
    if (m_link) {
        for (int quadro = 1; quadro <= clsSistema::NumeroQuadriLink; ++quadro)
            if (sistema.CondizioniFlagLINK(quadro))
                m_voci.append({quadro, QStringLiteral("Quadro Link N. %1").arg(quadro),
                               sistema.CondizioniInterruttoriLINK(quadro)});
        return;
    }
    for (const auto &tipo : tipiAnd)
        if (sistema.CondizioniFlagAND(tipo.indice))
            m_voci.append(
                {tipo.indice, QString::fromUtf8(tipo.testo), sistema.CondizioniInterruttoriAND(tipo.indice)});
}

// posizione counts from 0 within the listed entries: if only kinds 3 and 16 are listed, position 1
// is kind 16. Positions outside the list are ignored.
void CondizioniInGioco::impostaAttiva(int posizione, bool attiva)
{
    if (posizione >= 0 && posizione < m_voci.size())
        m_voci[posizione].attiva = attiva;
}

void CondizioniInGioco::scriviIn(clsSistema &sistema) const
{
    for (const auto &voce : m_voci) {
        if (m_link)
            sistema.setCondizioniInterruttoriLINK(voce.indice, voce.attiva);
        else
            sistema.setCondizioniInterruttoriAND(voce.indice, voce.attiva);
    }
}
