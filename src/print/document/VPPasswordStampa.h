#pragma once

// A printing system whose queue asks for a password, where the printing system is CUPS.
#ifdef CV_CUPS

#include <QString>

#include <atomic>

// A queue that asks for a password (one its administrator keeps for the users it knows) asks the user,
// in a window of the program's, as the printing library asks in a terminal: the library asks through a
// callback each thread has of its own, which the thread that hands a job over installs as it begins.
class VPPasswordStampa
{
public:
    // How many times one job asks for a password the system did not take, as lp asks again.
    static constexpr int Domande = 3;

    // For the requests of the calling thread, which hands one job over: the password is asked on the
    // window thread (Prompter::password()), naming the user, the system and the printer, domandaAperta
    // true meanwhile: whoever waits on the thread waits for the user, with no bound. A question the user
    // cancelled is not asked again on the thread; a password the system did not take is asked again,
    // saying so, up to Domande times; one it took serves the thread's other connections unasked.
    static void installaSulThread(std::atomic<bool> &domandaAperta);
    // Why the calling thread's print went no further for want of a password, for the printer coda: the
    // user cancelled the question, or the system took none of the passwords given; empty where neither.
    static QString rinunciaSulThread(const QString &coda);
};

#endif
