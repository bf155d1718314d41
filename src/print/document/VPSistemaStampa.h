#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QString>

#include <chrono>
#include <functional>

// What the printing system answers of its printers and of the jobs the program hands it, told in
// Italian.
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

    // The printing library gives up a request the printing system has not answered within this: a
    // question that could not even be put within it is no longer waited for.
    static constexpr std::chrono::seconds AttesaLibreria{60};

    // Why the printing system did not take a job, in Italian, by its answer given as its IPP status and
    // the system's own words: empty for every success, with a note or without (a paused queue keeps the
    // job, and that is no refusal). presenza is asked, only where the answer alone does not tell,
    // whether the printer is still there and the system still answers.
    static QString rifiuto(int statoIpp, const QString &testoSistema, const QString &stampante,
                           const std::function<Presenza()> &presenza);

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
