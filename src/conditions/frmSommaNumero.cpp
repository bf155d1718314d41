/*
 * Edits ten rows of sum ranges and shows with them the interval worked out from the forecast and
 * Giocata. RunMe reads each row through AccessoRighe into its widget, runs the dialog and, when it
 * is accepted, stores each row through the same accessor. If esegui returns false the system is
 * left unwritten.
 */
#include "conditions/frmSommaNumero.h"

#include "conditions/DidascalieRighe.h"
#include "conditions/PannelloIntervallo.h"
#include "conditions/RigheIntervallo.h"
#include "conditions/logica/AccessoRighe.h"
#include "conditions/logica/IntervalliSomma.h"
#include "model/clsSistema.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {
constexpr int righeOr = 10;
}

frmSommaNumero::frmSommaNumero(QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Somma Numeri"), parent),
      m_intervallo(new PannelloIntervallo(areaPannelli()))
{
    auto *somme = new QGroupBox(QStringLiteral("Somme ammesse:"), areaPannelli());
    somme->setObjectName(QStringLiteral("Frame2"));
    RigheIntervallo::Opzioni opzioni;
    opzioni.didascalie = didascalieNumerate(QStringLiteral(" OR N.%1 :"), righeOr);
    m_righe = new RigheIntervallo(opzioni, somme);
    (new QVBoxLayout(somme))->addWidget(m_righe);
    auto *layout = new QVBoxLayout(areaPannelli());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_intervallo);
    layout->addWidget(somme);
}

bool frmSommaNumero::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    m_intervallo->mostra(intervalloPronostico(statiPronostico(sistema), sistema.Giocata()));
    const AccessoRighe accesso = AccessoRighe::sommaNumeri();
    for (int i = 0; i < righeOr; ++i)
        m_righe->riga(i)->mostra(accesso.leggi(sistema, i));

    if (!esegui())
        return false;
    // The stored row is fetched again as the input for the widget's leggi, which happens before
    // scrivi replaces that row.
    for (int i = 0; i < righeOr; ++i)
        accesso.scrivi(sistema, i, m_righe->riga(i)->leggi(accesso.leggi(sistema, i)));
    return true;
}

void frmSommaNumero::Cancella()
{
    m_righe->azzera();
}
