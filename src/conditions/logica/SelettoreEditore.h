#pragma once

#include "conditions/logica/AccessoPunti.h"

#include <QString>

#include <functional>

// One score selector of an AND editor: the frame around it, its row caption, its range (the
// top may follow Giocata) and the setting it edits.
struct SelettoreEditore
{
    QString nomeCornice;
    QString didascalia;
    QString nomeSelettore;
    QString etichettaPresenze;
    int minimo;
    std::function<int(int giocata)> massimo;
    AccessoPunti accesso;
};
