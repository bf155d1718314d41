#include "engine/riduzione/FinestraInAttesa.h"

#include "engine/riduzione/PuntiInBlocco.h"

FinestraInAttesa::FinestraInAttesa(int giocata) : m_giocata(giocata), m_conteggi(dimensioneIndiceDenso, 0) {}

void FinestraInAttesa::aggiungi(Colonna c, uint16_t esatti)
{
    c &= mascheraNumeri;
    m_colonne.push_back(c);
    m_esatti.push_back(esatti);
    ++m_conteggi[indiceDenso(c)];
    if (quantiNumeri(c) != m_giocata)
        ++m_fuoriMisura;
    m_unione |= c;
}

void FinestraInAttesa::togliUltima()
{
    togliDalConteggio(m_colonne.back());
    m_colonne.pop_back();
    m_esatti.pop_back();
}

void FinestraInAttesa::svuota()
{
    for (Colonna c : m_colonne)
        togliDalConteggio(c);
    m_colonne.clear();
    m_esatti.clear();
    m_unione = 0;
}

void FinestraInAttesa::togliDalConteggio(Colonna c)
{
    --m_conteggi[indiceDenso(c)];
    if (quantiNumeri(c) != m_giocata)
        --m_fuoriMisura;
}

uint16_t FinestraInAttesa::quanteUguali(Colonna c) const
{
    return m_conteggi[indiceDenso(c)];
}
