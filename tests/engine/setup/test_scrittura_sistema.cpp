/*
 * Checks the bridge between the system and the dialogs' editable copies. Each copy is read with
 * daSistema, changed freely, and reaches the system only through scriviIn, which drops values
 * outside their rules and leaves the old setting. The conditions list works the same way but is
 * built by its constructor. Writing back an untouched copy must not mark the system as unsaved,
 * and several tests rely on that flag to detect needless changes.
 */
#include "engine/setup/CondizioniInGioco.h"
#include "engine/setup/ConfigurazioneSviluppo.h"
#include "engine/setup/ImpostazioniGeneratore.h"
#include "engine/setup/ImpostazioniPronostico.h"

#include "model/clsSistema.h"

#include <gtest/gtest.h>

namespace {

void salvato(clsSistema &s)
{
    // Gives the test a clean starting point after its setters, so a later false can only come from
    // the write under test.
    s.setSalvato(true);
}

} // namespace

TEST(ConfigurazioneSviluppo, ReadsTheSystemAndWritesItBackUnchanged)
{
    clsSistema s;
    s.setCfgTipoSviluppo(1);
    s.setCfgGaranzia(7);
    s.setCfgGaranziaSu(9);
    s.setCfgVinciteGarantite(3);
    s.setCfgModalitaRiduzione(2);
    s.setCfgVelocitaRiduzione(6);
    s.setCfgPercentualeGarantita(90);
    s.setCfgTentativoPrimato(1234);
    s.setCfgRicercaPrimato(true);
    salvato(s);

    const auto c = ConfigurazioneSviluppo::daSistema(s);
    EXPECT_EQ(c.tipo, 1);
    ASSERT_GE(c.garanzia, 0);
    // The dialog counts the mode from 0 and the system from 1, so a stored 2 shows as 1. The speed
    // needs no such shift.
    EXPECT_EQ(c.modalita, 1);
    EXPECT_EQ(c.velocita, 6);
    EXPECT_EQ(c.vincite, "3");
    EXPECT_EQ(c.percentuale, "90");
    EXPECT_EQ(c.tentativo, "1234");
    EXPECT_TRUE(c.primato);

    c.scriviIn(s);
    EXPECT_TRUE(s.Salvato()) << "writing back what was read changes nothing";
    EXPECT_EQ(s.CfgGaranzia(), 7);
    EXPECT_EQ(s.CfgGaranziaSu(), 9);
}

TEST(ConfigurazioneSviluppo, ValuesOutsideTheirRulesLeaveTheSettingAlone)
{
    const struct
    {
        const char *scarto, *vincite, *percentuale, *tentativo;
        // What the system must hold afterwards. A refused text shows up as the starting value set
        // below: 3, 2, 50 or 10.
        int attScarto, attVincite, attPercentuale, attTentativo;
    } casi[] = {
        {"5", "7", "80", "42", 5, 7, 80, 42},
        {"0", "0", "0", "0", 3, 2, 50, 10},                // zero is never stored
        {"13", "1000", "101", "1000000000", 3, 2, 50, 10}, // above the ranges (Giocata 12)
        {"12", "999", "100", "999999999", 12, 999, 100, 999999999},
        {"", "-1", "abc", "-5", 3, 2, 50, 10},
        {"2.5", "1.5", "99.5", "10.5", 2, 2, 100, 10}, // halves go to even
    };
    for (const auto &c : casi) {
        clsSistema s;
        // Twelve numbers per column set the upper limit of the gap, so 12 is accepted and 13
        // refused.
        s.setGiocata(12);
        s.setCfgScartoTraColonne(3);
        s.setCfgVinciteGarantite(2);
        s.setCfgPercentualeGarantita(50);
        s.setCfgTentativoPrimato(10);
        auto conf = ConfigurazioneSviluppo::daSistema(s);
        conf.scarto = QString::fromLatin1(c.scarto);
        conf.vincite = QString::fromLatin1(c.vincite);
        conf.percentuale = QString::fromLatin1(c.percentuale);
        conf.tentativo = QString::fromLatin1(c.tentativo);
        // Each box is judged by itself and a refused one raises no error.
        conf.scriviIn(s);
        EXPECT_EQ(s.CfgScartoTraColonne(), c.attScarto) << c.scarto;
        EXPECT_EQ(s.CfgVinciteGarantite(), c.attVincite) << c.vincite;
        EXPECT_EQ(s.CfgPercentualeGarantita(), c.attPercentuale) << c.percentuale;
        EXPECT_EQ(s.CfgTentativoPrimato(), c.attTentativo) << c.tentativo;
    }
}

