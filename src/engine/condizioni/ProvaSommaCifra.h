#pragma once

#include "engine/condizioni/Caratteristiche.h"
#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

// "Somma in Cifra": the digit sum of the column sum, repeated down to one digit.
struct ProvaSommaCifra
{
    Terna cifra;

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const
    {
        return ProvaValore(sommaInCifra(c.somma), cifra, r);
    }
};
