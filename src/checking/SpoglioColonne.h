#pragma once

#include "checking/EstrazioneSpoglio.h"
#include "checking/RegoleSpoglio.h"

#include <QList>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// One of the ten best columns of a check: its effective points (-1 for a place still empty)
// and its numbers.
struct ColonnaMigliore
{
    int punteggio = -1;
    Colonna colonna = 0;
};

// A winning column: its record in the file (from 1) and its single columns in the categories of
// the list's columns 3 to 6. Kept small: a check may find a winner in every column.
struct RigaVincente
{
    int32_t colonna = 0;
    std::array<int32_t, 4> categorie{};

    // The list row: the slip and the place in it as counts, the categories in plain digits.
    QStringList testi(double colonnePerSchedina) const;
};

// What the check of one column file against a draw found, as the checking window shows it.
struct RisultatoSpoglio
{
    // Why the check could not run; empty when it ran.
    QString errore;
    bool centrato = false;    // the Numerone is hit
    bool secondoLato = false; // play type 2
    bool daArchivio = false;
    Colonna estratti = 0;
    int32_t colonne = 0; // the column records of the file
    int32_t lette = 0;   // of which scored so far
    double colonnePerSchedina = 1;
    bool concluso = false;
    TabellaPunti Totali{};    // single 10-number columns by points
    TabellaPunti Colonnari{}; // column records by points
    TabellaPunti Premi{};     // prize of one single column by points
    double costo = 0;
    double vincite = 0;
    std::array<ColonnaMigliore, 10> Migliori{};
    std::vector<RigaVincente> righe;

    // The six column titles of the list of winning columns, and a row of it.
    QStringList intestazioni() const;
    QStringList riga(std::size_t i) const { return righe[i].testi(colonnePerSchedina); }
    // The captions of the rows of points 0 to 10 once a check has run.
    QString didascaliaPunti(int punti) const;
    QString didascaliaVincite() const;
    QString didascaliaSaldo() const;
    // The progress bar: its value 0 to 100 and its caption.
    int valoreAvanzamento() const;
    QString didascaliaAvanzamento() const;
};

// Scores the column file at percorso against the draw. The file is read once; aggiorna, when
// given, sees the result so far after every 100 columns. A file that cannot be checked, or a
// draw that could not be read, gives the result with only its error.
RisultatoSpoglio EseguiSpoglio(const QString &percorso, const EstrazioneLetta &estrazione,
                               const ParametriSpoglio &parametri,
                               const std::function<void(const RisultatoSpoglio &)> &aggiorna = {});

// The captions of the rows of points before any check: "0 : " to "10 : ".
QString didascaliaPuntiIniziale(int punti);
