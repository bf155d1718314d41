#pragma once

#include <QApplication>

#include <exception>

// The program's application object: an error that a command lets escape is told to the user in
// Italian and ends that command only, where it would otherwise end the whole program; one that
// escapes a window's close keeps the window open. The causes are mended where they arise; this is
// the net under whatever was missed.
class ApplicazioneProgramma final : public QApplication
{
public:
    ApplicazioneProgramma(int &argc, char **argv);

    bool notify(QObject *destinatario, QEvent *evento) override;

    // What the user reads of an error that escaped: the description of the program's own errors,
    // otherwise what kind of failure it was.
    static QString descrizione(const std::exception_ptr &errore);
    // Tells it, under the title "Errore!".
    static void segnala(const QString &testo);
    // How many errors the net has caught in the run: work that sees the count change while it runs
    // (a request to end, closing the windows) knows that part of it failed.
    static int erroriColti() { return s_errori; }

private:
    static inline int s_errori = 0;
};
