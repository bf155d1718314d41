/*
 * Wraps Qt's delivery of each event so that an exception leaving a handler is counted, worded for
 * the user and shown through the Prompter, after which the event loop carries on.
 */
#include "app/ApplicazioneProgramma.h"

#include "core/ErroreNumerato.h"
#include "core/Prompter.h"

#include <QEvent>

#include <new>

ApplicazioneProgramma::ApplicazioneProgramma(int &argc, char **argv) : QApplication(argc, argv) {}

bool ApplicazioneProgramma::notify(QObject *destinatario, QEvent *evento)
{
    try {
        return QApplication::notify(destinatario, evento);
    } catch (...) {
        // A window whose close failed stays open: what it was closing on (a save) did not happen.
        if (evento->type() == QEvent::Close)
            evento->ignore();
        // Counted before the message, whose own event loop may run code that compares the count.
        ++s_errori;
        segnala(descrizione(std::current_exception()) +
                QStringLiteral("\r\n\r\nL'operazione in corso è stata interrotta."));
    }
    return false;
}

QString ApplicazioneProgramma::descrizione(const std::exception_ptr &errore)
{
    // Rethrowing is the way to recover the type behind the pointer, which must not be null. The
    // catch-all has to stay last.
    try {
        std::rethrow_exception(errore);
    } catch (const ErroreNumerato &e) {
        return e.descrizione();
    } catch (const std::bad_alloc &) {
        return QStringLiteral("Memoria insufficiente.");
    } catch (...) {
        return QStringLiteral("Si è verificato un errore imprevisto.");
    }
}

void ApplicazioneProgramma::segnala(const QString &testo)
{
    Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, QStringLiteral("Errore!"));
}
