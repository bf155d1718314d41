#pragma once

class clsSistema;

// How a run treats its accepted columns, decided once from the mode and the system.
struct RottaSviluppo
{
    enum Percorso { Diretto, InMemoria, FileTemporaneo };
    enum Uscita { Nessuna, FileColonne, Temporaneo, Memoria };

    Percorso percorso = Diretto;
    Uscita uscita = Nessuna;
    bool scartoMinimo = false;
    int condiviseMassime = 0; // the most numbers two kept columns may share
    bool generatore = false;

    static RottaSviluppo decidi(const clsSistema &s, int modo);
};
