#pragma once

#include <QString>

class clsCruciverba;

// What the summary panel of the crossword window shows for a document: the label texts (an
// empty text is a hidden label), the cost and which cell buttons work.
struct RiepilogoCruciverba
{
    QString or1;
    QString or2;
    QString ve1;
    QString ve2;
    QString di1;
    QString di2;
    // "COSTO SISTEMA: ..." with a type set, else empty (the cost and share fields are hidden).
    QString costo;
    bool conTipo = false;
    // "...", "Completa" and "Cancella Numeri" follow conTipo.
    bool inserisciFissa = false;

    static RiepilogoCruciverba da(const clsCruciverba &cruciverba);
    // "INTEGRALI in DECINE", "Garanzia 1 QUATERNA con 5 esatti in DECINE".
    static QString testoSviluppo(const clsCruciverba &cruciverba, int direzione);
};
