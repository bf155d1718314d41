#pragma once

#include "core/Colonna.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// One draw of the draw archive as it lies in "Estrazioni.dat": 61 bytes, little-endian, the
// fields packed one after another in this order.
struct RecordEstrazione
{
    static constexpr int Lunghezza = 61;
    static constexpr int Numerone = 11;

    int32_t Numero = 0;
    uint8_t Giorno = 0;
    uint8_t Mese = 0;
    int16_t Anno = 0;
    uint8_t Ora = 0;
    // 1..10 the drawn numbers in the order they were entered, 11 the Numerone; 0 = empty.
    // Entry 0 is not stored.
    std::array<uint8_t, 12> Numeri{};
    uint8_t NumeroniRealizzati = 0;
    float Vincita10 = 0;
    float Vincita9 = 0;
    float Vincita8 = 0;
    float Vincita7 = 0;
    double Montepremi = 0;
    int32_t Riservato = 0;
    float Vincita9Piu = 0;
    float Vincita8Piu = 0;
    float Vincita7Piu = 0;

    // Entry i (1..11) as a number 1..20; an empty entry, or a byte that is no number, is 0.
    // The statistics and every look-up read entries through this.
    int Estratto(int i) const;
    // The drawn numbers 1..10 as a number set.
    Colonna NumeriEstratti() const;
    // The first drawn number (entries 1..10, in their order) that an earlier entry already holds;
    // 0 when none repeats. Empty entries repeat nothing, and the Numerone is drawn apart.
    int NumeroRipetuto() const;

    // Writes the 61 bytes of the record at destinazione.
    void scrivi(char *destinazione) const;
    QByteArray codifica() const;
    // The record whose 61 bytes start at sorgente.
    static RecordEstrazione leggi(const char *sorgente);

    bool operator==(const RecordEstrazione &) const = default;
};
