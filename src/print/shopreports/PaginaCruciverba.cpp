/*
 * Draws the parts shared by crossword and figure printing: tables, the grid of numbers and the
 * figure's boxes. Positions and sides come from the geometry functions, while this class applies
 * them to the document and restores the fonts and colours it changes for measuring and drawing
 * boxes. Callers run controllaDisegno before computing a side and controllaLato before drawing
 * with it. Tables are opened, given their cell properties and then closed, in that order.
 */
#include "print/shopreports/PaginaCruciverba.h"

#include "core/ErroreNumerato.h"
#include "core/Globali.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/DatiAnteprima.h"
#include "print/shopreports/VistaCruciverba.h"

namespace {

// The preview tells it in a box titled "Errore!": the reason alone.
[[noreturn]] void errore(const char *costruttore, const QString &motivo)
{
    throw ErroreNumerato(0, QString::fromLatin1(costruttore), motivo);
}

bool latoGriglia(int32_t n)
{
    return n >= 10 && n <= 20;
}

} // namespace

PaginaCruciverba::PaginaCruciverba(DatiAnteprima &anteprima, const VistaCruciverba &cruciverba)
    : m_vp(anteprima.vp), m_c(cruciverba), m_profilo(anteprima.ProfiloStampa)
{}

bool PaginaCruciverba::tabelleIntere() const
{
    // A profile outside the table counts as not keeping tables whole, and is ruled out before it
    // is used as an index.
    return m_profilo >= 0 && size_t(m_profilo) < gTabelleIntere.size() && gTabelleIntere[size_t(m_profilo)];
}

void PaginaCruciverba::controllaDisegno(const char *costruttore) const
{
    const int32_t f = m_c.Figura();
    if (f < 1 || f > 4)
        errore(costruttore, QStringLiteral("Il sistema non ha uno schema da stampare."));
    // The longest line is the divisor of every cell and box side, so 0 must be stopped here.
    if (m_c.MaxNumeriRigaColonna() < 1)
        errore(costruttore, QStringLiteral("Lo schema del sistema non ha righe da stampare."));
    if (f == 1 && (!latoGriglia(m_c.NumeriOrizzontale()) || !latoGriglia(m_c.NumeriVerticale())))
        errore(costruttore, QStringLiteral("Le dimensioni del cruciverba devono essere tra 10 e 20."));
}

void PaginaCruciverba::controllaLato(float lato, const char *costruttore)
{
    // Written as a negation so that a side that is not a number is refused as well.
    if (!(lato > 0))
        errore(costruttore, QStringLiteral("La pagina non ha spazio per lo schema del sistema."));
}

// The table stays open on return: the caller sets its cells and then closes it with chiudiTabella
// or EndTable.
void PaginaCruciverba::apriTabella(int righe, int colonne, double larghezzaColonna)
{
    m_vp.StartTable();
    m_vp.setTableCell(VP::Colonne, colonne);
    m_vp.setTableCell(VP::Righe, righe);
    m_vp.setTableCell(VP::LarghezzaColonna, larghezzaColonna);
}

void PaginaCruciverba::chiudiTabella(bool controllaFinePagina, bool spazioDopo)
{
    ChiudiTabellaReport(m_vp, tabelleIntere(), controllaFinePagina, spazioDopo);
}

void PaginaCruciverba::apriCella(const QString &testo)
{
    apriTabella(1, 1, larghezza());
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
}

// Tries sizes through MemoriaDimensioni, whose measure sets the document's font size at each
// attempt; when the answer is already kept, the measure does not run.
int PaginaCruciverba::dimensioneNumeri(double spazio)
{
    const bool grassetto = m_vp.FontBold();
    const float dimensione = m_vp.FontSize();
    m_vp.setFontBold(true);
    const VPStileFont &f = m_vp.font();
    // Italics change the width and so belong in the key; bold does not need to, being on for every
    // measure.
    const QString chiave = f.nome + (f.corsivo ? QStringLiteral("|c") : QStringLiteral("|r"));
    const int trovata = m_dimensioni.dimensione(chiave, spazio, [this](int d) {
        m_vp.setFontSize(float(d));
        return m_vp.TextWidth(QStringLiteral("999"));
    });
    // The probe leaves the document at the last size tried, so weight and size are put back.
    m_vp.setFontBold(grassetto);
    m_vp.setFontSize(dimensione);
    // With no size that fits the probe gives 0, which is raised to 1 so the font size stays
    // positive.
    return std::max(1, trovata);
}

