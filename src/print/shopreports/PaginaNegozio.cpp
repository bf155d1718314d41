/*
 * Writes the tables common to shop reports and coupons on the preview's document. Each block opens
 * a table, sets properties from the general to the single cell, and ends through chiudiTabella,
 * which applies the profile's keep-whole setting. The blocks print where the document stands, so
 * the order of the calls is the order on paper.
 */
#include "print/shopreports/PaginaNegozio.h"

#include "core/Globali.h"
#include "print/preview/BlocchiReport.h"
#include "print/preview/DatiAnteprima.h"

// The document is held by reference, but profile and colour are copied, so changing them in the
// preview data later has no effect on this object.
PaginaNegozio::PaginaNegozio(DatiAnteprima &a)
    : m_vp(a.vp), m_profilo(a.ProfiloStampa), m_coloreA(a.Impostazioni.udtColorA)
{}

bool PaginaNegozio::tabelleIntere() const
{
    // Profiles count from 1 here: 0, a negative one or one past the table gives false without
    // indexing it.
    return m_profilo >= 1 && m_profilo < int32_t(gTabelleIntere.size()) && gTabelleIntere[size_t(m_profilo)];
}

void PaginaNegozio::inizio()
{
    ApriReport(m_vp, m_profilo);
}

void PaginaNegozio::apriTabella(int righe, int colonne)
{
    m_vp.StartTable();
    m_vp.setTableCell(VP::Colonne, colonne);
    m_vp.setTableCell(VP::Righe, righe);
    // Only single-column tables get the full width here; with more columns the caller sets each
    // width, as riepilogo does.
    if (colonne == 1)
        m_vp.setTableCell(VP::LarghezzaColonna, larghezza());
}

void PaginaNegozio::chiudiTabella(bool controllaFinePagina, bool spazioDopo)
{
    ChiudiTabellaReport(m_vp, tabelleIntere(), controllaFinePagina, spazioDopo);
}

void PaginaNegozio::titolo(const QString &testo, bool controllaFinePagina)
{
    apriTabella(1, 1);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Grassetto, VP::cella(1, 1), true);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
    chiudiTabella(controllaFinePagina);
}

void PaginaNegozio::associazioni(const AssociazioneReport &v)
{
    // A value past its range names no association and prints none.
    StampaAssociazioni(m_vp, tabelleIntere(), AssociazioneEntroGamme(v));
}

void PaginaNegozio::riepilogo(const QString &info, const QString &costi, const QString &quota)
{
    apriTabella(2, 2);
    // The info cell covers both rows of the left column, so no text is set for cell (2, 1).
    m_vp.setTableCell(VP::SpanRighe, VP::cella(1, 1), 2);
    // The two shares add up to the whole width: 5500 and 4500 on a width of 10000.
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(1), larghezza() / 10 * 5.5);
    m_vp.setTableCell(VP::LarghezzaColonna, VP::colonna(2), larghezza() / 10 * 4.5);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // Must follow the alignment for the whole table, which would otherwise centre the info text
    // too.
    m_vp.setTableCell(VP::Allineamento, VP::cella(1, 1), VP::SinistraBasso);
    m_vp.setTableCell(VP::ColoreSfondo, VP::cella(2, 2), qlonglong(m_coloreA));
    m_vp.setTableCell(VP::Grassetto, VP::cella(2, 2), true);
    // Four points above the document's font, so 14 when it is 10.
    m_vp.setTableCell(VP::DimensioneFont, VP::cella(2, 2), dimensione() + 4);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 2), costi);
    m_vp.setTableCell(VP::Testo, VP::cella(2, 2), quota);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), info);
    chiudiTabella();
}

void PaginaNegozio::numeri(const QString &testo, bool intestazioneGrassetto)
{
    apriTabella(2, 1);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    // When not asked for, no weight is set and the heading keeps the one the table starts with.
    if (intestazioneGrassetto)
        m_vp.setTableCell(VP::Grassetto, VP::riga(1), true);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), QStringLiteral("NUMERI IN GIOCO"));
    m_vp.setTableCell(VP::Testo, VP::cella(2, 1), testo);
    chiudiTabella();
}

void PaginaNegozio::condizione(const QString &testo)
{
    apriTabella(1, 1);
    m_vp.setTableCell(VP::Allineamento, VP::CentroBasso);
    m_vp.setTableCell(VP::Testo, VP::cella(1, 1), testo);
    // Only the keep-whole check is switched off; the space after the table stays on by default.
    chiudiTabella(false);
}
