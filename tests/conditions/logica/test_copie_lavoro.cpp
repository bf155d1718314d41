/*
 * Checks two working copies that an editor changes before anything reaches the system. Each copy
 * takes its rows from the system when constructed, is edited on its own, and passes the rows back
 * only when told to write. The tests follow that order and watch both the stored values and the
 * saved flag, which must drop only when something really changed. One test also checks the lowest
 * and highest weight sums a copy computes for the forecast numbers.
 */
#include "conditions/logica/CopiaDistanzeEsatte.h"
#include "conditions/logica/CopiaSommaPercentuali.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <gtest/gtest.h>

namespace {

// Gives five distinguishable values from one base: 10 becomes 10, 11, 12, 13 and level 10. The
// remainder keeps the level within 0 to 25.
RigaIntervallo riga(int32_t base)
{
    return {base, base + 1, base + 2, base + 3, base % 26};
}

} // namespace

TEST(CopiaSommaPercentuali, EditsUnderSeveralPicchettiStayUntilWrittenAndClearAsAsked)
{
    clsSistema s;
    s.setCondAndSommaPercentualiPuntiMin(3, 4, 77);
    // Set after the preparation, so that a later change of the flag can only come from the copy.
    s.setSalvato(true);
    CopiaSommaPercentuali copia(s);
    EXPECT_EQ(copia.picchetto(), 1);
    EXPECT_EQ(copia.riga(3, 4).puntiMin, 77);

    copia.setRiga(1, 0, riga(10));
    copia.setPicchetto(2);
    copia.setRiga(2, 9, riga(20));
    copia.setPicchetto(1);
    EXPECT_EQ(copia.riga(1, 0), riga(10));
    EXPECT_EQ(copia.riga(2, 9), riga(20));
    // Nothing reaches the system before it is written.
    EXPECT_EQ(s.CondAndSommaPercentualiPuntiMin(1, 0), 0);
    EXPECT_TRUE(s.Salvato());

    // Both values lie just outside the range 1 to 20 and must leave the current picchetto at 1.
    copia.setPicchetto(0);
    copia.setPicchetto(21);
    EXPECT_EQ(copia.picchetto(), 1);

    // "Cancella quadro" clears the picchetto named only.
    copia.cancellaQuadro(2);
    EXPECT_EQ(copia.riga(2, 9), RigaIntervallo{});
    EXPECT_EQ(copia.riga(1, 0), riga(10));
    EXPECT_EQ(copia.riga(3, 4).puntiMin, 77);

    copia.scriviIn(s);
    EXPECT_EQ(s.CondAndSommaPercentualiPuntiMin(1, 0), 10);
    // The fourth field of the row, base 10 plus 3.
    EXPECT_EQ(s.CondAndSommaPercentualiRecuperiMax(1, 0), 13);
    EXPECT_EQ(s.CondAndSommaPercentualiLivello(1, 0), 10);
    EXPECT_EQ(s.CondAndSommaPercentualiPuntiMin(3, 4), 77);
    EXPECT_FALSE(s.Salvato());

    // Moving to 7 first shows that clearing everything also returns to picchetto 1.
    copia.setPicchetto(7);
    copia.cancellaTutti();
    EXPECT_EQ(copia.picchetto(), 1);
    for (int p = 1; p <= CopiaSommaPercentuali::Picchetti; ++p)
        for (int r = 0; r < CopiaSommaPercentuali::Righe; ++r)
            EXPECT_EQ(copia.riga(p, r), RigaIntervallo{}) << p << "/" << r;
}

TEST(CopiaSommaPercentuali, TheIntervalUsesThePicchettoWeightsOfTheForecastNumbers)
{
    clsSistema s;
    // Number 12 gets a different forecast value from the others, yet it counts as one forecast
    // number like them.
    for (int n = 1; n <= 12; ++n)
        s.setPronostico(n, n == 12 ? 2 : 1);
    // New weekly data weigh every number 1.
    s.setDati(clsDati());
    CopiaSommaPercentuali uniforme(s);
    // Any ten numbers of weight 1 add up to 10, so the smallest and the largest sum coincide.
    EXPECT_EQ(uniforme.intervallo(1), (IntervalloSomma{10, 10}));
    EXPECT_EQ(uniforme.peso(1, 20), 1);

    clsDati dati;
    for (int n = 1; n <= 20; ++n) {
        // The weights run from 20 for number 1 down to 1 for number 20. The ten lightest forecast
        // numbers add up to 135 and the ten heaviest, 1 to 10, to 155.
        dati.setPicchettoValore(4, n, 21 - n); // heavier towards the small numbers
        dati.setPicchettoValore(5, n, n > 12 ? 900 : 0);
    }
    dati.setPicchettoDescrizione(4, QStringLiteral("Decrescente"));
    s.setDati(dati);
    CopiaSommaPercentuali copia(s);
    // Forecast 1..12, Giocata 10: the ten lightest weights are those of 3..12 (18 down to 9).
    EXPECT_EQ(copia.intervallo(4), (IntervalloSomma{9 + 10 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18,
                                                    20 + 19 + 18 + 17 + 16 + 15 + 14 + 13 + 12 + 11}));
    EXPECT_EQ(copia.descrizione(4), "Decrescente");
    EXPECT_EQ(copia.peso(4, 1), 20);
    // No forecast number has weight under picchetto 5.
    EXPECT_EQ(copia.intervallo(5), (IntervalloSomma{0, 0}));
}

TEST(CopiaDistanzeEsatte, RowsRoundTripAndClear)
{
    clsSistema s;
    // Each field gets its own formula, so that swapped fields or rows would show. Row 7 holds 7,
    // -7, 1 << 7 = 128, 7000 and 27; the negative end must survive as it is.
    for (int r = 1; r <= CopiaDistanzeEsatte::Righe; ++r) {
        s.setCondAndDistanzeEsatteDa(r, r);
        s.setCondAndDistanzeEsatteA(r, -r);
        s.setCondAndDistanzeEsattePunti(r, 1 << (r % 14));
        s.setCondAndDistanzeEsatteRecuperi(r, r * 1000);
        s.setCondAndDistanzeEsatteLivello(r, r + 20);
    }
    s.setSalvato(true);
    CopiaDistanzeEsatte copia(s);
    EXPECT_EQ(copia.riga(7), (CopiaDistanzeEsatte::Riga{7, -7, {1 << 7, 7000, 27}}));
    copia.scriviIn(s);
    EXPECT_TRUE(s.Salvato()) << "writing the stored rows back changes nothing";

    copia.setDa(7, 3);
    copia.setConteggi(7, {4, 8, 2});
    // The edit of row 7 is still in the copy only, so the system keeps its old 7 until the write
    // below.
    EXPECT_EQ(s.CondAndDistanzeEsatteDa(7), 7);
    copia.scriviIn(s);
    EXPECT_EQ(s.CondAndDistanzeEsatteDa(7), 3);
    EXPECT_EQ(s.CondAndDistanzeEsattePunti(7), 4);
    EXPECT_EQ(s.CondAndDistanzeEsatteLivello(7), 2);
    EXPECT_EQ(s.CondAndDistanzeEsatteDa(8), 8);

    copia.cancella();
    copia.scriviIn(s);
    for (int r = 1; r <= CopiaDistanzeEsatte::Righe; ++r)
        EXPECT_EQ(CopiaDistanzeEsatte(s).riga(r), CopiaDistanzeEsatte::Riga{});
}
