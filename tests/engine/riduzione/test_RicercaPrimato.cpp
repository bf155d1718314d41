/*
 * Runs the record search and compares its systems with riferimento, a separate reduction given the
 * same columns, window and mode. Banco holds the test doubles for one run: the progress object and
 * the observer decide when to stop, and the destination keeps what is written. Expected results
 * are computed from an untouched copy of the input, since the search may shuffle the list it
 * receives. The cases go from a single attempt to rotating modes, partial shares, stops and a
 * refused write.
 */
#include "core/Casuale.h"
#include "engine/riduzione/RicercaPrimato.h"

#include "Dati.h"
#include "Oracolo.h"
#include "ProvePrimato.h"
#include "Riferimento.h"

#include <gtest/gtest.h>

namespace {

// ricercaPrimato is left at its default, off, so tests that need repeated attempts switch it on
// themselves.
ImpostazioniRicercaPrimato impostazioni(const Garanzia &g, int finestra = 100)
{
    ImpostazioniRicercaPrimato imp;
    imp.garanzia = g;
    imp.finestra = finestra;
    imp.modalita = 2;
    return imp;
}

// obiettivo is the number of columns to cover; the default, the largest int64_t, sets no limit in
// practice.
riferimento::Esito riferimentoDi(const std::vector<Colonna> &accettate, const Garanzia &g, int finestra,
                                 int modalita, int64_t obiettivo = std::numeric_limits<int64_t>::max())
{
    riferimento::Regole r;
    r.g = g.punti, r.e = g.su, r.v = g.vincite, r.n = g.giocata;
    r.finestra = finestra, r.modalita = modalita, r.obiettivo = obiettivo;
    return riferimento::riduci(accettate, r);
}

// osservatore is built from av, and members are initialised in the order declared, so av must stay
// first. A new Banco for each run keeps recorded results and stop settings apart.
struct Banco
{
    AvanzamentoProva av;
    OsservatoreProva osservatore{av};
    DestinazioneProva destinazione;
};

} // namespace

