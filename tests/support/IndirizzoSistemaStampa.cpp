#include "IndirizzoSistemaStampa.h"

#include <QtGlobal>

#include <cups/cups.h>

IndirizzoSistemaStampa::IndirizzoSistemaStampa(const QByteArray &indirizzo, const QByteArray &configurazione)
{
    // The program finds its printing system, the system's configuration folder (where the library
    // reads a queue's printer description and the default options) and its default printer by these
    // variables.
    for (const char *nome : {"CUPS_SERVER", "CUPS_SERVERROOT", "PRINTER", "LPDEST"})
        m_prima.append({nome, qgetenv(nome)});
    qputenv("CUPS_SERVER", indirizzo);
    // The library reads this one once for each thread, as the thread first uses it: a thread that
    // has printed before keeps the folder it read then, which for a test program is an empty one of
    // its own, never the machine's.
    if (!configurazione.isEmpty())
        qputenv("CUPS_SERVERROOT", configurazione);
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    // The library keeps the server it first talked to: it is told the new one.
    cupsSetServer(indirizzo.constData());
}

IndirizzoSistemaStampa::~IndirizzoSistemaStampa()
{
    for (const auto &[nome, valore] : m_prima) {
        if (valore.isNull())
            qunsetenv(nome.constData());
        else
            qputenv(nome.constData(), valore);
    }
    cupsSetServer(nullptr);
}
