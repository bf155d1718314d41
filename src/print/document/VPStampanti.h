#pragma once

// stampantePdf(): the name of the PDF printer among the others.
#include "core/mkzFunzioniGeneriche.h"
#include "print/document/VPRispostaStampa.h"

#include <QList>
#include <QPrinter>
#include <QStringList>

#include <optional>

class QPrintEngine;

// The names of the printers installed on this machine, as page records name them, as the printing
// system last told them (VPInterrogazioneStampa): none before it has answered.
QStringList VPStampantiInstallate();

// The installed printers, then the PDF printer (stampantePdf()): what every printer list of the
// program offers, so that a machine without printers can still print to a file.
QStringList VPStampantiConPdf();
// What a window that lists printers offers: the system's printers where it answered; where it
// did not, the printers the profiles keep (memorizzate), which stay as they were until it answers;
// then the PDF printer. Empty names and repeats are skipped.
QStringList VPStampantiDaElencare(const VPRispostaStampa &sistema, const QStringList &memorizzate);

// A record's paper bin as the print system knows it: the bin numbers of the classic print
// drivers (1 the upper bin, 7 automatic, 14 a cassette...); empty for a bin it has no name for,
// which leaves the printer's own choice.
std::optional<QPrinter::PaperSource> VPSorgenteCarta(int cassetto);
// The other way round; 0 (no bin) for a source without a classic number.
int VPCassettoDaSorgente(QPrinter::PaperSource sorgente);
// The name of a classic bin number as the user reads it; empty for a number with no name.
QString VPNomeCassetto(int cassetto);

// The paper sources of the printer named, as its print system tells them: none for the PDF
// printer, for a printer not installed, and where the print system does not tell them. Asks
// nothing: read only where the printing system's last answer says Qt's printer would not wait on the
// printer (VPInterrogazioneStampa::qtNonAttende()), none otherwise.
QList<QPrinter::PaperSource> VPSorgentiCarta(const QString &stampante);
// The paper sources a printer's print engine tells; none from an engine that does not tell them.
QList<QPrinter::PaperSource> VPSorgentiDelMotore(const QPrintEngine &motore);

// The printer a document's pages go to: its own, else the default printer the printing system last
// told, else the PDF printer, where a page goes when no printer is installed.
QString VPStampanteInUso(const QString &stampanteDocumento);
