#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QStringList>

#include <chrono>
#include <functional>

// The one place the program asks the printing system, and what it last answered. Until the system
// has answered, the window thread must not wait on it: no QPrinter, QPrinterInfo or print dialog
// is made before interroga() has returned true, and the printers and the default one are read
// from risposta(), never from the printing library.
class VPInterrogazioneStampa
{
public:
    // Long enough for a printing system on the network, short enough for a user who waits.
    static constexpr std::chrono::milliseconds Limite{3000};

    // Asks the printing system on a thread of its own and waits at most limite from when that thread
    // began asking (a loaded machine may be slow to run it, which is no silence of the system): the
    // windows repaint meanwhile and show the wait cursor, and take no input. True when it answered;
    // the answer, or its absence, becomes risposta().
    static bool interroga(std::chrono::milliseconds limite = limiteDomande());
    // Asks the same without waiting, within limiteDomande(): the answer becomes risposta() on the
    // window thread when it comes, unless a later one came first. At start-up, so that the main
    // window never waits.
    static void interrogaInSottofondo();
    // The bound of every question not given one: Limite, unless widened for a printing system that
    // answers, only late, as a test's own does on a loaded machine. A slow system is not one that
    // does not answer; a test about the bound itself keeps Limite.
    static std::chrono::milliseconds limiteDomande();
    static void setLimiteDomande(std::chrono::milliseconds limite);
    // The last answer; before any, one from nobody.
    static const VPRispostaStampa &risposta();
    // Whether, by the last answer, Qt's printer and print dialogs would not wait as they take the
    // default printer and those named: nothing is there at all, or the system answered, the
    // descriptions of those of its printers among them included (interrogaPerQt()).
    static bool qtNonAttende(const QStringList &stampanti = {});
    // Asks as interroga(), and within the same bound what Qt asks as it takes the default printer
    // and those named, then tells qtNonAttende(stampanti): what an entry asks before it makes a
    // QPrinter, sets a printer on one, reads a printer's papers or opens a dialog of Qt's. A printing
    // system that answers the rest but not that within the bound does not answer.
    static bool interrogaPerQt(const QStringList &stampanti = {});
    // Whether the system has ever answered. Nobody there at all is no answer: a printer kept from
    // before cannot be checked until one comes.
    static bool haRisposto();
    // Runs azione on the window thread once haRisposto() first holds (at once where it already
    // does): settings that need the default printer take it there.
    static void allaPrimaRisposta(std::function<void()> azione);
    // Forgets every answer, and what waited for the first, as the program knows nothing at its start:
    // the answer to a question already on its way comes too late. For a test that needs the system
    // never to have answered, whatever the tests before it in the same process were told.
    static void dimenticaRisposte();
};
