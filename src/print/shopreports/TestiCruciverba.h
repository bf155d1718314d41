#pragma once

#include "print/preview/BloccoAssociazione.h"

#include <QString>
#include <cstdint>

class VistaCruciverba;

// The texts of the crossword and figure reports and coupons, from the document and the program's
// settings at the moment they are asked for. Money goes through QLocale(); counts are plain
// digits. Lines of one cell are parted by LF.

// An amount with the currency's decimals and the locale's grouping, a blank and the symbol.
QString ImportoCruciverba(double valore);
// LF and "Abbonamento per le ..." when the subscription covers more than one draw, else nothing
// (also for a choice outside 0..7).
QString AbbonamentoCruciverba(int32_t giocataVolte);
// "Concorso <n> di <long date>", printed also when no contest is set.
QString ConcorsoCedola();

// The document's association with a sign, mood or image outside its range read as none.
AssociazioneReport AssociazioneCruciverba(const VistaCruciverba &c);

// "EURO MAGICO", "PALLOTTOLIERE MAGICO", nothing for another kind.
QString NomeFigura(int32_t figura);

// How direction k is played: "INTEGRALI" or "garanzia ...", then " in " and the group word.
QString GiocoDirezione(const VistaCruciverba &c, int k);
// The sub-system lines of a grid, one a line: rows, columns, then on a square grid the fixed
// number or, with diagonals, the diagonals.
QString RigheSottosistemi(const VistaCruciverba &c, const QString &separatore);

// The reports' title cells: the layout with its numbers, the winning line, the subscription.
QString TitoloProspettoCruciverba(const VistaCruciverba &c);
QString TitoloProspettoFigura(const VistaCruciverba &c);
// The figure report's rows cell: its row systems, the fixed number, the Numerone.
QString RigheProspettoFigura(const VistaCruciverba &c, int righe, int32_t primoNumero);
// The grid report's sub-system cell, ending with the Numerone line.
QString SottosistemiProspetto(const VistaCruciverba &c);
// The cost table's two cells.
QString CostoSistemaProspetto(const VistaCruciverba &c);
QString QuoteProspetto(const VistaCruciverba &c);

// The coupons' title cells.
QString TitoloCedolaCruciverba(const VistaCruciverba &c);
QString TitoloCedolaFigura(const VistaCruciverba &c);
// The grid coupon's text beside the grid, for coupon q.
QString TestoCedolaCruciverba(const VistaCruciverba &c, int32_t cedola);
// The figure coupon's lower table (the cost cell is the report's): rows, name, share with its
// extras.
QString RigheCedolaFigura(const VistaCruciverba &c, int righe, int32_t primoNumero);
QString NomeCedola(const VistaCruciverba &c, int32_t cedola);
QString QuotaCedolaFigura(const VistaCruciverba &c);
