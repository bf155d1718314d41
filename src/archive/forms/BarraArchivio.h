#pragma once

#include "core/CadenzaAggiornamento.h"

#include <QEventLoop>

#include <cstdint>

class QProgressBar;
class QWidget;

// The green, textless progress bar of the archive's long-work windows.
QProgressBar *creaBarraArchivio(QWidget *parent);

// Long work's progress on an archive bar, by time and not by how often the work reports, for the
// wait a window shows not to grow with it: the bar takes the work's progress no more often than
// every 100 ms (a visible bar repaints at once when its value moves), and the window system's and
// the user's events get through no more often than every 30 ms.
class AvanzamentoBarraArchivio
{
public:
    AvanzamentoBarraArchivio(QProgressBar *barra, const Orologio &orologio);

    // Shows fatto of totale, both brought within what the bar holds, when the bar last took a
    // value long enough ago.
    void mostra(int64_t fatto, int64_t totale);
    // Lets the pending events of the kinds given through, when they last got through long enough
    // ago.
    void pompa(QEventLoop::ProcessEventsFlags tipi);

private:
    QProgressBar *m_barra;
    CadenzaAggiornamento m_disegno;
    CadenzaAggiornamento m_pompa;
};
