#pragma once

#include "print/document/VPDocumento.h"

#include <cstdint>

class clsSistema;
struct DatiAnteprima;

// One build pass of the system report: the system it describes, the document it writes, the
// print profile and the pass's own state (whether the AND heading has been printed). A new
// pass starts from a new context, so both passes of a preview print the same.
class ContestoProspetto
{
public:
    ContestoProspetto(DatiAnteprima &anteprima, bool conColonne);

    const clsSistema &sistema() const { return m_sistema; }
    VPDocumento &vp() const { return m_vp; }
    int32_t profilo() const { return m_profilo; }
    bool conColonne() const { return m_conColonne; }
    // The fill colour of the profile's table style A.
    int32_t coloreA() const { return m_coloreA; }
    // The profile's keep-whole choice.
    bool tabelleIntere() const;

    // The printable width and the document's font size, read from the document at each use.
    double larghezza() const { return m_vp.LarghezzaStampabile(); }
    float dimensione() const { return m_vp.FontSize(); }

    // "QUADRO CONDIZIONAMENTI AND", printed the first time an AND section asks in this pass.
    void intestazioneAnd();

    // A one-cell table across the page, centred and bold.
    void tabellaTitolo(const QString &testo, bool controllaFinePagina);
    // Starts a table of one row with that border and that many columns.
    void apriTabella(int bordo, int colonne);
    // Adds a row at the end of the table being built and returns its number.
    int aggiungiRiga();
    // The look every settings table shares: the first column aligned left and the others
    // centred, small type, the headings of the other columns smaller still when asked, a rule
    // over the first row under the headings, and the title bold.
    void formatoTabellaImpostazioni(int colonne, bool intestazioniPiccole = true);
    // Ends the table being built: the keep-whole check when asked, 50 twips of space unless
    // the next table belongs to this one, and the border every table leaves in force.
    void chiudiTabella(bool controllaFinePagina, bool spazioDopo = true);

private:
    const clsSistema &m_sistema;
    VPDocumento &m_vp;
    int32_t m_profilo;
    bool m_conColonne;
    int32_t m_coloreA;
    bool m_intestazioneAnd = false;
};
