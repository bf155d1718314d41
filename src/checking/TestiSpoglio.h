#pragma once

#include <QString>

#include <array>

struct RecordEstrazione;

// How the checking windows write their figures, in the program's locale.

// A count: whole, with digit grouping ("184.756").
QString testoConteggio(double valore);
// An amount: two decimals with digit grouping ("1.099,00").
QString testoImporto(double valore);
// Money: the amount, a blank and the currency symbol ("1.099,00 €").
QString testoDenaro(double valore);

// A run's progress value 0 to 100, the share done rounded half to even; 100 at its end.
int valoreAvanzamento(double fatti, double totale, bool concluso);
// A run's progress caption: "100 su 250" while it runs, "... di 250 " + unita at its end.
QString didascaliaAvanzamento(double fatti, double totale, bool concluso, const QString &unita);

// What a draw entry panel shows of an archive draw.
struct TestiEstrazioneArchivio
{
    QString data;                      // the long date, a blank and the hour as "hh:00"
    QString numero;                    // the draw's number
    QString realizzati;                // the 10+ / 0+ wins of the draw
    std::array<QString, 4> vincite;    // categories 10, 9, 8, 7
    std::array<QString, 3> vincitePiu; // categories 9+, 8+, 7+
    QString montepremi;
    QString estratti; // the ten entries in record order, two blanks apart
    QString numerone;
};
TestiEstrazioneArchivio DescriviEstrazione(const RecordEstrazione &estrazione);
