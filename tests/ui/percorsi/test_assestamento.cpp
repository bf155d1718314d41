#include "Assestamento.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

// A state that holds as the wait starts, while the program has already posted a change of it (a
// window it is about to place again): the wait sees the change, and ends only once the state holds
// again for good, whenever that comes.
TEST(Assestamento, AStateIsTakenOnlyOnceTheEventsTheProgramPostedHaveGoneThrough)
{
    bool assestato = true;
    int ripristini = 0;
    QObject contesto;
    QMetaObject::invokeMethod(
        &contesto,
        [&] {
            assestato = false;
            QTimer::singleShot(50, &contesto, [&] {
                assestato = true;
                ++ripristini;
            });
        },
        Qt::QueuedConnection);
    EXPECT_TRUE(attendiAssestamento([&] { return assestato; }, 1min));
    EXPECT_EQ(ripristini, 1);
}

// A state that never holds ends the wait at its bound, and not before.
TEST(Assestamento, AStateThatNeverHoldsEndsTheWaitAtItsBound)
{
    QElapsedTimer orologio;
    orologio.start();
    EXPECT_FALSE(attendiAssestamento([] { return false; }, 200ms));
    EXPECT_GE(orologio.elapsed(), 200);
}
