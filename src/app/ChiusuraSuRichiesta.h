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
// put over it; once it is answered the request goes on. An answer to a close's question that keeps
// the window open refuses the request: the program goes on as if it had never come.
class ChiusuraSuRichiesta final : public QObject
{
public:
    ChiusuraSuRichiesta();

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

    void passo();
    // Closes as the user would, noting whether a window came up meanwhile to ask the user something.
    bool chiudiChiedendo(const std::function<void()> &chiusura);
    // Windows that stayed open: refused by the user, or winding down their work on their own.
    void rimastaAperta(bool chiesto);
    void attendiRisposta(QWidget *domanda);
    void controllaAttesa();
    // Whether a window open when the wait began has closed since.
    bool unaChiusa() const;
    void rifiutata();

    Stato m_stato = Stato::Nessuna;
    int m_segnale = 0;
    bool m_chiesto = false;
    QTimer m_attesa;
    // The question left to the user, and whether a close asked it.
    QPointer<QWidget> m_domanda;
    bool m_domandaDiChiusura = false;
    // The windows open when the wait began, the question aside.
    QList<QPointer<QWidget>> m_aperte;
};
