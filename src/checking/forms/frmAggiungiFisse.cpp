/*
 * Lets the user mark numbers on a grid and add them to column files, one run per press of "Avanti
 * >>". Grid and window work on the same m_scelta, so avanti() takes the marks from there, checks
 * them, asks for the two paths and hands everything to a progress window. No path through avanti()
 * closes the dialog, which leaves the marks ready for another file.
 */
#include "checking/forms/frmAggiungiFisse.h"

#include "checking/forms/GrigliaFisse.h"
#include "checking/forms/frmAggiungiFisseMonitor.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmAggiungiFisse::frmAggiungiFisse(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Aggiungi Fisse"));
    auto *layout = new QVBoxLayout(this);
    auto *fraPronostico = new QGroupBox(this);
    fraPronostico->setObjectName(QStringLiteral("fraPronostico"));
    auto *cornice = new QVBoxLayout(fraPronostico);
    Griglia = new GrigliaFisse(m_scelta, fraPronostico);
    cornice->addWidget(Griglia, 0, Qt::AlignCenter);
    layout->addWidget(fraPronostico);
    auto *pulsanti = new QHBoxLayout;
    cmdOK = new QPushButton(QStringLiteral("Avanti >>"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdAnnulla = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    // Chiudi must not become the default button on taking the focus; that role stays with Avanti.
    cmdAnnulla->setAutoDefault(false);
    pulsanti->addStretch();
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdAnnulla);
    layout->addLayout(pulsanti);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, &frmAggiungiFisse::avanti);
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    Griglia->setFocus();
}

void frmAggiungiFisse::avanti()
{
    // An empty reason means the marks are acceptable. Checking first spares the user two file
    // dialogs that would lead nowhere.
    if (const QString motivo = m_scelta.motivoRifiuto(); !motivo.isEmpty()) {
        Prompter::get().messaggio(motivo, Prompter::SoloOk, Prompter::Critico, QStringLiteral("ATTENZIONE!"));
        return;
    }
    const QString filtro = filtroQt(gFiltroColonne);
    const QString origine = Prompter::get().apriFile(
        QStringLiteral("Selezionare il file colonne di origine..."), gPathDefaultColonne, filtro);
    // An empty path ends the run before the progress window is created.
    if (origine.isEmpty())
        return;
    const QString destinazione = Prompter::get().salvaFile(
        QStringLiteral("Selezionare il file colonne di destinazione..."), gPathDefaultColonne, filtro);
    if (destinazione.isEmpty())
        return;
    frmAggiungiFisseMonitor monitor(this);
    monitor.RunMe(origine, destinazione, m_scelta.segni());
}
