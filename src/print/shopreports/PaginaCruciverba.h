#pragma once

#include "print/document/VPDocumento.h"
#include "print/shopreports/GeometriaCruciverba.h"

#include <QString>
#include <cstdint>

struct DatiAnteprima;
class VistaCruciverba;

// The drawing steps the crossword and figure reports and coupons share, on the preview's
// document for its profile.
class PaginaCruciverba
{
public:
    PaginaCruciverba(DatiAnteprima &anteprima, const VistaCruciverba &cruciverba);

    VPDocumento &vp() const { return m_vp; }
    const VistaCruciverba &cruciverba() const { return m_c; }
    double larghezza() const { return m_vp.LarghezzaStampabile(); }
    bool tabelleIntere() const;

    // Throws the "Errore!" the preview shows when the document's layout cannot be drawn: a kind
    // outside 1..4, a longest line below 1, grid sizes outside 10..20.
    void controllaDisegno(const char *costruttore) const;
    // Throws the same when the page leaves no room for a cell.
    static void controllaLato(float lato, const char *costruttore);

    // A table of that many rows and columns, every column that wide.
    void apriTabella(int righe, int colonne, double larghezzaColonna);
    // The keep-whole check when asked, the end of the table, 50 twips when asked, complete lines.
    void chiudiTabella(bool controllaFinePagina = true, bool spazioDopo = true);
    // A one-cell table across the page, centred, with that text.
    void apriCella(const QString &testo);

    // The number size for a cell or box: the probe on "999" in bold at the document's font, kept
    // for the rest of the run; size 1 when none fits. The document's font is left as found.
    int dimensioneNumeri(double spazio);

    // The grid of numbers, square cells of that side, the diagonals marked with that fill,
    // centred when the text alignment is; it gets no keep-whole check.
    void griglia(float lato, int dimensione, long sfondoDiagonali);
    // The figure's rows of boxes from y0 around the middle of the page, outlined in the text
    // colour and filled with that colour, the numbers in bold at the largest size that fits; a
    // figure that would cross the bottom margin moves whole to the next page. Returns the top it
    // was drawn at; font, pen and brush are back as found.
    double figura(const TabellaFigura &righe, double y0, float lato, long riempimento);

private:
    VPDocumento &m_vp;
    const VistaCruciverba &m_c;
    int32_t m_profilo;
    MemoriaDimensioni m_dimensioni;
};
