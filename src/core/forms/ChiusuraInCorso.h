#pragma once

// Held by a window while it decides whether it may close, asking the user and acting on the answer
// (the main window's "Salvare le modifiche a <nome> ?", and the save it leads to). A request from outside
// to end the program that finds a question on the screen takes the user's answer as its own only
// where a close asked it: an answer that keeps the window open refuses the request. Any other
// question is the user's business, and the request goes on once it is answered.
class ChiusuraInCorso
{
public:
    ChiusuraInCorso() { ++s_aperte; }
    ~ChiusuraInCorso() { --s_aperte; }
    ChiusuraInCorso(const ChiusuraInCorso &) = delete;
    ChiusuraInCorso &operator=(const ChiusuraInCorso &) = delete;

    static bool attiva() { return s_aperte > 0; }

private:
    static inline int s_aperte = 0;
};
