/*
 * Answers the update check's requests by opening a window for each and returning what its RunMe
 * gives.
 */
#include "update/forms/PorteFinestre.h"

#include "update/forms/frmUpdateDownload.h"
#include "update/forms/frmUpdateRegistrazione.h"
#include "update/forms/frmUpdateSetFile.h"

#include <QApplication>

PorteFinestre::PorteFinestre(ServizioDownload &servizio, QString cartella, QWidget *genitore)
    : m_servizio(servizio), m_cartella(std::move(cartella)), m_genitore(genitore)
{}

PorteFinestre::~PorteFinestre()
{
    // Takes away an hourglass still showing when the check ends; without one this does nothing.
    attesa(false);
}

bool PorteFinestre::scegli(clsListaFile &lista)
{
    frmUpdateSetFile finestra(m_genitore);
    return finestra.RunMe(lista);
}

bool PorteFinestre::account(const QString &registrato, int32_t lock)
{
    frmUpdateRegistrazione finestra(m_servizio, m_genitore);
    return finestra.RunMe(registrato, lock);
}

int PorteFinestre::scarica(clsListaFile &lista)
{
    frmUpdateDownload finestra(m_servizio, m_cartella, m_genitore);
    return finestra.RunMe(lista);
}

void PorteFinestre::attesa(bool inCorso)
{
    // Qt stacks override cursors, so each set needs exactly one restore. Ignoring a repeated
    // request keeps them paired.
    if (inCorso == m_attesa)
        return;
    m_attesa = inCorso;
    if (inCorso)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    // Lets the cursor change take effect before the caller goes on.
    QCoreApplication::processEvents();
}
