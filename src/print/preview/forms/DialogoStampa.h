#pragma once

#include "core/forms/PuntatoreOccupato.h"
#include "print/document/VPSceltaStampa.h"
#include "print/preview/forms/GestoriDiQt.h"

#include <QPageLayout>
#include <QPointer>
#include <QPrintDialog>

#include <functional>
#include <optional>

class QComboBox;

// Qt's print dialog, opened on where the printer given prints: its file output, with the printer's
// file name, for a printer that writes a PDF file. Qt's own opens on a printing system's printer
// even then, and adds its file output only as it shows, so a print meant for a file would go to
// a printer at the first Enter.
// Qt's dialog asks the printing system on the window thread, waiting as long as it does not answer,
// when a printer is chosen in it, when its printer's properties are asked for, and when it closes
// on a printer: each of these asks the system first, within its bound, for what Qt will ask (the
// printer's description among it), and only an answer lets Qt go on. A printer chosen, or Proprietà
// on a printer, while the system cannot be asked (it does not answer, or nobody is there any more)
// is told so and the dialog stays on the printer it had; Stampa then closes it with nothing printed
// (sistemaMuto()). The file output needs no printing system and is never held.
// Where Qt wires its dialog otherwise and its handlers cannot be taken over, the dialog opens only
// once the system has answered, within the bound, for every printer it lists; else it does not open
// and tells sistemaMuto().
// The printer's properties that Qt opens from it fit the room the screen has, their pages scrolling
// where they would not. While Qt's handlers run, the wait cursor shows, until a window of theirs
// opens for the user. Their paper and orientation are the user's pick only once confirmed there:
// Qt's dialog puts the printer on another paper by itself where the printer lacks the one it has.
// They open on the paper and orientation the printer had as the dialog was made, the report's, where
// the printer has that paper: Qt's would open a printing system's printer on the printer's own
// first paper, which OK untouched would then pick.
// Their margins, and for the file output their pages a sheet and the job's options, are off, with the
// reason as their tip: the report has its own margins, and the program writes the file, with no job.
// For a printer they show the pages a sheet the job gets where the user leaves them: the printer's
// destination's (the user's own defaults, an instance's), where Qt would show one. Scala di grigi, which
// Qt's dialog drops for a printing system's printer, is the printer's as it closes.
// The program draws the pages picked: the odd or the even pages and the pages typed, which a printing
// system would pick among the sides of the sheets it lays out, are taken from Qt's dialog as it
// closes, and the system is handed the pages drawn, in their order, to lay out; Ordine inverso goes to
// it as its own option (VPLavoroStampa). The file output, where Qt offers neither,
// offers them as a printer does.
class DialogoStampa final : public QPrintDialog
{
public:
    DialogoStampa(QPrinter *stampante, QWidget *parent);

    int exec() override;
    void setVisible(bool visibile) override;
    void accept() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

    // Whether the dialog closed, or did not open, because the printing system could not be asked.
    bool sistemaMuto() const { return m_sistemaMuto; }
    // Whether the printer's properties that Qt applies as the dialog closes, with their paper and
    // orientation, were confirmed by the user: the ones of the printer it ended on (cancelled later,
    // they keep what was confirmed).
    bool proprietaConfermate() const { return !m_proprietaConfermate.isNull(); }
    // Whether Qt's handlers of a printer chosen and of Proprietà were taken over, so that the
    // system is asked first each time.
    bool gestoriPresi() const;
    // What the dialog closed on for the pages, their order, the copies and grey scale.
    VPSceltaStampa scelte() const;

private:
    DialogoStampa(QPrinter *stampante, QWidget *parent, bool suFile, const QPageLayout &pagina);
    QComboBox *stampanti() const;
    // The entry the printer box shows: a printer, or the file output.
    QString stampanteMostrata() const;
    bool suFileScelto() const;
    void stampanteScelta(int riga);
    // Offers on the file output the odd or the even pages and the pages typed, as on a printer.
    void pagineSulFile();
    void proprieta();
    // Runs what Qt does once the system answered: Qt asks it again, as long as its library waits.
    void eseguiQt(const std::function<void()> &gestore);
    // Follows whether the user confirms the printer's properties, where dialogo is them.
    void osservaProprieta(QDialog &dialogo);
    // Puts the printer's properties, as they first show, on the page the printer had.
    void sullaPaginaPropria(QDialog &dialogo) const;
    // Shows in the printer's properties, as they first show, the pages a sheet the job gets where the
    // user leaves them: those of the printer's destination (the user's own defaults, an instance's).
    void pagineDellUtente(QDialog &dialogo);
    static bool sistemaPronto(const QStringList &stampanti);
    static void nonRisponde();

    bool m_suFile;
    // The page the printer had as the dialog was made.
    QPageLayout m_pagina;
    bool m_sistemaMuto = false;
    // What Qt does on a printer chosen and on its Proprietà button, run once the system answered.
    std::optional<GestoriDiQt> m_sceltaStampante, m_proprieta;
    std::optional<PuntatoreOccupato> m_occupato;
    // The list's entry whose printer Qt's dialog has.
    int m_rigaMostrata = -1;
    // The printer's properties last shown, and the ones last confirmed. Qt makes them anew for
    // another printer, ending the ones it had.
    QPointer<QDialog> m_proprietaMostrate, m_proprietaConfermate;
    // The printing system's options the properties last shown showed otherwise than Qt's own.
    QList<std::pair<QByteArray, QByteArray>> m_opzioniMostrate;
    // The pages picked that Qt would leave to the printing system.
    VPSceltaStampa::Insieme m_insieme = VPSceltaStampa::Insieme::Tutte;
    QPageRanges m_digitate;
};
