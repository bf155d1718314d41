/*
 * Holds what the report's sections share during one pass and gives their tables a common shape. A
 * settings table is opened with one row, filled, optionally grown row by row, formatted and
 * closed, in that order, because each step acts on the table currently being built in the
 * document. The only state that changes here is the flag that keeps the AND heading from printing
 * twice.
 */
#include "print/sysreport/ContestoProspetto.h"

#include "core/Globali.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/DatiAnteprima.h"

// The system is dereferenced at once, so the caller must rule out a null one first. System and
// document are held by reference and must outlive the context.
ContestoProspetto::ContestoProspetto(DatiAnteprima &a, bool conColonne)
    : m_sistema(*a.Sistema), m_vp(a.vp), m_profilo(a.ProfiloStampa), m_conColonne(conColonne),
      m_coloreA(a.Impostazioni.udtColorA)
{}

bool ContestoProspetto::tabelleIntere() const
{
    // A profile outside the array counts as not keeping tables whole; with five entries, profiles
    // 1 to 4 are valid and entry 0 is never read.
    return m_profilo >= 1 && m_profilo < int32_t(gTabelleIntere.size()) && gTabelleIntere[size_t(m_profilo)];
}

void ContestoProspetto::intestazioneAnd()
{
    if (m_intestazioneAnd)
        return;
    tabellaTitolo(QStringLiteral("QUADRO CONDIZIONAMENTI AND"), false);
    m_intestazioneAnd = true;
}

void ContestoProspetto::tabellaTitolo(const QString &testo, bool controllaFinePagina)
{
    m_vp.StartTable();
    m_vp.setTableCell(VP::Colonne, 1);
    m_vp.setTableCell(VP::Righe, 1);
    m_vp.setTableCell(VP::LarghezzaColonna, larghezza());
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
    chiudiTabella(controllaFinePagina);
}

void ContestoProspetto::apriTabella(int bordo, int colonne)
{
    m_vp.setTableBorder(bordo);
    m_vp.StartTable();
    m_vp.setTableCell(VP::Colonne, colonne);
    m_vp.setTableCell(VP::Righe, 1);
}

int ContestoProspetto::aggiungiRiga()
{
    // The document itself holds the row count, so no counter can drift from it. After apriTabella
    // the first call returns 2.
    const int riga = m_vp.TableCell(VP::Righe).toInt() + 1;
    m_vp.setTableCell(VP::Righe, riga);
    return riga;
}

void ContestoProspetto::formatoTabellaImpostazioni(int colonne, bool intestazioniPiccole)
{
    const float f = dimensione();
    m_vp.setTableCell(VP::Allineamento, VP::colonna(1), VP::SinistraBasso);
    m_vp.setTableCell(VP::Allineamento, VP::celle(0, 2, 0, colonne), VP::CentroBasso);
    // Wide settings come before narrow ones, since the later call must win: bold goes off
    // everywhere and then on for the title, and with a document size of 10 all cells get 8 before
    // the headings drop to 6.
    m_vp.setTableCell(VP::Grassetto, false);
    m_vp.setTableCell(VP::DimensioneFont, f - 2);
    if (intestazioniPiccole)
        m_vp.setTableCell(VP::DimensioneFont, VP::celle(1, 2, 1, colonne), f - 4);
    // Row 2 may not exist: the table then keeps its heading row alone.
    m_vp.setTableCell(VP::RigaSopra, VP::celle(2, 1, 2, colonne), 1);
    m_vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
}

void ContestoProspetto::chiudiTabella(bool controllaFinePagina, bool spazioDopo)
{
    ChiudiTabellaReport(m_vp, tabelleIntere(), controllaFinePagina, spazioDopo);
}
