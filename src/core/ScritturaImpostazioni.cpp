#include "core/ScritturaImpostazioni.h"

#include "core/Impostazioni.h"

#include <QAbstractEventDispatcher>

ScritturaImpostazioni::ScritturaImpostazioni()
{
    // Every loop of the thread, a window's own included, passes there at each turn, before it waits for
    // what comes next: a change is written once the code that made it has returned to a loop, before the
    // events after it are handled, the end of the X connection among them.
    if (QAbstractEventDispatcher *ciclo = QAbstractEventDispatcher::instance())
        m_attesa =
            QObject::connect(ciclo, &QAbstractEventDispatcher::aboutToBlock, &SalvaImpostazioniCambiate);
}

ScritturaImpostazioni::~ScritturaImpostazioni()
{
    QObject::disconnect(m_attesa);
}
