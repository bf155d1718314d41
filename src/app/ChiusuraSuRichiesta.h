#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// A request from outside to end the program (a shutdown, the terminal going, Ctrl+C) ends it as the
// user would: every window open over the main window is closed as its close box closes it, the top
// one first, then the main window as File > Esci closes it, each asking what it asks on closing. A
// question already on the screen when the request comes is left to the user, and no second one is
// put over it; so is every window a close put up while it decides (the file dialog of its save);
// once answered, the request goes on. A window whose close only stops its work is waited for, and
// closed again where it stays open on what the work came to, as are the windows and messages the
// stopped work shows: nobody may be there to close them. An answer to a close's question that keeps
// the window open refuses the request: the program goes on as if it had never come. So does an error
// that escapes a close, whether it goes on to whoever tells it or the program's net tells it as it
// leaves a window's close event; the next request starts afresh.
class ChiusuraSuRichiesta final : public QObject
{
public:
    // primaDiChiedere keeps what is safe to keep whatever the user answers (the run's settings): a
    // request is a question the user may never see, ended by a kill once a shutdown has waited long
    // enough. It runs as each request comes, before anything is closed or asked.
    explicit ChiusuraSuRichiesta(std::function<void()> primaDiChiedere = {});

    // A request, by the signal that brought it. One that comes while another is under way is the same
    // request: it asks nothing more.
    void richiesta(int segnale);
    // Whether every window closed at the request, so that the program ends.
    bool conclusa() const { return m_stato == Stato::Conclusa; }
    // The exit code of a program that ends at the request: 128 + the signal's number; 0 while no
    // request stands.
    int codice() const { return m_segnale == 0 ? 0 : 128 + m_segnale; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    enum class Stato { Nessuna, InCorso, AttesaRisposta, AttesaChiusura, Conclusa };

    // The request's next step; an error that escapes it ends the request.
    void passo();
    void avanza();
    void finisceAllErrore(const std::function<void()> &fase);
    // Closes as the user would, noting whether a window came up meanwhile to ask the user something,
    // and whether an error escaped the close into the program's net (m_chiusuraFallita).
    bool chiudiChiedendo(const std::function<void()> &chiusura);
    // Windows that stayed open: refused by the user, or winding down their work on their own.
    void rimastaAperta(bool chiesto);
    void attendiRisposta(QWidget *domanda);
    void controllaAttesa();
    // Whether a window open when the wait began has closed since.
    bool unaChiusa() const;
    // Whether a window has come up over those open when the wait began.
    bool unaNuova() const;
    void rifiutata();

    std::function<void()> m_primaDiChiedere;
    Stato m_stato = Stato::Nessuna;
    int m_segnale = 0;
    bool m_chiesto = false;
    bool m_chiusuraFallita = false;
    // Whether a window's work was going on as the wait for the windows to close began.
    bool m_alLavoro = false;
    QTimer m_attesa;
    // The question left to the user, and whether a close asked it.
    QPointer<QWidget> m_domanda;
    bool m_domandaDiChiusura = false;
    // The windows open when the wait began, the question aside.
    QList<QPointer<QWidget>> m_aperte;
};
