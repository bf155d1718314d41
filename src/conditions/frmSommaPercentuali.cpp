/*
 * Edits ten sum ranges for each picchetto on a working copy, not on the system. RunMe creates the
 * copy, the signal handlers and the two cancel methods change it, and MostraPicchetto redraws the
 * panels from it. The system is written once, from the copy, after the dialog is accepted. The
 * handlers dereference m_copia, so RunMe must have created it before any of them runs.
 */
#include "conditions/frmSommaPercentuali.h"

#include "conditions/DidascalieRighe.h"
#include "conditions/PannelloIntervallo.h"
#include "conditions/PannelloPicchetti.h"
#include "conditions/RigheIntervallo.h"
#include "core/Prompter.h"
#include "model/clsSistema.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int righeOr = CopiaSommaPercentuali::Righe;
}

// The panel is created here because the private constructor needs the same pointer twice, for the
// base class and for m_picchetti.
frmSommaPercentuali::frmSommaPercentuali(QWidget *parent) : frmSommaPercentuali(new PannelloPicchetti, parent)
{}

frmSommaPercentuali::frmSommaPercentuali(PannelloPicchetti *picchetti, QWidget *parent)
    : frmCondizioneAnd(QStringLiteral("Somma Percentuali"), parent, picchetti), m_picchetti(picchetti),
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
    pulsanteCancella()->setToolTip(QStringLiteral("Cancella quadro"));

    // A modified row goes into the copy at once, under the picchetto in view, so moving to another
    // picchetto loses nothing.
    connect(m_righe, &RigheIntervallo::rigaModificata, this, [this](int r) {
        const int c = m_copia->picchetto();
        m_copia->setRiga(c, r, m_righe->riga(r)->leggi(m_copia->riga(c, r)));
    });
    connect(m_picchetti, &PannelloPicchetti::picchettoScelto, this, [this](int picchetto) {
        m_copia->setPicchetto(picchetto);
        MostraPicchetto();
    });
    connect(m_picchetti, &PannelloPicchetti::cancellaTutti, this, &frmSommaPercentuali::CancellaTutti);
}

frmSommaPercentuali::~frmSommaPercentuali() = default;

bool frmSommaPercentuali::RunMe(clsSistema &sistema)
{
    // A new copy at each call drops the edits of an earlier run that was not accepted.
    m_copia = std::make_unique<CopiaSommaPercentuali>(sistema);
    m_picchetti->coloraNumeri(statiPronostico(sistema));
    MostraPicchetto();

    if (!esegui())
        return false;
    m_copia->scriviIn(sistema);
    return true;
}

void frmSommaPercentuali::MostraPicchetto()
{
    const int c = m_copia->picchetto();
    m_picchetti->mostra(*m_copia);
    for (int r = 0; r < righeOr; ++r)
        m_righe->riga(r)->mostra(m_copia->riga(c, r));
    m_intervallo->mostra(m_copia->intervallo(c));
}

void frmSommaPercentuali::Cancella()
{
    m_copia->cancellaQuadro(m_copia->picchetto());
    MostraPicchetto();
}

void frmSommaPercentuali::CancellaTutti()
{
    if (Prompter::get().messaggio(QStringLiteral("Confermi la cancellazione di tutti i quadri ?"),
                                  Prompter::SiNo, Prompter::Critico,
                                  QStringLiteral("ATTENZIONE!")) != Prompter::Si)
        return;
    // The copy goes back to picchetto 1 by itself, so the panel has to be moved too before the
    // redraw, or the two would disagree.
    m_copia->cancellaTutti();
    m_picchetti->tornaAlPrimo();
    MostraPicchetto();
}
