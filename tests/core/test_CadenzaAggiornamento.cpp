#include "core/CadenzaAggiornamento.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;

class OrologioManuale : public Orologio
{
public:
    std::chrono::milliseconds adesso() const override { return ora; }
    std::chrono::milliseconds ora{5000};
};

} // namespace

// A cadence is due the first time it is asked, and then once its interval has passed since it last
// was, however often it is asked in between; cleared, it is due at once.
TEST(CadenzaAggiornamento, IsDueFirstAndThenOnceItsIntervalHasPassed)
{
    struct Caso
    {
        std::chrono::milliseconds intervallo;
        std::vector<int> momenti; // ms from the first question
        std::vector<int> scadute; // the moments it was due at
    };
    const Caso casi[] = {
        {30ms, {0, 0, 1, 29, 30, 31, 59, 60, 500, 529}, {0, 30, 60, 500}},
        {100ms, {0, 10, 99, 100, 150, 199, 230, 329, 330}, {0, 100, 230, 330}},
    };
    for (const Caso &caso : casi) {
        OrologioManuale orologio;
        const auto inizio = orologio.ora;
        CadenzaAggiornamento cadenza(caso.intervallo, orologio);
        std::vector<int> scadute;
        for (int momento : caso.momenti) {
            orologio.ora = inizio + std::chrono::milliseconds(momento);
            if (cadenza.scaduta())
                scadute.push_back(momento);
        }
        EXPECT_EQ(scadute, caso.scadute) << "every " << caso.intervallo.count() << " ms";
    }

    OrologioManuale orologio;
    CadenzaAggiornamento cadenza(100ms, orologio);
    EXPECT_TRUE(cadenza.scaduta());
    orologio.ora += 1ms;
    EXPECT_FALSE(cadenza.scaduta());
    cadenza.azzera();
    EXPECT_TRUE(cadenza.scaduta()) << "cleared";
    EXPECT_FALSE(cadenza.scaduta());
}
