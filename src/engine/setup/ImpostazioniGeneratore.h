#pragma once

#include <QString>

class clsSistema;

// What the column generator's controls hold; written back only on OK.
struct ImpostazioniGeneratore
{
    QString colonne;   // columns to generate; empty = generator off
    QString scarto;    // minimum difference between generated columns
    int picchetto = 0; // 0 plain random draw, 1..20 weighted by that picchetto
    bool randomize = false;

    static ImpostazioniGeneratore daSistema(const clsSistema &sistema);
    // Each box value that keeps to its rule is stored; one that breaks it leaves its
    // setting as it was, while the others are stored all the same.
    void scriviIn(clsSistema &sistema) const;
};