void PaginaCruciverba::griglia(float lato, int dimensione, long sfondoDiagonali)
{
    const int32_t no = m_c.NumeriOrizzontale();
    const int32_t nv = m_c.NumeriVerticale();
    apriTabella(nv, no, lato);
    // A grid narrower than the page stands where the text alignment puts it: centred in the
    // report, at the left margin on the coupon.
    m_vp.setTableCell(VP::TabellaCentrata, m_vp.TextAlign() % 3 == 1);
    // Row height equals the column width given to apriTabella, which makes the cells square.
    m_vp.setTableCell(VP::AltezzaRiga, double(lato));
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // Plain weight is set for the whole table first; the marked cells override it one by one
    // below.
    m_vp.setTableCell(VP::Grassetto, false);
    m_vp.setTableCell(VP::DimensioneFont, dimensione);
    for (int r = 1; r <= nv; ++r) {
        for (int c = 1; c <= no; ++c) {
            m_vp.setTableCell(VP::Testo, VP::cella(r, c), QString::number(m_c.Numeri(r, c)));
            const SegnoCella segno = SegnoCellaGriglia(no, nv, m_c.Diagonali() != 0, m_c.Fissa() != 0, r, c);
            if (segno.grassetto)
                m_vp.setTableCell(VP::Grassetto, VP::cella(r, c), true);
            if (segno.sfondo)
                m_vp.setTableCell(VP::ColoreSfondo, VP::cella(r, c), qlonglong(sfondoDiagonali));
        }
    }
    // Ended directly and not through chiudiTabella, so neither the keep-whole check nor the extra
    // space applies.
    m_vp.EndTable();
}

double PaginaCruciverba::figura(const TabellaFigura &righe, double y0, float lato, long riempimento)
{
    const double altezza = double(righe.size()) * (double(lato) + 50);
    // A figure already at the top of the body stays there even if it is too tall, since a new page
    // would give it no more room and leave this one blank.
    if (y0 + altezza > m_vp.FondoCorpo() && y0 > m_vp.InizioCorpo() + VP::Tolleranza) {
        m_vp.NewPage();
        y0 = m_vp.CurrentY();
    }
    const long penna = m_vp.PenColor();
    const long pennello = m_vp.BrushColor();
    m_vp.setPenColor(m_vp.TextColor());
    m_vp.setBrushColor(riempimento);
    const bool grassetto = m_vp.FontBold();
    const float dimensione = m_vp.FontSize();
    const bool corsivo = m_vp.FontItalic();
    const int numeri = dimensioneNumeri(lato);
    // Set after dimensioneNumeri, which puts back the weight and size it found.
    m_vp.setFontBold(true);
    m_vp.setFontSize(float(numeri));
    m_vp.setTextAlign(VP::CentroBasso);
    const double centro = m_vp.MarginLeft() + larghezza() / 2;
    for (size_t r = 0; r < righe.size(); ++r) {
        const int riga = int(r) + 1;
        // Each row gets its own start, since rows differ in length; within a row x then moves by
        // one box and its 50 twip gap.
        double x = InizioRigaFigura(m_c.Figura(), riga, int(righe[r].size()), m_c.MaxNumeriRigaColonna(),
                                    centro, lato);
        const double y = AltoRigaFigura(y0, riga, lato);
        for (const int32_t numero : righe[r]) {
            m_vp.TextBox(QString::number(numero), x, y, lato, lato, true);
            x += double(lato) + 50;
        }
    }
    m_vp.setFontBold(grassetto);
    m_vp.setFontSize(dimensione);
    m_vp.setFontItalic(corsivo);
    m_vp.setPenColor(penna);
    m_vp.setBrushColor(pennello);
    // Differs from the y0 passed in when the figure moved to a new page, so callers must place
    // what follows from this value.
    return y0;
}
