/*
 * Checks asseIntero over a table of largest values: the axis top, its step and the number of ticks
 * each must give.
 */
#include "engine/forms/AsseIntero.h"

#include <gtest/gtest.h>

TEST(AsseIntero, ReachesTheLargestCountInAtMostSixWholeSteps)
{
    // 12.5 by steps of 2 would take seven of them, so it goes by 5 to 15: 0, 5, 10 and 15 are 4
    // ticks.
    const struct
    {
        double valore;
        AsseIntero atteso;
        int tacche;
    } casi[] = {
        {0, {1, 1}, 2},        {-3, {1, 1}, 2},        {1, {1, 1}, 2},         {2, {2, 1}, 3},
        {3, {3, 1}, 4},        {4, {4, 1}, 5},         {4.4, {5, 1}, 6},       {6, {6, 1}, 7},
        {7, {8, 2}, 5},        {10, {10, 2}, 6},       {12.5, {15, 5}, 4},     {57, {60, 10}, 7},
        {85.25, {100, 20}, 6}, {1000, {1000, 200}, 6}, {1001, {1200, 200}, 7}, {184756, {200000, 50000}, 5},
    };
    for (const auto &c : casi) {
        const AsseIntero asse = asseIntero(c.valore);
        EXPECT_EQ(asse, c.atteso) << c.valore << " gave 0.." << asse.massimo << " by " << asse.passo;
        EXPECT_EQ(asse.tacche(), c.tacche) << c.valore;
    }
}
