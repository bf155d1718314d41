#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// One table of the statistics viewer as the user sees it: row 0 the column headings, the data
// rows below, every cell a text, and per row the mark of "Ritardi Massimi". The window shows it,
// the print and the chart read it.
class TabellaArchivio
{
public:
    TabellaArchivio() = default;
    TabellaArchivio(int righe, int colonne);

    int Rows() const { return int(m_celle.size()); }
    int Cols() const { return m_colonne; }
    // Rows past the new count are dropped, new rows are empty.
    void setRows(int righe);
    QString TextMatrix(int riga, int colonna) const { return m_celle.value(riga).value(colonna); }
    void setTextMatrix(int riga, int colonna, const QString &testo);
    const QList<QStringList> &celle() const { return m_celle; }

    bool Segnata(int riga) const
    {
        return riga >= 0 && riga < int(m_segnate.size()) && m_segnate[std::size_t(riga)];
    }

    // Reorders the data rows on one column's texts, each row whole with its mark: two cells
    // compare as numbers when both read as numbers, as texts otherwise. Equal cells keep their
    // order.
    void Ordina(int colonna, bool decrescente);
    // Marks every data row whose delay ("RITARDO", third column from the end) has reached its
    // longest delay ("RIT. MAX", second from the end); when any did, sorts on the delay,
    // longest first. Returns the rows that matched.
    int SegnaRitardiMassimi();

private:
    int m_colonne = 0;
    QList<QStringList> m_celle;
    std::vector<bool> m_segnate;
};

// A numeric cell: the value with its decimals in the regional format, without grouping,
// followed by three blanks.
QString TestoCella(double valore, int decimali);
// The value of a cell whose whole text (blanks at the ends aside) is a number in the regional
// format; nothing for any other text.
std::optional<double> ValoreCella(const QString &testo);
// The number a cell begins with (regional decimal sign), 0 when it begins with none.
double NumeroInizialeCella(const QString &testo);
