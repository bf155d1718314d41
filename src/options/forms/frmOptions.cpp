/*
 * Assembles the settings window around one ModelloOpzioni that all the tabs edit by reference. The
 * constructor builds the tabs first, then loads the model from the settings, and only then lets
 * each tab show its values. On OK, accept() checks the model and copies it back; closing in
 * another way skips that step.
 */
#include "options/forms/frmOptions.h"

#include "core/Prompter.h"
#include "core/forms/AreaScorrevole.h"
#include "engine/forms/FinestraDialogo.h"
#include "options/forms/SchedaAggiornamenti.h"
#include "options/forms/SchedaGenerale.h"
#include "options/forms/SchedaProfilo.h"
#include "options/forms/SchedaSchedine.h"
#include "print/document/VPSistemaStampa.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmOptions::frmOptions(QWidget *parent, TipiSchedina tipi)
    : QDialog(parent, flagsDialogo(true)), m_modello(tipi)
{
    setWindowTitle(QStringLiteral("Configurazione"));
    setObjectName(QStringLiteral("frmOptions"));
    m_schede = new QTabWidget(this);
    m_schede->setObjectName(QStringLiteral("SSTab1"));
    // Each page scrolls where the screen is too small for the tallest of them.
    QList<AreaScorrevole *> pagine;
    // Wraps a page in a scroll area, adds it as a tab and notes the area for adattaAlloSchermo()
    // at the end.
    const auto scheda = [this, &pagine](QWidget *pagina, const QString &titolo) {
        pagine << new AreaScorrevole(pagina);
        m_schede->addTab(pagine.back(), titolo);
    };
    m_generale = new SchedaGenerale(m_modello, m_schede);
    scheda(m_generale, QStringLiteral("Generale"));
    const QString titoli[] = {QStringLiteral("Prospetto"), QStringLiteral("Prospetto+Colonne"),
                              QStringLiteral("Tabulato colonne")};
    for (int i = 0; i < 3; ++i) {
        m_profili[size_t(i)] = new SchedaProfilo(m_modello, i, m_schede);
        scheda(m_profili[size_t(i)], titoli[i]);
    }
    auto *grafica = new QCheckBox(QStringLiteral("Disabilita stampa grafica nei prospetti archivio"), this);
    grafica->setObjectName(QStringLiteral("chkGraficaArchivi"));
    m_profili[0]->aggiungiInAlto(grafica);
    connect(grafica, &QCheckBox::clicked, this,
            [this](bool spuntata) { m_modello.graficaArchivi = spuntata; });
    m_schedine = new SchedaSchedine(m_modello, m_schede);
    scheda(m_schedine, QStringLiteral("Schedine"));
    m_aggiornamenti = new SchedaAggiornamenti(m_modello, m_schede);
    scheda(m_aggiornamenti, QStringLiteral("Aggiornamenti"));

    auto *pulsanti = pulsantiOkAnnulla(this, QStringLiteral("OK"), false);
    // The shared helper names the button cmdAnnulla; in this window it goes by cmdCancel.
    if (auto *annulla = findChild<QPushButton *>(QStringLiteral("cmdAnnulla")))
        annulla->setObjectName(QStringLiteral("cmdCancel"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_schede);
    layout->addLayout(pulsanti);

    // The printer lists hold what the printing system answers now, within its bound.
    VPSistemaStampa::risponde();
    // Must precede the mostra() calls, which read the working values it fills.
    m_modello.MostraImpostazioni();
    m_generale->mostra();
    for (SchedaProfilo *p : m_profili)
        p->mostra();
    grafica->setChecked(m_modello.graficaArchivi == 1);
    m_schedine->mostra();
    m_aggiornamenti->mostra();
    m_schede->setCurrentIndex(0);
    adattaAlloSchermo(*this, pagine);
}

frmOptions::~frmOptions() = default;

// A refusal shows its reason and leaves the window open with the edits intact. Folders are created
// only once the values have passed, and the settings are written only if that succeeded too.
void frmOptions::accept()
{
    QString motivo = m_modello.motivoRifiuto();
    if (motivo.isEmpty())
        motivo = m_modello.creaCartelleScelte();
    if (!motivo.isEmpty()) {
        Prompter::get().messaggio(motivo, Prompter::SoloOk, Prompter::Avviso,
                                  QStringLiteral("Configurazione"));
        return;
    }
    // Comes before the dialog closes, so a caller returning from exec() already finds the new
    // settings.
    m_modello.AccettaImpostazioni();
    QDialog::accept();
}
