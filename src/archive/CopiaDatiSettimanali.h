#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

class clsDati;

// The weekly-data window's working copy: what its boxes hold, filled from the weekly data when
// the window opens and stored back only on "Salva e chiudi".
struct CopiaDatiSettimanali
{
    static constexpr int Picchetti = 20;
    static constexpr int NessunaOra = -1;

    QString numero; // the next draw's number, as typed
    QDate data;
    int ora = NessunaOra; // item of the hour list, 0..12 for 08:00..20:00
    // The last draw's boxes as typed: 0..9 the numbers, 10 the Numerone.
    std::array<QString, 11> estrazione;
    std::array<QString, Picchetti + 1> descrizioni;            // 1..20
    std::array<std::array<int16_t, 21>, Picchetti + 1> pesi{}; // [picchetto 1..20][number 1..20]

    static CopiaDatiSettimanali da(const clsDati &dati);
    // Stores the copy: the hour only when an item is chosen, a draw box as its number 1..20
    // (else 0).
    void salvaIn(clsDati &dati) const;

    // A picchetto's weights as its boxes show them: a weight outside 1..999 becomes 0.
    void normalizzaPicchetto(int picchetto);

    bool operator==(const CopiaDatiSettimanali &) const = default;
};

// The hour list holds 08:00 to 20:00. The item of a stored hour, read as a number, or none.
int indiceOra(const QString &ora);
// An item's text in the list ("08:00") and as stored ("08").
QString voceOra(int indice);
QString oraDaIndice(int indice);

// A weight box's value: its number when 1..999, rounded halves to even; else 0.
int16_t pesoDaTesto(const QString &testo);
// A draw box's value: its number when 1..20, rounded halves to even; else 0.
int numeroDaTesto(const QString &testo);