TEST(RicercaPrimato, SenzaRicercaUnSoloTentativoNellaModalitaScelta)
{
    const Garanzia g{9, 10, 1, 10};
    std::vector<Colonna> accettate = dati::condizionate(dati::daUnoA(15), 10, 0.3, 1);
    const std::vector<Colonna> originali = accettate;
    Banco b;
    ImpostazioniRicercaPrimato imp = impostazioni(g);
    imp.modalita = 3;
    RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
    ASSERT_EQ(r.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(b.destinazione.scritti.size(), 1u);
    EXPECT_EQ(b.destinazione.scritti[0], riferimentoDi(originali, g, 100, 3).scelte);
    EXPECT_EQ(r.ridotte(), int64_t(b.destinazione.scritti[0].size()));
    EXPECT_EQ(accettate, originali);
    ASSERT_EQ(b.osservatore.primati.size(), 1u);
    // Attempt 0 marks a result obtained without the record search; a search counts from 1 or from
    // tentativoPrimato.
    EXPECT_EQ(b.osservatore.primati[0].tentativo, 0);
    EXPECT_DOUBLE_EQ(b.osservatore.primati[0].rapporto, double(accettate.size()) / double(r.ridotte()));
    EXPECT_EQ(b.osservatore.titoli, QStringList{QStringLiteral("Colonne ridotte")});
    EXPECT_FALSE(b.osservatore.avviata);
    EXPECT_EQ(b.osservatore.accettate, int64_t(accettate.size()));
    EXPECT_EQ(oracolo::quanteCoperte(accettate, b.destinazione.scritti[0], 9, 10, 10, 1),
              int64_t(accettate.size()));
}

TEST(RicercaPrimato, LeModalitaGiranoEOgniQuartoTentativoMescola)
{
    const Garanzia g{9, 10, 1, 10};
    const std::vector<Colonna> originali = dati::condizionate(dati::daUnoA(14), 10, 0.6, 2);
    std::vector<Colonna> accettate = originali;
    Banco b;
    b.osservatore.fermaDopoTentativi = 6;
    ImpostazioniRicercaPrimato imp = impostazioni(g);
    // The 2 left in imp.modalita has no effect once the search is on: the first attempt uses mode
    // 1.
    imp.ricercaPrimato = true;
    RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
    ASSERT_EQ(r.esegui(), EsitoRiduzione::Completata);
    EXPECT_TRUE(b.osservatore.avviata);
    ASSERT_EQ(b.osservatore.conteggiTentativi.size(), 6);

    // Attempts 1..4 use modes 1..4 on the input as accepted; attempt 5 mode 1 and attempt 6
    // mode 2 after the first shuffle, which swaps the first and last records with the pair the
    // restarted generator draws first.
    std::vector<Colonna> mescolate = originali;
    // A default Casuale starts from the same state as the search's generator, so the two draws,
    // each from 1 to n, repeat those of the first shuffle.
    Casuale c;
    const int n = int(mescolate.size());
    const int a = c.scelta(n), z = c.scelta(n);
    std::swap(mescolate[0], mescolate[std::size_t(a - 1)]);
    // The order of the swaps matters when a draw hits an end: with a equal to n, the first swap
    // has already changed the last record that this one moves.
    std::swap(mescolate[std::size_t(n - 1)], mescolate[std::size_t(z - 1)]);
    const std::vector<std::pair<const std::vector<Colonna> *, int>> attesi = {
        {&originali, 1}, {&originali, 2}, {&originali, 3}, {&originali, 4}, {&mescolate, 1}, {&mescolate, 2}};
    std::vector<std::vector<Colonna>> sistemi;
    for (std::size_t i = 0; i < attesi.size(); ++i) {
        sistemi.push_back(riferimentoDi(*attesi[i].first, g, 100, attesi[i].second).scelte);
        // The count of every attempt is compared here, including those that set no record and so
        // were not written.
        EXPECT_EQ(b.osservatore.conteggiTentativi[qsizetype(i)], numero(int64_t(sistemi.back().size()))) << i;
    }
    EXPECT_EQ(b.osservatore.titoli.last(), QStringLiteral("Colonne ridotte"));
    EXPECT_TRUE(b.osservatore.titoli.contains(QStringLiteral("Colonne ridotte - Tentativo N.6")));
    // Each write beats the one before; the last is the run's result.
    ASSERT_FALSE(b.destinazione.scritti.empty());
    EXPECT_EQ(b.destinazione.scritti[0], sistemi[0]);
    for (std::size_t i = 1; i < b.destinazione.scritti.size(); ++i)
        EXPECT_TRUE(ConfrontaRidotti(MisureRidotto::di(b.destinazione.scritti[i]),
                                     MisureRidotto::di(b.destinazione.scritti[i - 1])));
    EXPECT_EQ(r.ridotte(), int64_t(b.destinazione.scritti.back().size()));
    EXPECT_EQ(b.osservatore.ultimaBarra, numero(r.ridotte()));
    EXPECT_EQ(b.osservatore.ultimoValore, 100);

    // Starting at attempt 6 gives attempt 6's system: mode 2 after one shuffle.
    std::vector<Colonna> daCapo = originali;
    Banco sei;
    sei.osservatore.fermaDopoTentativi = 1;
    // Attempt 6 is the second in the second group of four: (6 - 1) / 4 = 1 shuffle and (6 - 1) % 4
    // + 1 = mode 2.
    imp.tentativoPrimato = 6;
    RicercaPrimato r6(imp, daCapo, sei.destinazione, sei.av, sei.osservatore);
    ASSERT_EQ(r6.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(sei.destinazione.scritti.size(), 1u);
    EXPECT_EQ(sei.destinazione.scritti[0], sistemi[5]);
    EXPECT_TRUE(sei.osservatore.titoli.contains(QStringLiteral("Colonne ridotte - Tentativo N.6")));
    EXPECT_EQ(sei.osservatore.primati[0].tentativo, 6);
}

TEST(RicercaPrimato, UnaPercentualeCopreSoloLaSuaQuota)
{
    const Garanzia g{9, 10, 1, 10};
    std::vector<Colonna> accettate = dati::condizionate(dati::daUnoA(15), 10, 0.4, 3);
    // Cut to 1000 so that 90 percent is exactly 900.
    accettate.resize(1000);
    const std::vector<Colonna> originali = accettate;
    Banco b;
    ImpostazioniRicercaPrimato imp = impostazioni(g);
    imp.percentualeGarantita = 90;
    RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
    ASSERT_EQ(r.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(b.destinazione.scritti.size(), 1u);
    EXPECT_EQ(b.destinazione.scritti[0], riferimentoDi(originali, g, 100, 2, 900).scelte);
    // The last choice may cover several columns at once and pass the target, so 900 is a minimum.
    EXPECT_GE(oracolo::quanteCoperte(originali, b.destinazione.scritti[0], 9, 10, 10, 1), 900);

    // A share so small that it would keep nothing still covers one column.
    Banco uno;
    // Of 50 columns 1 percent is 0.5, which drops to 0 as a whole number and is raised to 1, the
    // target given to the reference.
    imp.percentualeGarantita = 1;
    const std::vector<Colonna> cinquanta(originali.begin(), originali.begin() + 50);
    std::vector<Colonna> poche = cinquanta;
    RicercaPrimato ru(imp, poche, uno.destinazione, uno.av, uno.osservatore);
    ASSERT_EQ(ru.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(uno.destinazione.scritti.size(), 1u);
    EXPECT_EQ(uno.destinazione.scritti[0], riferimentoDi(cinquanta, g, 100, 2, 1).scelte);
    EXPECT_FALSE(uno.destinazione.scritti[0].empty());
    EXPECT_GE(oracolo::quanteCoperte(cinquanta, uno.destinazione.scritti[0], 9, 10, 10, 1), 1);
}

TEST(RicercaPrimato, FermarsiNelPrimoTentativoAnnullaPoiTieneIlPrimato)
{
    const Garanzia g{9, 10, 1, 10};
    const std::vector<Colonna> originali = dati::condizionate(dati::daUnoA(14), 10, 1.0, 4);
    ImpostazioniRicercaPrimato imp = impostazioni(g);
    imp.ricercaPrimato = true;
    {
        std::vector<Colonna> accettate = originali;
        Banco b;
        b.av.annullaDopo = 1;
        RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
        // No system was complete at the stop, so there is no record to keep and nothing is
        // written.
        EXPECT_EQ(r.esegui(), EsitoRiduzione::Annullata);
        EXPECT_TRUE(b.destinazione.scritti.empty());
    }
    {
        std::vector<Colonna> accettate = originali;
        Banco b;
        // The stop comes after the first record here, so the run ends as completed with that
        // system.
        b.osservatore.fermaDopoPrimati = 1;
        RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
        EXPECT_EQ(r.esegui(), EsitoRiduzione::Completata);
        ASSERT_EQ(b.destinazione.scritti.size(), 1u);
        EXPECT_EQ(r.ridotte(), int64_t(b.destinazione.scritti[0].size()));
        EXPECT_EQ(b.osservatore.ultimaBarra, numero(r.ridotte()));
    }
    {
        // Without the record search a stop is a cancelled run.
        std::vector<Colonna> accettate = originali;
        Banco b;
        b.av.annullaDopo = 1;
        // imp is shared by the three blocks, so the one that turns the search off comes last.
        imp.ricercaPrimato = false;
        RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
        EXPECT_EQ(r.esegui(), EsitoRiduzione::Annullata);
    }
}

TEST(RicercaPrimato, UnaCopiaFallitaAnnullaSenzaMessaggi)
{
    const Garanzia g{9, 10, 1, 10};
    std::vector<Colonna> accettate = dati::condizionate(dati::daUnoA(13), 10, 1.0, 5);
    Banco b;
    b.destinazione.rifiuta = true;
    RicercaPrimato r(impostazioni(g), accettate, b.destinazione, b.av, b.osservatore);
    EXPECT_EQ(r.esegui(), EsitoRiduzione::Annullata);
    // A record is announced after its copy has been accepted, so a refused write leaves no
    // announcement.
    EXPECT_TRUE(b.osservatore.primati.empty());
}

TEST(RicercaPrimato, UnTentativoOltreTrentamilaColonneNonVieneOttimizzato)
{
    // With 10 points out of 10 a column covers itself alone, so the 30050 accepted columns, cut
    // from 43758, all stay in the system and exceed the limit of 30000.
    const Garanzia g{10, 10, 1, 10};
    std::vector<Colonna> accettate = dati::integrale(dati::daUnoA(18), 10);
    accettate.resize(30050);
    Banco b;
    b.osservatore.fermaDopoTentativi = 1;
    ImpostazioniRicercaPrimato imp = impostazioni(g);
    imp.ricercaPrimato = true;
    imp.superRidotto = true;
    RicercaPrimato r(imp, accettate, b.destinazione, b.av, b.osservatore);
    ASSERT_EQ(r.esegui(), EsitoRiduzione::Completata);
    ASSERT_EQ(b.destinazione.scritti.size(), 1u);
    EXPECT_EQ(b.destinazione.scritti[0].size(), 30050u);
    EXPECT_TRUE(b.osservatore.ottimizzazione.isEmpty());
}
