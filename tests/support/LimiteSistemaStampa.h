#pragma once

#include <QtGlobal>
#include <gtest/gtest.h>

// The program gives a printing system three seconds to answer each question: a wait for one that
// does not answer ends once they have passed, for every question asked, not before, and long before
// the minute and more the printing library would wait. The program's timers may fire a little early,
// hence half a second below. Above, what a fault adds is a whole bound (a question more) or the
// library's minute: a wait that reaches one more bound fails, while a loaded machine's delays to a
// wait that ends at a timer stay well below it.
inline ::testing::AssertionResult alLimiteDelSistemaStampa(qint64 millisecondi, int domande = 1)
{
    constexpr qint64 Limite = 3000, Anticipo = 500, Margine = Limite;
    const qint64 limiti = Limite * domande;
    if (millisecondi < limiti - Anticipo)
        return ::testing::AssertionFailure()
               << "told after " << millisecondi << " ms, before the bound of " << Limite
               << " ms had passed for each of " << domande << " questions";
    if (millisecondi >= limiti + Margine)
        return ::testing::AssertionFailure()
               << "told after " << millisecondi << " ms, far beyond the bound of " << Limite
               << " ms for each of " << domande << " questions";
    return ::testing::AssertionSuccess();
}

// The same for a test that knows the moment the system fell silent, and reads the moment the program
// came to tell it: told not before the bound, and well before a second one. A machine four times as
// loaded as it has processors delays the program's turn by far less than half a bound; a bound twice as
// long never passes.
inline ::testing::AssertionResult alLimiteStretto(qint64 millisecondi)
{
    constexpr qint64 Limite = 3000, Anticipo = 500, Oltre = Limite / 2;
    if (millisecondi < Limite - Anticipo)
        return ::testing::AssertionFailure()
               << "told after " << millisecondi << " ms, before the bound of " << Limite << " ms had passed";
    if (millisecondi >= Limite + Oltre)
        return ::testing::AssertionFailure()
               << "told after " << millisecondi << " ms, half a bound and more past the bound of " << Limite
               << " ms";
    return ::testing::AssertionSuccess();
}
