#pragma once

#include <QMetaObject>

// The settings written as the run changes them, as a desktop program's settings are: each time the
// window thread has done what there was to do and is about to wait for the user, whatever a confirmed
// window, a pick, a save or an open changed goes to the store (SalvaImpostazioniCambiate). An end that
// is no close (a display gone, a crash, a kill) then loses nothing the user confirmed. Held on the
// window thread, with its event loop made, for as long as the run's settings are to be kept.
class ScritturaImpostazioni
{
public:
    ScritturaImpostazioni();
    ~ScritturaImpostazioni();
    ScritturaImpostazioni(const ScritturaImpostazioni &) = delete;
    ScritturaImpostazioni &operator=(const ScritturaImpostazioni &) = delete;

private:
    QMetaObject::Connection m_attesa;
};
