#pragma once

// The printing library's requests within a bound of the program's own, where the printing system is
// CUPS.
#ifdef CV_CUPS

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>
#include <cups/cups.h>

#include <chrono>

// A connection to the printing system where the process looks for it (a local socket, a port, a host
// on the network), made within limite; null where none was. Only the name lookup of a server on the
// network is beyond the bound's reach: asked on a thread of its own, the window thread never waits
// on it (VPInterrogazioneStampa, VPConsegnaLavoro).
http_t *VPConnettiSistemaStampa(std::chrono::milliseconds limite);

// The library ends a wait on the connection once the interval it was given has passed with nothing
// come, unless it is told to go on; but once the head of an answer has come, it waits for the body
// only for that interval, asking nobody, and takes a body that comes later for a broken answer. A
// scheduler on a loaded machine may well write the body a while after the head: before each request
// the interval is made what is left of the bound, so that only the bound ends a wait.
void VPAttendiFinoAlLimite(http_t *http, QDeadlineTimer &scadenza);

// The address by which a request names the printer coda (a queue, without an instance).
QByteArray VPIndirizzoStampante(const QString &coda);
// The address by which a request names the job of that number.
QByteArray VPIndirizzoLavoro(int numero);

#endif
