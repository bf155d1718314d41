#pragma once

#include "Percorso.h"

#include <QList>

#include <cstdint>
#include <vector>

// Journeys on a reduced system of sixteen numbers, guarantee 9 if 10, built by the steps a user
// takes: File > Nuovo, Progetto > Pronostico, Sviluppo > Configura sviluppo, Sviluppo > Sviluppo
// sistema.
class PercorsoRidotto : public Percorso
{
protected:
    static constexpr int NumeriInGioco = 16;

    // The numbers 1 to 16 in play, developed.
    void costruisciRidotto();
    // Everything but the development: the new system, its forecast of sixteen numbers and the
    // reduction chosen.
    void impostaRidotto(const QList<int> &pronostico);
    // File > Salva tutto: a new system goes to the systems' folder with no question, its column
    // file beside it.
    void salvaTutto();
    // The text of a label of the main window as the user reads it there, shortened as it is
    // shown; a label out of sight fails the test and reads empty.
    QString letta(const QString &nome);

    // As long a name as a user gives a system of the week.
    QString nomeSistema() const { return QStringLiteral("SistemaSettimanaleDiDicembre2026"); }
    QString fileSistema() const
    {
        return dati().filePath(QStringLiteral("Sistemi/") + nomeSistema() + ".Cvs");
    }
    QString fileColonne() const
    {
        return dati().filePath(QStringLiteral("Sistemi/") + nomeSistema() + ".Cvc");
    }
};
