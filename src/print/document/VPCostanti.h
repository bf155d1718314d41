#pragma once

#include <QRgb>

// Codes understood by the print document. Reports are written against these numbers, so they
// never change meaning.
namespace VP {

// Settings of a table cell, row or column, used with VPDocumento::setTableCell.
enum Cella {
    Righe = 1,             // row count of the table (whole table)
    Colonne = 2,           // column count of the table (whole table)
    AltezzaRiga = 7,       // row height in twips, or a text with a unit ("0.9cm"); 0 = automatic
    RigaSopra = 8,         // 1 = a rule above the row
    LarghezzaColonna = 13, // column width in twips, or a text with a unit
    RigaDopoColonna = 14,  // 1 = a rule on the right of the cell
    SpanColonne = 17,      // the cell spans this many columns
    Testo = 18,            // cell text; a line feed (or CR LF) starts a new line
    Allineamento = 19,     // alignment code, see Allineamenti
    ColoreSfondo = 20,     // fill colour (BGR long)
    ColoreTesto = 21,      // text colour (BGR long)
    NomeFont = 23,
    DimensioneFont = 24, // points
    Grassetto = 25,
    Corsivo = 26,
    Sottolineato = 27,
    Barrato = 28,
    Immagine = 29,             // a picture: a resource path or a QImage
    AllineamentoImmagine = 30, // alignment code of the picture in its cell
    SpanRighe = 41,            // the cell spans this many rows
    RientroTabella = 50,       // whole table: its left edge this far right of the left margin, in
                               // twips or a text with a unit; 0 = at the margin
    TabellaCentrata = 51,      // whole table: 1 = centred between the margins, in place of the
                               // indent; a table wider than them stays at the left margin
    RigheIntestazione = 52,    // whole table: its first rows, its headings, stand again at the top
                               // of every page it goes on over; 0 = none
};

// The nine alignment codes, numbered row by row: horizontal = code % 3, vertical = code / 3.
enum Allineamenti {
    SinistraAlto = 0,
    CentroAlto = 1,
    DestraAlto = 2,
    SinistraCentro = 3,
    CentroCentro = 4,
    DestraCentro = 5,
    SinistraBasso = 6,
    CentroBasso = 7,
    DestraBasso = 8,
};

// Border of the tables that follow.
enum Bordi {
    BordoNessuno = 0,
    BordoCornice = 4,        // outer frame only
    BordoGriglia = 7,        // every line (the resting value)
    BordoCorniceRighe = 8,   // outer frame and the lines between rows
    BordoCorniceColonne = 9, // outer frame and the lines between columns
};

// Page style: 0 plain pages, 3 a rule under the page header and one over the page footer.
enum StiliPagina {
    PaginaSemplice = 0,
    PaginaConRighe = 3,
};

enum Orientamenti {
    Verticale = 0,
    Orizzontale = 1,
};

constexpr double TwipsPerPunto = 20.0;
constexpr double SpessoreRighe = 15.0; // table rules and page rules, in twips
constexpr double Tolleranza = 0.01;    // twips: positions closer than this are the same
constexpr double TwipsPerPollice = 1440.0;
constexpr double TwipsPerCm = 1440.0 / 2.54;

// Colours travel as 32-bit values with red in the low byte, as the stored page records keep them.
inline QRgb coloreDaLong(long v)
{
    return qRgb(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
inline long longDaColore(QRgb c)
{
    return long(qRed(c)) | (long(qGreen(c)) << 8) | (long(qBlue(c)) << 16);
}

} // namespace VP
