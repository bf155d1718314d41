#include "model/clsSistema.h"

#include "model/clsDati.h"

// The system's own copy of the weekly data: contest number and date, and the picchetti whose
// weights some conditions and the generator use.

void clsSistema::setDati(const clsDati &dati)
{
    m_datiConcorsoNumero = dati.ConcorsoNumero();
    m_datiConcorsoData = dati.ConcorsoData();
    for (int p = 1; p <= 20; ++p)
        m_datiPicchettoDescrizione[size_t(p - 1)] = dati.PicchettoDescrizione(p);
    for (int p = 1; p <= 20; ++p) {
        for (int c = 1; c <= 20; ++c) {
            int16_t &peso = m_datiPicchettoValore[size_t(p - 1)][size_t(c - 1)];
            const int nuovo = dati.PicchettoValore(p, c);
            if (nuovo != peso) {
                peso = int16_t(nuovo);
                m_colonneInMemoria = false;
                m_modificatoPrevisioni = true;
                m_modificatoSviluppo = true;
            }
        }
    }
    m_salvato = false;
}
