#pragma once

#include "Percorso.h"

// Journeys on a reduced system of sixteen numbers, guarantee 9 if 10, built by the steps a user
// takes: File > Nuovo, Progetto > Pronostico, Sviluppo > Configura sviluppo, Sviluppo > Sviluppo
// sistema.
class PercorsoRidotto : public Percorso
{
protected:
    static constexpr int NumeriInGioco = 16;

    void costruisciRidotto();
    // File > Salva tutto: a new system goes to the systems' folder with no question, its column
    // file beside it.
    void salvaTutto();

    QString nomeSistema() const { return QStringLiteral("Ridotto16"); }
    QString fileSistema() const { return dati().filePath(QStringLiteral("Sistemi/Ridotto16.Cvs")); }
    QString fileColonne() const { return dati().filePath(QStringLiteral("Sistemi/Ridotto16.Cvc")); }
};
