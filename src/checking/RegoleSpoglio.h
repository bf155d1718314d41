#pragma once

#include "checking/EstrazioneSpoglio.h"
#include "model/LettoreFileColonne.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The rules every check scores by: effective points, prizes, the points of a multiple column's
// single columns, and which column files a check can score.

using TabellaPunti = std::array<double, 11>;

// The settings a check takes: the price of one single column and the columns of one slip.
struct ParametriSpoglio
{
    double prezzoColonna = 0;
    double colonnePerSchedina = 1;
};

// The category each number of points wins in: itself, and with the second side played (play
// type 2) 0, 1, 2, 3 count as 10, 9, 8, 7. A category of 7 or more wins.
std::array<int, 11> PuntiEffettivi(bool secondoLato);
inline bool secondoLato(uint8_t vinciCon)
{
    return vinciCon == 2;
}

// The prize of one single column by its points. Without archive prizes the check presumes
// them from the column price: 10000, 100, 10 and 2 times it for 10 to 7 points, or 10000,
// 1100, 60 and 17 times it when the Numerone is hit. With archive prizes 9 to 7 points take the
// "+" prizes when the Numerone is hit. With the second side played, 0 to 3 points pay as 10 to 7.
TabellaPunti PremiSpoglio(const std::optional<PremiArchivio> &premi, bool centrato, bool secondoLato,
                          double prezzoColonna);

// The Numerone is hit only when the file and the draw both have one, and it is the same.
inline bool NumeroneCentrato(uint8_t delFile, uint8_t dellEstrazione)
{
    return delFile != 0 && delFile == dellEstrazione;
}

// Why the draw cannot be checked: the error met reading it, or more than ten numbers; empty
// when it can.
QString ErroreEstrazione(const EstrazioneLetta &estrazione);

// Entry s: the single 10-number columns with s points among those a column of numeri numbers
// stands for, when punti of its numbers are drawn. Worked out once for every pair.
const std::array<int32_t, 11> &DistribuzioneColonna(int punti, int numeri);

// A column file as a check reads it. A file that cannot be read gives its Italian description;
// one shorter than its trailer, or with a merged flag above 1 or a column of more than 14
// numbers, is read but not fit for a check.
struct FileDaControllare
{
    QString errore;
    bool valido = false;
    FileColonneLetto file;
};
FileDaControllare LeggiFileDaControllare(const QString &percorso, ConteggioRecord conteggio);
