/*
 * Holds the one program-wide keyring pointer, which set replaces without deleting the former.
 */
#include "core/Portachiavi.h"

namespace {
Portachiavi *installato = nullptr;
}

Portachiavi *Portachiavi::get()
{
    return installato;
}

void Portachiavi::set(Portachiavi *p)
{
    installato = p;
}