TEST(ConfigurazioneSviluppo, GuaranteeAndTypeAreWrittenFromTheChoice)
{
    clsSistema s;
    auto conf = ConfigurazioneSviluppo::daSistema(s);
    conf.tipo = 2;
    // This is a position in the list, not a number of points; writing back translates it into the
    // pair.
    conf.garanzia = 53; // the last pair of the list of ten: 1 point on 2 numbers
    conf.modalita = 3;
    conf.velocita = 10;
    conf.ottimizzata = conf.superRidotto = conf.calcoloVincite = true;
    conf.primato = false;
    conf.scriviIn(s);
    EXPECT_EQ(s.CfgTipoSviluppo(), 2);
    EXPECT_EQ(s.CfgGaranzia(), 1);
    EXPECT_EQ(s.CfgGaranziaSu(), 2);
    // Position 3 of the mode box is stored as 4.
    EXPECT_EQ(s.CfgModalitaRiduzione(), 4);
    EXPECT_EQ(s.CfgVelocitaRiduzione(), 10);
    EXPECT_TRUE(s.CfgOttimizzazione());
    EXPECT_TRUE(s.CfgSuperRidotto());
    EXPECT_TRUE(s.CfgCalcoloVinciteGarantite());
    EXPECT_FALSE(s.CfgRicercaPrimato());
    EXPECT_TRUE(s.ModificatoSviluppo());
}

TEST(ConfigurazioneSviluppo, AStoredPairOutsideTheListIsKept)
{
    clsSistema s;
    s.setCfgGaranzia(10);
    s.setCfgGaranziaSu(10); // offered only above ten numbers per column
    salvato(s);
    const auto conf = ConfigurazioneSviluppo::daSistema(s);
    // The system still has ten numbers per column, so the list has no position for this pair. The
    // -1 then tells the write to leave both values alone; otherwise merely opening and confirming
    // the dialog would replace the stored guarantee.
    EXPECT_EQ(conf.garanzia, -1);
    conf.scriviIn(s);
    EXPECT_EQ(s.CfgGaranzia(), 10);
    EXPECT_EQ(s.CfgGaranziaSu(), 10);
    EXPECT_TRUE(s.Salvato());
}

TEST(ImpostazioniGeneratore, EachBoxIsStoredOnlyWithinItsRule)
{
    const struct
    {
        const char *colonne, *scarto;
        int attColonne, attScarto;
    } casi[] = {
        {"500", "4", 500, 4},       {"", "0", 0, 0},       {"-5", "4", 77, 4},
        {"1000000000", "4", 77, 4}, {"500", "11", 500, 2}, {"999999999", "10", 999999999, 10},
        {"12abc", "x", 12, 0},
    };
    for (const auto &c : casi) {
        clsSistema s;
        s.setGeneratoreColonne(77);
        s.setGeneratoreScarto(2);
        auto g = ImpostazioniGeneratore::daSistema(s);
        EXPECT_EQ(g.colonne, "77");
        g.colonne = QString::fromLatin1(c.colonne);
        g.scarto = QString::fromLatin1(c.scarto);
        g.picchetto = 5;
        g.randomize = true;
        g.scriviIn(s);
        EXPECT_EQ(s.GeneratoreColonne(), c.attColonne) << c.colonne;
        EXPECT_EQ(s.GeneratoreScarto(), c.attScarto) << c.scarto;
        EXPECT_EQ(s.GeneratorePicchetto(), 5);
        EXPECT_TRUE(s.GeneratoreRandomize());
    }
}

TEST(ImpostazioniGeneratore, AnOffGeneratorShowsAnEmptyBox)
{
    clsSistema s;
    const auto g = ImpostazioniGeneratore::daSistema(s);
    // Zero columns appear as an empty text, and the empty text is stored as 0 again, so the round
    // trip is stable. The gap shows its zero as a digit.
    EXPECT_TRUE(g.colonne.isEmpty());
    EXPECT_EQ(g.scarto, "0");
    g.scriviIn(s);
    EXPECT_EQ(s.GeneratoreColonne(), 0);
}

