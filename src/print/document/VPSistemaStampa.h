#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QString>

#include <chrono>
#include <functional>

class QPrinter;

// The printing system's answer to the job a printer hands it. Qt's printer hands its job over
// inside QPainter::end() and reports success whatever the answer, so a job the printing system
// refused would pass for printed: the answer is read back from the printing system's library,
// which keeps the last one for each thread.
class VPSistemaStampa
{
public:
    // What the printing system says of a printer: it has it, it has none so named, or it does not
    // answer (its scheduler stopped, or nobody listening where the process looks for it).
    enum class Presenza {
        Installata,
        NonInstallata,
        SistemaMuto,
    };

    // The printing library gives up a request the printing system has not answered within this.
    static constexpr std::chrono::seconds AttesaLibreria{60};

    // Why the printing system did not take the job stampante has just handed it, in Italian;
    // empty when it took it (a paused queue keeps it, and that is no refusal) and for a printer
    // that hands no job to a printing system (a file output). Asked right after QPainter::end(),
    // on the same thread, before anything else there talks to the printing system; consegna: how
    // long QPainter::end() took, the job's hand-over with it.
    static QString rifiuto(const QPrinter &stampante, std::chrono::milliseconds consegna);

    // The same for an answer given as its IPP status and the system's own words: empty for every
    // success, with a note or without. presenza is asked, only where the answer alone does not
    // tell, whether the printer is still there and the system still answers. A hand-over that failed
    // once the library's wait had run out failed for want of an answer, which the library tells as
    // an error of its own.
    static QString rifiuto(int statoIpp, const QString &testoSistema, const QString &stampante,
                           const std::function<Presenza()> &presenza,
                           std::chrono::milliseconds consegna = {});

    // Why the printing system cannot be asked, by its answer: nobody is there at all ("Nessun sistema
    // di stampa è in funzione su questo computer."), or it does not answer ("Il sistema di stampa non
    // risponde."). What every window and every print error tells of it. Where conseguenza follows
    // (": le schedine vanno su file PDF."), it ends the sentence instead of the full stop.
    static QString testoSenzaRisposta(const VPRispostaStampa &sistema, const QString &conseguenza = {});
    // The same by the system's last answer (VPInterrogazioneStampa).
    static QString testoSenzaRisposta();

    // Whether the printing system answers, asked within its bound (VPInterrogazioneStampa).
    static bool risponde();
    // Why it cannot be asked (testoSenzaRisposta()) where it does not answer, else empty; asked as
    // risponde().
    static QString sistemaMuto();
    // Asked as risponde(): the printer among the system's, or not, or no answer at all.
    static Presenza presenza(const QString &stampante);

    // Why the printer a job is for cannot be used, in Italian, from the system's last answer: the
    // system that did not answer, the printer it does not have, or a printer it has and will not
    // give. An empty name stands for no printer at all. Asks nothing: the job has just asked.
    static QString stampanteMancante(const QString &stampante);
};
