/*
 * Follows the options through a full round: MostraImpostazioni fills the model from the global
 * settings, a test edits its fields as a user would, motivoRifiuto gives the reason to refuse OK
 * or an empty text, and AccettaImpostazioni writes the fields back. Whole sets of settings are
 * compared as text snapshots, where an empty difference means equal. Questions go to a scripted
 * prompter that records them and gives the queued answer.
 */
#include "ImpostazioniProva.h"

#include "core/PrompterScriptato.h"
#include "options/ModelloOpzioni.h"

#include <gtest/gtest.h>

namespace {

class Modello : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so settings changed by one test are reset
    // before the next.
    Modello() { impostazioniPrimoAvvio(); }

    PrompterScriptatoInstallato p;
};

} // namespace

TEST_F(Modello, FillThenAcceptWithNoEditLeavesEverySettingAsItWas)
{
    // Values a form could easily spoil: texts longer than their boxes, negative or very large
    // numbers, a printer that is not there. Opening the options and pressing OK must not alter
    // them.
    gPortaCalvesa = 3;
    gCostoColonna = 0.5F;
    gDatiPersonali[1] = QString(300, u'x') + QStringLiteral(" fine");
    gValutaAbbreviata = QStringLiteral("EUR"); // longer than its box
    gUpdateFlag = 7;
    gUpdateFileFlag[2] = -1;
    gCedolaEsposizione = 2;
    gArchivioStampaTesto = 9;
    gImpostazioniVP[2].MarginLeft = -500;
    gImpostazioniVP[1].FontSize = 4000;
    gImpostazioniSK[1].Device = QStringLiteral("Stampante che non c'è più");
    // Taken after the odd values are set and before the model reads them, so it is the state OK
    // has to give back.
    const std::string prima = istantanea();
    ModelloOpzioni m;
    m.MostraImpostazioni();
    EXPECT_EQ(m.costo, QStringLiteral("0.5"));
    EXPECT_TRUE(m.motivoRifiuto().isEmpty());
    m.AccettaImpostazioni();
    EXPECT_EQ(differenze(istantanea(), prima), "");
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(Modello, RandomSettingsComeBackAsTheListsAllow)
{
    for (uint32_t seme = 1; seme <= 40; ++seme) {
        // The seed enters the round only here, so this call has to come before the model is
        // filled. The seed is printed on failure to repeat the case.
        const std::string atteso = attesoDopoOk(seme);
        ModelloOpzioni m;
        m.MostraImpostazioni();
        EXPECT_TRUE(m.motivoRifiuto().isEmpty()) << seme << ": untouched values are never refused";
        m.AccettaImpostazioni();
        EXPECT_EQ(differenze(istantanea(), atteso), "") << seme;
    }
}

TEST_F(Modello, ListsThatCannotShowAStoredValueStoreNoChoice)
{
    gPortaCalvesa = 5;
    gTabelleStile[2] = 4;
    gTabelleStile[3] = -7;
    gColonnePerSchedina[2] = 5;
    gSchedinaPerRiga[2] = 0;
    gSchedinaPerRiga[3] = 250;
    ModelloOpzioni m;
    m.MostraImpostazioni();
    // The replacement is already visible after filling, before OK. The model's colonne[0] and
    // colonne[1] stand for settings 2 and 3, and slips per row are brought within 1 to 99: 0
    // becomes 1, 250 becomes 99.
    EXPECT_EQ(m.porta, 0);
    EXPECT_EQ(m.colonne[0].colonnePerSchedina, QStringLiteral("1"));
    EXPECT_EQ(m.colonne[0].schedinePerRiga, QStringLiteral("1"));
    EXPECT_EQ(m.colonne[1].schedinePerRiga, QStringLiteral("99"));
    m.AccettaImpostazioni();
    EXPECT_EQ(gPortaCalvesa, 0);
    // Both 4 and -7 fall back to -1, no choice, which the sample draws like style 0.
    EXPECT_EQ(gTabelleStile[2], -1);
    EXPECT_EQ(gTabelleStile[3], -1);
    EXPECT_EQ(gColonnePerSchedina[2], 1);
    EXPECT_EQ(gSchedinaPerRiga[2], 1);
    EXPECT_EQ(gSchedinaPerRiga[3], 99);
}

TEST_F(Modello, TypedNumbersAreStoredByTheLeadingNumberRule)
{
    // A comma counts as a decimal point in the cost, and text after the number is ignored: " 3,25
    // euro" gives 3.25. Whole numbers round halves to even, so "4.5" gives 4 and "2.5" gives 2.
    // The expected costs are exact in binary, which lets the test compare floats with EXPECT_EQ.
    const struct
    {
        const char *costo, *decimali, *matrici;
        float costoAtteso;
        int32_t decimaliAttesi, matriciAttese;
    } casi[] = {
        {"1,5", "2", "3", 1.5F, 2, 3},
        {"1.5", "0", "4.5", 1.5F, 0, 4},
        {"abc", "", "x", 0.0F, 0, 0},
        {"2e1", "4.5", "2.5", 20.0F, 4, 2},
        {" 3,25 euro", "3abc", "-1", 3.25F, 3, -1},
    };
    for (const auto &c : casi) {
        ModelloOpzioni m;
        // Filling must come before the edits, since it would overwrite them.
        m.MostraImpostazioni();
        m.costo = QString::fromUtf8(c.costo);
        m.decimali = QString::fromUtf8(c.decimali);
        m.matriciMinimo = QString::fromUtf8(c.matrici);
        ASSERT_TRUE(m.motivoRifiuto().isEmpty()) << c.costo;
        m.AccettaImpostazioni();
        EXPECT_EQ(gCostoColonna, c.costoAtteso) << c.costo;
        EXPECT_EQ(gValutaDecimali, c.decimaliAttesi) << c.decimali;
        EXPECT_EQ(gMatriciMinimoNonFissi, c.matriciAttese) << c.matrici;
    }
}

TEST_F(Modello, OkRefusesANegativeCostAndDecimalsTheArrowsCannotReach)
{
    // Decimals are accepted from 0 to 5, and an empty box passes because it reads as 0. A cost of
    // zero is allowed; only a negative one is refused.
    const struct
    {
        const char *costo, *decimali;
        bool rifiutato;
    } casi[] = {{"-1", "2", true}, {"-0,5", "2", true}, {"0", "2", false}, {"1", "6", true},
                {"1", "-1", true}, {"1", "5", false},   {"1", "0", false}, {"1", "", false}};
    for (const auto &c : casi) {
        ModelloOpzioni m;
        m.MostraImpostazioni();
        m.costo = QString::fromUtf8(c.costo);
        m.decimali = QString::fromUtf8(c.decimali);
        EXPECT_EQ(!m.motivoRifiuto().isEmpty(), c.rifiutato) << c.costo << " " << c.decimali;
    }
    ModelloOpzioni m;
    m.MostraImpostazioni();
    m.costo = QStringLiteral("-2");
    EXPECT_EQ(m.motivoRifiuto(), QStringLiteral("Il costo della colonna non può essere negativo."));
    // The cost is made valid first, so the only reason left is the decimals.
    m.costo = QStringLiteral("1");
    m.decimali = QStringLiteral("9");
    EXPECT_EQ(m.motivoRifiuto(), QStringLiteral("I decimali della valuta devono essere un numero da 0 a 5."));
}

TEST_F(Modello, TheDefaultSlipTypeIsAskedForOnlyWhenAnotherTypeIsShown)
{
    // The records are declared before the model because OK writes into them; they have to outlive
    // it.
    DueTipi due;
    due.record[1].Predefinito = false;
    due.record[2].Predefinito = true;
    ModelloOpzioni riempito(due.tipi());
    riempito.MostraImpostazioni();
    EXPECT_EQ(riempito.mTipoSchedina, 2) << "the flagged type is shown";
    EXPECT_EQ(riempito.mTipoPredefinito, 2);

    const QString domanda =
        QStringLiteral("Si desidera impostare la schedina: 'Ridotta' come schedina predefinita?\r\n\r\n"
                       "Impostandola come predefinita tutte le stampe delle schedine saranno realizzate su "
                       "questa schedina (tranne i sistemi da banco dove il riconoscimento è automatico.");
    for (const Prompter::Risposta risposta : {Prompter::No, Prompter::Si}) {
        DueTipi d;
        ModelloOpzioni m(d.tipi());
        m.MostraImpostazioni();
        ASSERT_EQ(m.mTipoSchedina, 1);
        // Shows type 2 while type 1 is still the default; this difference is what makes OK ask.
        m.mTipoSchedina = 2;
        m.schedinaMostrata().MargineAlto = 350;
        // Earlier questions are cleared so that the count of one below covers this OK alone.
        p.prompter.azzera();
        p.prompter.rispondiMessaggio(risposta);
        m.AccettaImpostazioni();
        ASSERT_EQ(p.prompter.domande().size(), 1);
        const auto &q = p.prompter.domande()[0];
        EXPECT_EQ(q.testo, domanda);
        EXPECT_EQ(q.titolo, QStringLiteral("ATTENZIONE!"));
        EXPECT_EQ(q.icona, Prompter::Domanda);
        EXPECT_EQ(q.pulsanti, Prompter::SiNo);
        // Exactly one type stays flagged: No leaves type 1, Si moves the flag to type 2.
        EXPECT_EQ(d.record[1].Predefinito, risposta == Prompter::No);
        EXPECT_EQ(d.record[2].Predefinito, risposta == Prompter::Si);
        EXPECT_EQ(d.record[2].MargineAlto, 350) << "the edits of the shown type are kept either way";
    }

    // Unchecking leaves the default where it was: ImpostaPredefinita with the same type.
    DueTipi d;
    ModelloOpzioni m(d.tipi());
    m.MostraImpostazioni();
    // The default and the type shown are both 1 here, so there is nothing to ask.
    m.ImpostaPredefinita(m.mTipoPredefinito);
    p.prompter.azzera();
    m.AccettaImpostazioni();
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_TRUE(d.record[1].Predefinito);
    EXPECT_FALSE(d.record[2].Predefinito);
}

TEST_F(Modello, WithNoTypeFlaggedTheFirstBecomesTheDefault)
{
    DueTipi d;
    d.record[1].Predefinito = false;
    ModelloOpzioni m(d.tipi());
    m.MostraImpostazioni();
    // The choice is made on filling; the record gets its flag only at OK.
    EXPECT_EQ(m.mTipoPredefinito, 1);
    m.AccettaImpostazioni();
    EXPECT_TRUE(d.record[1].Predefinito);
    EXPECT_FALSE(d.record[2].Predefinito);
}
