#pragma once

#include "archive/FamigliaStatistica.h"
#include "archive/RecordEstrazione.h"

#include <QByteArray>
#include <QString>

#include <array>

// The seven statistics tables of the analysed draws, built one draw at a time.
class CalcoloStatistiche
{
public:
    static constexpr int32_t LunghezzaRecord = 16;

    CalcoloStatistiche();

    void aggiungi(const RecordEstrazione &estrazione);
    int32_t Analizzate() const { return m_analizzate; }

    // The events of one draw that the families count, read from its entries 1..10 with empty
    // entries and bytes that are no number as 0.
    struct Eventi
    {
        int pari = 0;         // even entries
        int seriePari = 0;    // longest run of even entries in the sorted draw
        int serieDispari = 0; // longest run of entries that are not even
        int consecutivi = 1;  // longest run of entries each 1 more than the one before
        int somma = 0;
    };
    static Eventi eventi(const RecordEstrazione &estrazione);

    // The table files, name and contents, in the order they are written.
    struct FileTabella
    {
        QString nome;
        QByteArray contenuto;
    };
    std::array<FileTabella, 7> tabelle() const;

    static QByteArray codifica(const RecordStatistica &r);

private:
    QByteArray famiglia(const FamigliaStatistica &f, int primo, int ultimo) const;

    int32_t m_analizzate = 0;
    FamigliaStatistica m_numeri;
    FamigliaStatistica m_numerone;
    FamigliaStatistica m_ambi;
    FamigliaStatistica m_pari;
    FamigliaStatistica m_seriePari;
    FamigliaStatistica m_serieDispari;
    FamigliaStatistica m_consecutivi;
    FamigliaStatistica m_somma;
};
