#pragma once

#include <QString>

class clsSistema;

// What the development configuration's controls hold. The dialog fills them from the system
// when it opens and writes them back when it closes, whichever button closed it.
struct ConfigurazioneSviluppo
{
    int tipo = 0;      // 0 not reduced, 1 reduced, 2 maximum representativeness
    int garanzia = -1; // position in the guarantee list of the system's Giocata; -1 none
    QString scarto;    // gap between columns (maximum representativeness)
    QString vincite;   // guaranteed wins
    int modalita = -1; // position in the mode list " N. 1" .. " N. 4"; -1 none
    int velocita = 0;  // 0..10
    bool ottimizzata = false;
    bool superRidotto = false;
    bool primato = false;
    bool calcoloVincite = false;
    QString percentuale; // guaranteed percentage
    QString tentativo;   // record attempt

    static ConfigurazioneSviluppo daSistema(const clsSistema &sistema);
    // Stores every value that keeps to its rule; a value that breaks it leaves its setting
    // as it was. With no guarantee chosen (the stored pair is not in the list) the stored
    // pair stays.
    void scriviIn(clsSistema &sistema) const;
};
