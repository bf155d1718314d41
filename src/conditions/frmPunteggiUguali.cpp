/*
 * Puts two score selectors, for presence and consecutiveness, under the range choice of
 * DialogoIntervallo, and hands back the choice with the values read from them.
 */
#include "conditions/frmPunteggiUguali.h"

#include "conditions/ControlliQuadro.h"
#include "punti/MkzPunti.h"

#include <QGroupBox>
#include <QVBoxLayout>

// The codes -1 and 1 go in order with Tutte and Intervallo, which leaves 0 free to mean cancelled.
frmPunteggiUguali::frmPunteggiUguali(QWidget *parent)
    : DialogoIntervallo(QStringLiteral("Punteggi uguali"),
                        {QStringLiteral("Tutte"), QStringLiteral("Intervallo")}, {-1, 1}, 1, false, parent),
      m_presenza(selettoreQuadro(this, "MkzPuntiP", 10)),
      m_consecutivita(selettoreQuadro(this, "MkzPuntiC", 10))
{
    corpo()->addWidget(corniceSelettore(QStringLiteral("Presenza:"), "fraPresenze", m_presenza, 0, this));
    corpo()->addWidget(
        corniceSelettore(QStringLiteral("Consecutività:"), "fraConsecutivi", m_consecutivita, 0, this));
}

int32_t frmPunteggiUguali::RunMe(int massimo, int32_t &da, int32_t &a, int32_t &punti, int32_t &recuperi,
                                 int32_t &livello, int32_t &puntiCons, int32_t &recuperiCons,
                                 int32_t &livelloCons)
{
    // Both selectors need their top score before risposta() puts the question to the user; their
    // values are read only after it, and only for a code other than 0.
    m_presenza->setPunteggioMassimo(massimo);
    m_consecutivita->setPunteggioMassimo(massimo);
    const int32_t codice = risposta(da, a);
    if (codice != 0) {
        punti = m_presenza->ValuePunti();
        recuperi = m_presenza->ValueRecuperi();
        livello = m_presenza->ValueLivello();
        puntiCons = m_consecutivita->ValuePunti();
        recuperiCons = m_consecutivita->ValueRecuperi();
        livelloCons = m_consecutivita->ValueLivello();
    }
    return codice;
}
