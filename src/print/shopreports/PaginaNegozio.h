#pragma once

#include "print/document/VPDocumento.h"
#include "print/preview/BloccoAssociazione.h"

#include <QString>
#include <cstdint>

struct DatiAnteprima;

// The blocks every shop report and coupon prints, written once on the preview's document for
// its profile: report start, the table epilogue, and the tables that carry the shared texts.
class PaginaNegozio
{
public:
    explicit PaginaNegozio(DatiAnteprima &anteprima);

    VPDocumento &vp() const { return m_vp; }
    // The printable width and the document's font size, read from the document at each use.
    double larghezza() const { return m_vp.LarghezzaStampabile(); }
    float dimensione() const { return m_vp.FontSize(); }
    int32_t coloreA() const { return m_coloreA; }
    int32_t profilo() const { return m_profilo; }
    bool tabelleIntere() const;

    // Rules on the page, complete table lines, the title and the heading box.
    void inizio();
    // Starts a table of that many rows and columns across the page.
    void apriTabella(int righe, int colonne);
    // Ends the table: the keep-whole check when asked, 50 twips of space when asked, and the
    // complete lines every table leaves in force.
    void chiudiTabella(bool controllaFinePagina = true, bool spazioDopo = true);
    // A one-cell table across the page, centred and bold.
    void titolo(const QString &testo, bool controllaFinePagina = true);
    // Zodiac, mood and image tables, each only when its value is in its range.
    void associazioni(const AssociazioneReport &valori);
    // The info cell on the left, the costs and the highlighted share cost on the right.
    void riepilogo(const QString &info, const QString &costi, const QString &quota);
    // "NUMERI IN GIOCO" over the numbers, centred; the heading bold when asked.
    void numeri(const QString &testo, bool intestazioneGrassetto);
    // The condition line, ended without the keep-whole check.
    void condizione(const QString &testo);

private:
    VPDocumento &m_vp;
    int32_t m_profilo;
    int32_t m_coloreA;
};
