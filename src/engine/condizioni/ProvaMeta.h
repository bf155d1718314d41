#pragma once

#include "engine/condizioni/ColonnaInEsame.h"
#include "engine/condizioni/Regole.h"

// "I & II Metà": how many numbers lie in 1..10 and how many in 11..20.
struct ProvaMeta
{
    Terna primaMeta, secondaMeta;

    bool verifica(const ColonnaInEsame &c, ContatoriRecuperi &r) const;
};