TEST(ImpostazioniPronostico, RoundTripAndWriteBackOrder)
{
    clsSistema s;
    s.setPronostico(3, 2);
    s.setPronostico(4, 1);
    s.setGiocataImporto(2);
    s.setGiocataVolte(5);
    s.setNumerone(17);
    salvato(s);

    auto p = ImpostazioniPronostico::daSistema(s);
    EXPECT_EQ(p.editor.stato(3), 2);
    EXPECT_EQ(p.editor.stato(4), 1);
    // The double stake is a yes or no in the dialog and an amount of 2 or 1 in the system.
    EXPECT_TRUE(p.doppia);
    EXPECT_EQ(p.abbonamento, 5);
    EXPECT_EQ(p.numerone, 17);
    // The box counts from ten numbers per column: 0 means 10, and the 2 chosen below means 12.
    EXPECT_EQ(p.giocata, 0);
    p.scriviIn(s);
    EXPECT_TRUE(s.Salvato()) << "an unchanged forecast changes nothing";

    p.giocata = 2;
    p.editor.tuttiInGioco();
    p.doppia = false;
    p.numerone = 0;
    p.scriviIn(s);
    EXPECT_EQ(s.Giocata(), 12);
    // Once the system has moved to twelve numbers, the guarantee must read 9 on 10, and the
    // forecast written in the same call must hold as well.
    EXPECT_EQ(s.CfgGaranzia(), 9);
    EXPECT_EQ(s.CfgGaranziaSu(), 10);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(s.Pronostico(n), 1);
    EXPECT_EQ(s.GiocataImporto(), 1);
    EXPECT_EQ(s.Numerone(), 0);
    EXPECT_FALSE(s.Salvato());
}

TEST(CondizioniInGioco, ListsOnlyKindsWithSettingsInMenuOrderAndStoresTheirSwitches)
{
    clsSistema s;
    // Mode 0 selects the AND conditions and -1 the LINK boards.
    CondizioniInGioco vuoto(0, s);
    EXPECT_TRUE(vuoto.voci().isEmpty());

    s.setCondAndPariPunti(0x10);
    s.setCondAndSommaCifraPunti(0x4);
    s.setCondAndFiltro(1, 1, 0x3FF);
    // Kind 17 has settings and is switched off, which shows that a disabled kind is still listed,
    // only marked as inactive.
    s.setCondizioniInterruttoriAND(17, false);
    s.setCondizioniInterruttoriAND(5, false); // a kind without settings: never listed
    // The trailing underscore is needed because "and" is an operator keyword in C++.
    CondizioniInGioco and_(0, s);
    ASSERT_EQ(and_.voci().size(), 3);
    EXPECT_EQ(and_.voci()[0].testo, "Pari & Dispari");
    EXPECT_TRUE(and_.voci()[0].attiva);
    // The menu order is not the order of the switch numbers: 17 comes before the filter columns,
    // whose switch is 14.
    EXPECT_EQ(and_.voci()[1].indice, 17);
    EXPECT_EQ(and_.voci()[1].testo, "Somma in Cifra");
    EXPECT_FALSE(and_.voci()[1].attiva);
    EXPECT_EQ(and_.voci()[2].testo, "Colonne Filtro");

    // Takes the position in the list, not the switch number: position 1 is kind 17 and position 2
    // is kind 14.
    and_.impostaAttiva(1, true);
    and_.impostaAttiva(2, false);
    and_.scriviIn(s);
    EXPECT_TRUE(s.CondizioniInterruttoriAND(17));
    EXPECT_FALSE(s.CondizioniInterruttoriAND(14));
    EXPECT_FALSE(s.CondizioniInterruttoriAND(5)) << "unlisted kinds keep their switch";
    EXPECT_EQ(s.CondAndFiltro(1, 1), 0x3FF) << "switching off keeps the filter columns";
    EXPECT_FALSE(s.CondizioniFlagVeroAND(14));
}

TEST(CondizioniInGioco, LinkBoardsAreListedByNumber)
{
    clsSistema s;
    s.setCondLinkFiltro(3, 1, 1, 0x7);
    s.setCondLinkFiltro(12, 1, 2, 0x7);
    s.setCondizioniInterruttoriLINK(12, false);
    // Board 5 has no filter, so it stays out of the list and must keep this switch after the
    // write.
    s.setCondizioniInterruttoriLINK(5, false);
    CondizioniInGioco link(-1, s);
    ASSERT_EQ(link.voci().size(), 2);
    EXPECT_EQ(link.voci()[0].testo, "Quadro Link N. 3");
    EXPECT_TRUE(link.voci()[0].attiva);
    EXPECT_EQ(link.voci()[1].testo, "Quadro Link N. 12");
    EXPECT_FALSE(link.voci()[1].attiva);
    // Positions 0 and 1 stand for boards 3 and 12. Both switches are reversed, so the write has to
    // work in either direction.
    link.impostaAttiva(0, false);
    link.impostaAttiva(1, true);
    link.scriviIn(s);
    EXPECT_FALSE(s.CondizioniInterruttoriLINK(3));
    EXPECT_TRUE(s.CondizioniInterruttoriLINK(12));
    EXPECT_FALSE(s.CondizioniInterruttoriLINK(5));
}
