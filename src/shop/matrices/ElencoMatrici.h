#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

class clsMatrici;

// The matrix list that "Seleziona Matrici" prints: for every count of numbers and of fixed
// numbers in the chosen ranges, the matrices the library view offers, kept by column count
// and kind. A matrix appears once for every count of fixed numbers that selects it.
struct SceltaElencoMatrici
{
    int32_t colonneMin = 1;
    int32_t colonneMax = 999999;
    int numeriMin = 10;
    int numeriMax = 20;
    int fisseMin = 0;
    int fisseMax = 3;
    bool ridotti = true;
    bool ortogonali = true;
    bool condizionati = true;

    // Reads the six boxes as typed: each its leading number, rounded; a count of numbers or
    // fixed numbers outside 0..255 counts as 0.
    static SceltaElencoMatrici daTesti(const QString &colonneMin, const QString &colonneMax,
                                       const QString &numeriMin, const QString &numeriMax,
                                       const QString &fisseMin, const QString &fisseMax);
};

// Two cells a row: the three descriptions joined by blanks, and the column count. The view
// must be loaded; the ranges are first brought into line (at most 20 numbers, a minimum above
// its maximum lowered to it).
QList<QStringList> RigheElencoMatrici(clsMatrici &matrici, SceltaElencoMatrici scelta);
