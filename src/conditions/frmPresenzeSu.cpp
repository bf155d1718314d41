/*
 * Shows a range row for each position in play, filled from the system before the window opens and
 * written back once esegui() returns true. One AccessoRighe serves both directions; it counts
 * positions from 1, while the rows count from 0.
 */
#include "conditions/frmPresenzeSu.h"

#include "conditions/DidascalieRighe.h"
#include "conditions/RigheIntervallo.h"
#include "conditions/logica/AccessoRighe.h"
#include "model/clsSistema.h"

#include <QFrame>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr int posizioni = 15;
}

frmPresenzeSu::frmPresenzeSu(QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Presenze su Posizione"), parent)
{
    RigheIntervallo::Opzioni opzioni;
    opzioni.didascalie = didascalieNumerate(QStringLiteral(" POSIZIONE %1 :"), posizioni);
    opzioni.da = QStringLiteral("DA");
    opzioni.a = QStringLiteral("A");
    m_righe = new RigheIntervallo(opzioni, areaPannelli());
    auto *linea = new QFrame(areaPannelli());
    linea->setObjectName(QStringLiteral("Line1"));
    linea->setFrameShape(QFrame::HLine);
    auto *layout = new QVBoxLayout(areaPannelli());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_righe);
    layout->addWidget(linea);
}

bool frmPresenzeSu::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    // Held to the fifteen positions the rows were built for, as riga(i) is called for each i below
    // this count.
    m_giocata = std::clamp(sistema.Giocata(), 0, posizioni);
    m_righe->mostraRighe(m_giocata);
    const AccessoRighe accesso = AccessoRighe::presenzeSu();
    for (int i = 0; i < m_giocata; ++i)
        m_righe->riga(i)->mostra(accesso.leggi(sistema, i + 1));

    if (!esegui())
        return false;
    for (int i = 0; i < m_giocata; ++i)
        accesso.scrivi(sistema, i + 1, m_righe->riga(i)->leggi(accesso.leggi(sistema, i + 1)));
    // Positions out of play receive a default RigaIntervallo: with 12 in play, 13 to 15 are
    // overwritten.
    for (int posizione = m_giocata + 1; posizione <= posizioni; ++posizione)
        accesso.scrivi(sistema, posizione, RigaIntervallo{});
    return true;
}

void frmPresenzeSu::Cancella()
{
    for (int i = 0; i < m_giocata; ++i)
        m_righe->riga(i)->azzera();
}
