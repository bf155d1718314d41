#pragma once

// Held by a window while the work it runs goes on, where closing the window only stops the work and
// the window may then stay open to show what the work came to (the development window's results with
// "Chiudi", the slips window after a job its output refused, a column tool's or the history check's
// final counts). A request from outside to end the program that finds such a window still open once
// the work has stopped closes it again, as a user who sees the work stopped presses its close box
// again.
class LavoroInCorso
{
public:
    LavoroInCorso() { ++s_aperti; }
    ~LavoroInCorso() { --s_aperti; }
    LavoroInCorso(const LavoroInCorso &) = delete;
    LavoroInCorso &operator=(const LavoroInCorso &) = delete;

    static bool attivo() { return s_aperti > 0; }

private:
    static inline int s_aperti = 0;
};
