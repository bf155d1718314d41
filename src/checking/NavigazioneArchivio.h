#pragma once

#include "archive/RecordEstrazione.h"

#include <QString>

#include <cstdint>

// The archive draw a draw entry panel shows and its moves through the archive. Every read opens
// the archive afresh and takes its count anew; a read that fails (no archive, an empty one, a
// record that cannot be read) answers false, and the panel then offers typed draws only.
class NavigazioneArchivio
{
public:
    // The arrows "<<", "<", ">", ">>".
    enum Freccia { IndietroVeloce = 0, Indietro = 1, Avanti = 2, AvantiVeloce = 3 };

    explicit NavigazioneArchivio(const QString &percorso);

    // Shows the newest draw.
    bool CaricaUltimaEstrazione();
    // Shows draw indice (1 = the oldest).
    bool LeggiEstrazione(int32_t indice);
    // Moves by 13 or by 1, kept within the archive, and reads the draw reached.
    bool sposta(Freccia freccia);

    int32_t IndiceEstrazione() const { return m_indice; }
    int32_t NumeroEstrazioni() const { return m_numero; }
    const RecordEstrazione &Estrazione() const { return m_estrazione; }

private:
    QString m_percorso;
    int32_t m_indice = 0;
    int32_t m_numero = 0;
    RecordEstrazione m_estrazione;
};
