#include "core/ScritturaImpostazioni.h"

#include "core/Impostazioni.h"

#include <QAbstractEventDispatcher>

ScritturaImpostazioni::ScritturaImpostazioni()
{
    // Every loop of the thread, a window's own included, passes there at each turn, as it goes on to wait
    // for what comes next: a change is written as soon as the code that made it has returned to a loop,
    // before Qt looks at the X server's events again and finds the connection gone.
    if (QAbstractEventDispatcher *ciclo = QAbstractEventDispatcher::instance())
        m_attesa =
            QObject::connect(ciclo, &QAbstractEventDispatcher::aboutToBlock, &SalvaImpostazioniCambiate);
}

ScritturaImpostazioni::~ScritturaImpostazioni()
{
    QObject::disconnect(m_attesa);
}
