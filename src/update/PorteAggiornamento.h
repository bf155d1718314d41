#pragma once

#include <QString>

#include <cstdint>

class clsListaFile;

// The windows an update check opens, and its waiting pointer. The program passes its windows;
// tests pass their own answers.
class PorteAggiornamento
{
public:
    virtual ~PorteAggiornamento() = default;
    // The choice window: true when the user confirmed; the list's FileOK then says what.
    virtual bool scegli(clsListaFile &lista) = 0;
    // The account window: true on "Avanti >>", the account globals then hold what was typed.
    virtual bool account(const QString &registrato, int32_t lock) = 0;
    // The download window; the number of items that arrived.
    virtual int scarica(clsListaFile &lista) = 0;
    // The hourglass on or off, letting pending events through.
    virtual void attesa(bool inCorso) { (void)inCorso; }
};
