/*
 * Keeps the shown draw, its index and the archive's count, with every move ending in
 * LeggiEstrazione. A failed read sets only the count to 0; the index and draw of the last good
 * read remain.
 */
#include "checking/NavigazioneArchivio.h"

#include "archive/EstrazioneInArchivio.h"

#include <algorithm>

NavigazioneArchivio::NavigazioneArchivio(const QString &percorso) : m_percorso(percorso) {}

bool NavigazioneArchivio::CaricaUltimaEstrazione()
{
    // Draw 1 is read just to learn the count, which is the newest draw's index.
    const std::optional<EstrazioneInArchivio> prima = EstrazioneInArchivio::leggi(1, m_percorso);
    if (!prima) {
        m_numero = 0;
        return false;
    }
    return LeggiEstrazione(prima->numeroEstrazioni);
}

bool NavigazioneArchivio::LeggiEstrazione(int32_t indice)
{
    const std::optional<EstrazioneInArchivio> letta = EstrazioneInArchivio::leggi(indice, m_percorso);
    if (!letta) {
        m_numero = 0;
        return false;
    }
    m_numero = letta->numeroEstrazioni;
    m_indice = indice;
    m_estrazione = letta->estrazione;
    return true;
}

bool NavigazioneArchivio::sposta(Freccia freccia)
{
    constexpr int32_t passi[] = {-13, -1, 1, 13};
    const int32_t meta = m_indice + passi[freccia];
    // The lower limit of 1 on the count keeps clamp's bounds in order when it is 0. From draw 5,
    // "<<" aims at -8 and reads draw 1.
    return LeggiEstrazione(std::clamp(meta, int32_t(1), std::max(m_numero, int32_t(1))));
}
