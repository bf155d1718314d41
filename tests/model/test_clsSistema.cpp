/*
 * Checks a clsSistema document: its four state flags, the limits on its indexes and values, its
 * defaults and the figures it derives. Setters fall into families told apart by the flags they
 * move, and setting a value already held moves none. A table of sample changes and a visitor
 * driven by formato_sistema::percorri check this rule, both starting from the clean state made by
 * rendiPulito. The later tests take one behaviour at a time; those that read development counts
 * first call setModificatoSviluppo(false), since the counts read as 0 while the development is out
 * of date.
 */
#include "core/Globali.h"
#include "core/SalvaFile.h"
#include "model/FormatoFileSistema.h"
#include "model/ScrittoreSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace {

// A document whose every flag is in the state a completed, saved development leaves.
void rendiPulito(clsSistema &s)
{
    s.setModificatoSviluppo(false);
    s.setModificatoPrevisioni(false);
    s.setColonneInMemoria(true);
    // Set last, so that it holds whatever the setters above do to it.
    s.setSalvato(true);
}

struct Flag
{
    // The constants below and flag() fill these by position, so a change of order here must be
    // made there too.
    bool salvato, colonneInMemoria, modificatoPrevisioni, modificatoSviluppo;
};

Flag flag(const clsSistema &s)
{
    return {s.Salvato(), s.ColonneInMemoria(), s.ModificatoPrevisioni(), s.ModificatoSviluppo()};
}

// Also the expected result for setters that move no flag, such as those of the path and of the
// forecast counts.
constexpr Flag Pulito{true, true, false, false};
// A changed condition puts both forecasts and development out of date, and the columns in memory
// no longer count.
constexpr Flag Condizione{false, false, true, true};
// A development option leaves the forecasts valid, but the columns have to be developed again.
constexpr Flag Sviluppo{false, false, false, true};
// The document has to be saved again, while its columns and results stay good.
constexpr Flag Contabile{false, true, false, false};

struct CasoModifica
{
    // Goes into the failure messages, the only way to tell which row of the table failed.
    const char *nome;
    std::function<void(clsSistema &)> modifica;
    // The flags expected when the change is applied to a fresh document made clean, not to one
    // that already holds the value.
    Flag atteso;
};

using S = clsSistema;

// A value in this table has to differ from the default, or the change on a fresh document would
// move no flag. That is why GiocataImporto picks 1 when gCostoColonnaTipo is 2 and 2 otherwise:
// gCostoColonnaTipo is its default. Indexes are often the last valid ones, such as column 10000 of
// the AND filter, so the upper bounds are exercised as well.
const std::vector<CasoModifica> &casiModifica()
{
    // Static, so the reference returned stays valid after the call and the table is built once for
    // the tests that share it.
    static const std::vector<CasoModifica> casi = {
        {"Pronostico", [](S &s) { s.setPronostico(7, 2); }, Condizione},
        {"Numerone", [](S &s) { s.setNumerone(13); }, Condizione},
        {"Giocata", [](S &s) { s.setGiocata(12); }, Condizione},
        {"GiocataImporto", [](S &s) { s.setGiocataImporto(gCostoColonnaTipo == 2 ? 1 : 2); }, Condizione},
        {"GiocataVolte", [](S &s) { s.setGiocataVolte(4); }, Condizione},
        {"GeneratoreColonne", [](S &s) { s.setGeneratoreColonne(5000); }, Condizione},
        {"GeneratoreScarto", [](S &s) { s.setGeneratoreScarto(4); }, Condizione},
        {"GeneratorePicchetto", [](S &s) { s.setGeneratorePicchetto(9); }, Condizione},
        {"GeneratoreRandomize", [](S &s) { s.setGeneratoreRandomize(false); }, Condizione},
        {"CondAndPariPunti", [](S &s) { s.setCondAndPariPunti(12); }, Condizione},
        {"CondAndDispariLivelloCons", [](S &s) { s.setCondAndDispariLivelloCons(4); }, Condizione},
        {"CondAndRestiRecuperi", [](S &s) { s.setCondAndRestiRecuperi(7, 3); }, Condizione},
        {"CondAndSommaPercentualiLivello", [](S &s) { s.setCondAndSommaPercentualiLivello(20, 9, 2); },
         Condizione},
        {"CondAndDistanzeEsatteA", [](S &s) { s.setCondAndDistanzeEsatteA(20, 5); }, Condizione},
        {"CondAndBaricentroCampo", [](S &s) { s.setCondAndBaricentroCampo(4, 7); }, Condizione},
        {"CondAndFiltro", [](S &s) { s.setCondAndFiltro(10000, 2, 0x21); }, Condizione},
        {"CondAndSuperlinkMax", [](S &s) { s.setCondAndSuperlinkMax(30); }, Condizione},
        {"CondAndVorticeISegni", [](S &s) { s.setCondAndVorticeISegni(1); }, Condizione},
        {"CondAndFiltroArchivioRecuperi", [](S &s) { s.setCondAndFiltroArchivioRecuperi(2); }, Condizione},
        {"CondAndRecuperiMax", [](S &s) { s.setCondAndRecuperiMax(25, 3); }, Condizione},
        {"CondAndSchemaLink", [](S &s) { s.setCondAndSchemaLink(20, 25, true); }, Condizione},
        {"CondAndLinkRecMin", [](S &s) { s.setCondAndLinkRecMin(0, 1); }, Condizione},
        {"CondLinkFiltro", [](S &s) { s.setCondLinkFiltro(15, 1000, 1, 3); }, Condizione},
        {"CondLinkFiltroLivelloCons", [](S &s) { s.setCondLinkFiltroLivelloCons(1, 1, 5); }, Condizione},
        {"CondLinkRecuperiMin", [](S &s) { s.setCondLinkRecuperiMin(15, 0, 2); }, Condizione},
        {"CondLinkMax", [](S &s) { s.setCondLinkMax(8, 4); }, Condizione},
        {"CondLinkCrosslink", [](S &s) { s.setCondLinkCrosslink(6); }, Condizione},
        {"CondizioniInterruttoriAND", [](S &s) { s.setCondizioniInterruttoriAND(50, false); }, Condizione},
        {"CondizioniInterruttoriLINK", [](S &s) { s.setCondizioniInterruttoriLINK(0, false); }, Condizione},
        {"CfgTipoSviluppo", [](S &s) { s.setCfgTipoSviluppo(2); }, Sviluppo},
        {"CfgScartoTraColonne", [](S &s) { s.setCfgScartoTraColonne(20); }, Sviluppo},
        {"CfgVinciteGarantite", [](S &s) { s.setCfgVinciteGarantite(3); }, Sviluppo},
        {"CfgModalitaRiduzione", [](S &s) { s.setCfgModalitaRiduzione(4); }, Sviluppo},
        {"CfgVelocitaRiduzione", [](S &s) { s.setCfgVelocitaRiduzione(9); }, Sviluppo},
        {"CfgOttimizzazione", [](S &s) { s.setCfgOttimizzazione(false); }, Sviluppo},
        {"CfgRicercaPrimato", [](S &s) { s.setCfgRicercaPrimato(false); }, Sviluppo},
        {"CfgTentativoPrimato", [](S &s) { s.setCfgTentativoPrimato(8); }, Sviluppo},
        {"CfgSuperRidotto", [](S &s) { s.setCfgSuperRidotto(false); }, Sviluppo},
        {"CfgCalcoloVinciteGarantite", [](S &s) { s.setCfgCalcoloVinciteGarantite(true); }, Sviluppo},
        {"CfgPercentualeGarantita", [](S &s) { s.setCfgPercentualeGarantita(90); }, Sviluppo},
        {"CfgGaranzia", [](S &s) { s.setCfgGaranzia(8); }, Sviluppo},
        {"CfgGaranziaSu", [](S &s) { s.setCfgGaranziaSu(9); }, Sviluppo},
        {"Commento", [](S &s) { s.setCommento(QStringLiteral("prova")); }, Contabile},
        {"NomeSistema", [](S &s) { s.setNomeSistema(QStringLiteral("Altro")); }, Contabile},
        {"Quote", [](S &s) { s.setQuote(4); }, Contabile},
        {"VinciteGarantite", [](S &s) { s.setVinciteGarantite(10, 100, 2.5f); }, Contabile},
        {"VinciteGarantiteFlag", [](S &s) { s.setVinciteGarantiteFlag(true); }, Contabile},
        {"ProspettoColonneIntegrali", [](S &s) { s.setProspettoColonneIntegrali(184756); }, Contabile},
        {"ProspettoColonneAccorpate", [](S &s) { s.setProspettoColonneAccorpate(12); }, Contabile},
        {"Zodiaco", [](S &s) { s.setZodiaco(12); }, Contabile},
        {"ZodiacoImmagineRight", [](S &s) { s.setZodiacoImmagineRight(8); }, Contabile},
        {"Umore", [](S &s) { s.setUmore(9); }, Contabile},
        {"UmoreImmagine", [](S &s) { s.setUmoreImmagine(3); }, Contabile},
        {"Mercante", [](S &s) { s.setMercante(40); }, Contabile},
        {"MercanteImmagine", [](S &s) { s.setMercanteImmagine(2); }, Contabile},
        {"PercorsoSistema", [](S &s) { s.setPercorsoSistema(QStringLiteral("/altrove")); }, Pulito},
        {"PrevisioneColonneIntegrali", [](S &s) { s.setPrevisioneColonneIntegrali(77); }, Pulito},
        {"PrevisioneColonneCondizionate", [](S &s) { s.setPrevisioneColonneCondizionate(7); }, Pulito},
    };
    return casi;
}

// Uses EXPECT for each flag, so one wrong flag does not hide the state of the others.
void attendiFlag(const clsSistema &s, Flag atteso, const char *nome, const char *quando)
{
    const Flag f = flag(s);
    EXPECT_EQ(f.salvato, atteso.salvato) << nome << " " << quando;
    EXPECT_EQ(f.colonneInMemoria, atteso.colonneInMemoria) << nome << " " << quando;
    EXPECT_EQ(f.modificatoPrevisioni, atteso.modificatoPrevisioni) << nome << " " << quando;
    EXPECT_EQ(f.modificatoSviluppo, atteso.modificatoSviluppo) << nome << " " << quando;
}

} // namespace

TEST(clsSistema, OgniModificaSegnaLaSuaFamigliaEUnValoreUgualeNonCambiaNulla)
{
    for (const CasoModifica &caso : casiModifica()) {
        clsSistema s;
        // The first call only stores the value. The flags are then cleaned and the same call is
        // repeated, which must find nothing to change.
        caso.modifica(s);
        rendiPulito(s);
        caso.modifica(s);
        attendiFlag(s, Pulito, caso.nome, "ripetendo lo stesso valore");

        // A second document is needed because the first already holds the value. It is cleaned
        // before the change, since a new document starts with forecasts and development marked as
        // out of date.
        clsSistema nuovo;
        rendiPulito(nuovo);
        caso.modifica(nuovo);
        attendiFlag(nuovo, caso.atteso, caso.nome, "cambiando il valore");
    }
}

namespace {

// Tells whether p is one of the given member function pointers. The setters have different
// signatures, and pointers of unrelated types cannot be compared with ==, so the type is tested
// first and the comparison is compiled only when it matches. A candidate of another type simply
// counts as different.
template <class P, class... C>
bool unoDi(P p, C... candidati)
{
    const auto uguale = [p](auto c) {
        if constexpr (std::is_same_v<P, decltype(c)>)
            return p == c;
        else
            return false;
    };
    // The fold stops at the first match and gives false when there are no candidates.
    return (uguale(candidati) || ...);
}

// Goes through every value a system file stores, changes it and checks the flags of its
// family; then sets the same value again and checks that nothing moves.
class VerificaFamiglie
{
public:
    // Holds a reference, so the document must outlive the visitor. Changes pile up in it during
    // the walk, and each new value is worked out from what the getter returns at that moment.
    explicit VerificaFamiglie(clsSistema &s) : m_s(s) {}
    int verificati() const { return m_verificati; }

    // The empty methods here and below answer the steps of the walk that hand over no value to
    // change.
    void intestazione() {}
    // Answering true here and in presenteAnd and presenteLink keeps the optional parts in the
    // walk; with false their values would go unchecked.
    bool conNumerone() const { return true; }
    template <class G, class I, class... Indici>
    void lungo(G get, I set, Indici... i)
    {
        // The methods for the kinds of value differ only in how they find a new value that is both
        // different and acceptable. A plain 32-bit value has no range to respect, so adding 1 is
        // enough.
        cambia(set, i..., int32_t((m_s.*get)(i...) + 1));
    }
    template <class G, class I, class... Indici>
    void lungoIn(int32_t minimo, int32_t, G get, I set, Indici... i)
    {
        const int32_t attuale = (m_s.*get)(i...);
        // Takes the minimum, or the next value when the minimum is already held. With the range 0
        // to 25 of livello, 0 becomes 1 and 7 becomes 0, so the upper limit is not needed.
        cambia(set, i..., attuale == minimo ? minimo + 1 : minimo);
    }
    template <class G, class I, class... Indici>
    void livello(G get, I set, Indici... i)
    {
        lungoIn(0, 25, get, set, i...);
    }
    template <class G, class I, class... Indici>
    void intero(G get, I set, Indici... i)
    {
        cambia(set, i..., int((m_s.*get)(i...) + 1));
    }
    template <class G, class I, class... Indici>
    void interoIn(int minimo, int, G get, I set, Indici... i)
    {
        const int attuale = (m_s.*get)(i...);
        // Same choice as lungoIn, but the argument goes out as int.
        cambia(set, i..., attuale == minimo ? minimo + 1 : minimo);
    }
    template <class G, class I, class... Indici>
    void parola(G get, I set, Indici... i)
    {
        // Flipping the lowest bit stays within 16 bits where adding 1 might not: 65535, the
        // default of CondAndBaricentroCampo, becomes 65534 instead of 65536.
        cambia(set, i..., int((m_s.*get)(i...) ^ 1));
    }
    template <class G, class I, class... Indici>
    void booleano(G get, I set, Indici... i)
    {
        if (unoDi(set, &S::setModificatoPrevisioni, &S::setModificatoSviluppo))
            return; // flags of their own, checked by the table of changes
        cambia(set, i..., !(m_s.*get)(i...));
    }
    template <class G, class I, class... Indici>
    void singolo(G get, I set, Indici... i)
    {
        // The float literal keeps the sum a float, the type of this kind of value.
        cambia(set, i..., (m_s.*get)(i...) + 1.0f);
    }
    template <class G, class I, class... Indici>
    void doppio(G get, I set, Indici... i)
    {
        cambia(set, i..., (m_s.*get)(i...) + 1.0);
    }
    template <class G, class I>
    void stringa(G get, I set)
    {
        if (unoDi(set, &S::setFiltroDaDisco))
            return; // reads a file: its own tests
        // Adding a letter gives a different text whatever the current one is, the empty one
        // included.
        cambia(set, (m_s.*get)() + QStringLiteral("x"));
    }
    void bloccoFlagAnd() {}
    bool presenteAnd(int) const { return true; }
    // First and last column only: enough to try both ends of the table without walking through all
    // of it.
    std::vector<int> colonneFiltroAnd() const { return {1, S::MassimoColonneFiltroAnd}; }
    void bloccoFlagLink() {}
    bool presenteLink(int) const { return true; }
    std::vector<int> colonneFiltroLink(int) const { return {1, S::MassimoColonneFiltroLink}; }
    void picchetti() {}
    void dopoSviluppo() {}

private:
    template <class I>
    static Flag famiglia(I set)
    {
        // The list has to follow the class: a development setter left out of it would be expected
        // to behave like a condition and fail in cambia.
        if (unoDi(set, &S::setCfgTipoSviluppo, &S::setCfgCalcoloVinciteGarantite, &S::setCfgRicercaPrimato,
                  &S::setCfgPercentualeGarantita, &S::setCfgTentativoPrimato, &S::setCfgGaranzia,
                  &S::setCfgGaranziaSu, &S::setCfgVinciteGarantite, &S::setCfgScartoTraColonne,
                  &S::setCfgOttimizzazione, &S::setCfgModalitaRiduzione, &S::setCfgVelocitaRiduzione,
                  &S::setCfgSuperRidotto))
            return Sviluppo;
        if (unoDi(set, &S::setCommento, &S::setQuote, &S::setVinciteGarantite, &S::setVinciteGarantiteFlag,
                  &S::setProspettoColonneIntegrali, &S::setProspettoColonneCondizionate,
                  &S::setProspettoColonneRidotte, &S::setProspettoColonneNonAccorpate,
                  &S::setProspettoColonneAccorpate, &S::setZodiaco, &S::setZodiacoImmagineLeft,
                  &S::setZodiacoImmagineRight, &S::setUmore, &S::setUmoreImmagine, &S::setMercante,
                  &S::setMercanteImmagine))
            return Contabile;
        // Forecast counts are results worked out from the conditions, so storing them does not
        // make the document unsaved.
        if (unoDi(set, &S::setPrevisioneColonneIntegrali, &S::setPrevisioneColonneCondizionate))
            return Pulito;
        // Whatever is not listed above is expected to behave as a condition, the family that moves
        // all four flags.
        return Condizione;
    }
    template <class I, class... A>
    void cambia(I set, A... argomenti)
    {
        // Cleaning comes before each of the two calls. Without it, flags moved by an earlier value
        // or by the first call would be mistaken for the effect of this one.
        rendiPulito(m_s);
        (m_s.*set)(argomenti...);
        // The flags are copied before the second cleaning wipes them out.
        const Flag dopo = flag(m_s);
        const Flag attesa = famiglia(set);
        EXPECT_TRUE(dopo.salvato == attesa.salvato && dopo.colonneInMemoria == attesa.colonneInMemoria &&
                    dopo.modificatoPrevisioni == attesa.modificatoPrevisioni &&
                    dopo.modificatoSviluppo == attesa.modificatoSviluppo)
            << "valore n. " << m_verificati;
        // The value is now the one held, so the same call has to leave the clean state as it is.
        rendiPulito(m_s);
        (m_s.*set)(argomenti...);
        const Flag ripetuto = flag(m_s);
        EXPECT_TRUE(ripetuto.salvato && ripetuto.colonneInMemoria && !ripetuto.modificatoPrevisioni &&
                    !ripetuto.modificatoSviluppo)
            << "valore n. " << m_verificati << " ripetuto";
        // Counted after both checks, so the number in a message is the zero-based position of the
        // value in the walk, the same for the change and its repetition.
        ++m_verificati;
    }

    clsSistema &m_s;
    int m_verificati = 0;
};

} // namespace

TEST(clsSistema, OgniValoreMemorizzatoSegueLaRegolaDellaSuaFamiglia)
{
    clsSistema s;
    VerificaFamiglie verifica(s);
    formato_sistema::percorri(verifica);
    // A lower bound, so that a walk that skips whole blocks cannot pass just because nothing was
    // there to fail.
    EXPECT_GT(verifica.verificati(), 3000);
}

TEST(clsSistema, IndiciFuoriIntervalloNonScrivonoNullaELeggonoZero)
{
    // Most rows go one step beyond a limit: rows 1 and 11 of Resti frame the valid 2 to 10, column
    // 10001 follows the last AND column. The final ones have no index and try a value out of range
    // instead, such as 21 for CfgScartoTraColonne or 40000, which does not fit 16 bits.
    const std::vector<std::pair<const char *, std::function<void(clsSistema &)>>> scritture = {
        {"Pronostico 0", [](S &s) { s.setPronostico(0, 1); }},
        {"Pronostico 21", [](S &s) { s.setPronostico(21, 1); }},
        {"Resti 1", [](S &s) { s.setCondAndRestiPunti(1, 4); }},
        {"Resti 11", [](S &s) { s.setCondAndRestiPunti(11, 4); }},
        {"SommaNumeri 10", [](S &s) { s.setCondAndSommaNumeriPuntiMin(10, 4); }},
        {"SommaPercentuali 0", [](S &s) { s.setCondAndSommaPercentualiPuntiMin(0, 0, 4); }},
        {"SommaPercentuali riga 10", [](S &s) { s.setCondAndSommaPercentualiPuntiMin(1, 10, 4); }},
        {"PresenzeSu 16", [](S &s) { s.setCondAndPresenzeSuLivello(16, 4); }},
        {"DistanzeTra 15", [](S &s) { s.setCondAndDistanzeTraPuntiMin(15, 4); }},
        {"Baricentro 5", [](S &s) { s.setCondAndBaricentroCampo(5, 4); }},
        {"Filtro AND colonna 10001", [](S &s) { s.setCondAndFiltro(10001, 1, 4); }},
        {"Filtro AND parola 3", [](S &s) { s.setCondAndFiltro(1, 3, 4); }},
        {"Filtro AND punti 0", [](S &s) { s.setCondAndFiltroPunti(0, 4); }},
        {"Link 16", [](S &s) { s.setCondLinkFiltro(16, 1, 1, 4); }},
        {"Link colonna 1001", [](S &s) { s.setCondLinkFiltroPunti(1, 1001, 4); }},
        {"Link recuperi livello 26", [](S &s) { s.setCondLinkRecuperiMin(1, 26, 4); }},
        {"Link min 0", [](S &s) { s.setCondLinkMin(0, 4); }},
        {"RecuperiMin 26", [](S &s) { s.setCondAndRecuperiMin(26, 4); }},
        {"SchemaLink 0", [](S &s) { s.setCondAndSchemaLink(0, 3, true); }},
        {"SchemaLink livello 26", [](S &s) { s.setCondAndSchemaLink(1, 26, true); }},
        {"LinkRecMin 21", [](S &s) { s.setCondAndLinkRecMin(21, 5); }},
        {"Interruttore AND 51", [](S &s) { s.setCondizioniInterruttoriAND(51, false); }},
        {"Interruttore LINK 16", [](S &s) { s.setCondizioniInterruttoriLINK(16, false); }},
        {"VinciteGarantite 11", [](S &s) { s.setVinciteGarantite(11, 0, 1.0f); }},
        {"CfgScartoTraColonne 21", [](S &s) { s.setCfgScartoTraColonne(21); }},
        {"CfgGaranzia oltre 16 bit", [](S &s) { s.setCfgGaranzia(40000); }},
        {"GeneratoreColonne -1", [](S &s) { s.setGeneratoreColonne(-1); }},
        {"GeneratoreScarto 21", [](S &s) { s.setGeneratoreScarto(21); }},
        {"Giocata 15", [](S &s) { s.setGiocata(15); }},
        {"Zodiaco 13", [](S &s) { s.setZodiaco(13); }},
        {"ZodiacoImmagineLeft 9", [](S &s) { s.setZodiacoImmagineLeft(9); }},
    };
    for (const auto &[nome, scrivi] : scritture) {
        clsSistema s;
        // The serialized content is compared before and after, which also reveals a write that
        // landed in some other stored field.
        const QByteArray prima = ScrittoreSistema::contenuto(s);
        scrivi(s);
        // A new document counts as saved, so a refused write must leave this flag true.
        EXPECT_TRUE(s.Salvato()) << nome;
        EXPECT_EQ(ScrittoreSistema::contenuto(s), prima) << nome;
    }

    clsSistema s;
    // The valid cells next to the limits get a 9, so a read that slipped or was clamped to the
    // neighbour would return 9 and not 0.
    s.setCondAndRestiPunti(2, 9);
    s.setCondLinkFiltroPunti(15, 1000, 9);
    EXPECT_EQ(s.Pronostico(21), 0);
    EXPECT_EQ(s.CondAndRestiPunti(1), 0);
    EXPECT_EQ(s.CondAndRestiPunti(11), 0);
    EXPECT_EQ(s.CondLinkFiltroPunti(16, 1000), 0);
    EXPECT_EQ(s.CondAndLinkRecMin(21), 0);
    EXPECT_FALSE(s.CondAndSchemaLink(0, 3));
    EXPECT_FALSE(s.CondizioniInterruttoriAND(51));
    EXPECT_FALSE(s.CondizioniInterruttoriLINK(-1));
    EXPECT_EQ(s.DatiPicchettoDescrizione(21), QString());
    EXPECT_EQ(s.DatiPicchettoValore(1, 0), 0);
    // Here the answer for a bad index is -1, not 0.
    EXPECT_EQ(s.GeneratoreRadice(0), -1);
}

TEST(clsSistema, AzzeraRiportaIValoriDiUnSistemaNuovo)
{
    clsSistema s;
    // Moves the fields of the table away from their defaults first; on an untouched document the
    // checks below would prove nothing about the reset.
    for (const CasoModifica &caso : casiModifica())
        caso.modifica(s);
    s.CronologiaAdd();
    s.AzzeraSistema();

    EXPECT_EQ(s.NomeSistema(), QStringLiteral("SenzaNome"));
    EXPECT_EQ(s.PercorsoSistema(), gPathDefault);
    // A reset document has nothing to save, yet it has never been saved either, and its
    // development still has to be done.
    EXPECT_TRUE(s.Salvato());
    EXPECT_TRUE(s.MaiSalvato());
    EXPECT_FALSE(s.ColonneInMemoria());
    EXPECT_TRUE(s.ModificatoPrevisioni());
    EXPECT_TRUE(s.ModificatoSviluppo());
    EXPECT_EQ(s.Cronologia(), QString());
    EXPECT_EQ(s.Giocata(), 10);
    // The default follows the global setting, so no fixed number can be expected.
    EXPECT_EQ(s.GiocataImporto(), gCostoColonnaTipo);
    EXPECT_EQ(s.GiocataVolte(), 0);
    EXPECT_EQ(s.Quote(), 1);
    EXPECT_EQ(s.CfgScartoTraColonne(), 3);
    EXPECT_EQ(s.CfgVelocitaRiduzione(), 5);
    EXPECT_EQ(s.CfgPercentualeGarantita(), 100);
    EXPECT_EQ(s.CfgGaranzia(), 9);
    EXPECT_EQ(s.CfgGaranziaSu(), 10);
    EXPECT_TRUE(s.CfgOttimizzazione());
    EXPECT_TRUE(s.CfgRicercaPrimato());
    EXPECT_TRUE(s.CfgSuperRidotto());
    EXPECT_FALSE(s.CfgCalcoloVinciteGarantite());
    EXPECT_EQ(s.GeneratorePicchetto(), 1);
    EXPECT_TRUE(s.GeneratoreRandomize());
    EXPECT_EQ(s.ZodiacoImmagineLeft(), 5);
    EXPECT_EQ(s.ZodiacoImmagineRight(), 6);
    EXPECT_EQ(s.UmoreImmagine(), 1);
    EXPECT_EQ(s.MercanteImmagine(), 1);
    EXPECT_EQ(s.CondAndVorticeDSegni(), 3);
    EXPECT_EQ(s.CondAndVorticeICampoMin(), 1);
    EXPECT_EQ(s.CondAndVorticeDCampoMax(), 10);
    for (int r = 0; r <= 4; ++r)
        EXPECT_EQ(s.CondAndBaricentroCampo(r), 65535);
    // The last cells of the two big filter tables, both written by the table of changes: the
    // clearing has to reach the end.
    EXPECT_EQ(s.CondAndFiltro(10000, 2), 0);
    EXPECT_EQ(s.CondLinkFiltro(15, 1000, 1), 0);
    // The table of changes switched these two off, so true shows that the reset turns the switches
    // back on.
    EXPECT_TRUE(s.CondizioniInterruttoriAND(50));
    EXPECT_TRUE(s.CondizioniInterruttoriLINK(0));
    EXPECT_EQ(s.CondLinkCrosslink(), 0);
}

TEST(clsSistema, IConteggiDelloSviluppoValgonoZeroFinchéLoSviluppoÈVecchio)
{
    clsSistema s;
    // A new document is marked as not developed. The counts are stored all the same, but their
    // getters hide them until the flag is cleared below.
    s.setProspettoColonneCondizionate(500);
    s.setProspettoColonneNonAccorpate(84);
    s.setVinciteGarantite(9, 1, 50.0f);
    s.setVinciteGarantiteFlag(true);
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 0);
    EXPECT_EQ(s.ColonneSistema(), 0);
    EXPECT_FALSE(s.VinciteGarantiteFlag());

    // Nothing is set again here: 500 and the table flag appear only because the development now
    // counts as current.
    s.setModificatoSviluppo(false);
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 500);
    EXPECT_EQ(s.ColonneSistema(), 500);
    EXPECT_TRUE(s.VinciteGarantiteFlag());

    // Only the first eleven win counts make the table worth showing.
    s.setVinciteGarantite(9, 1, 0.0f);
    // The last index is the number of wins, from 0: 1 is within the first eleven, 11 is the
    // twelfth. The flag itself is still set, but the only percentage left no longer counts.
    s.setVinciteGarantite(9, 11, 50.0f);
    EXPECT_FALSE(s.VinciteGarantiteFlag());

    s.AzzeraSistema();
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 0);
    EXPECT_EQ(s.ColonneSistema(), 0);
}

TEST(clsSistema, ColonneDelSistemaSecondoGeneratoreETipoDiSviluppo)
{
    struct Caso
    {
        // With no generator columns the development type decides: 0 gives the 300 conditioned
        // columns, 1 and 2 the 40 reduced ones. With 100 generator columns the type is ignored and
        // scarto decides: 0 gives 300, even with type 1, and 3 gives 40, even with type 0.
        int32_t generatore;
        int scarto;
        int32_t tipo;
        double atteso;
    };
    for (const Caso &c : {Caso{0, 0, 0, 300}, Caso{0, 0, 1, 40}, Caso{0, 0, 2, 40}, Caso{100, 0, 1, 300},
                          Caso{100, 3, 0, 40}}) {
        clsSistema s;
        s.setGeneratoreColonne(c.generatore);
        s.setGeneratoreScarto(c.scarto);
        s.setCfgTipoSviluppo(c.tipo);
        s.setProspettoColonneCondizionate(300);
        s.setProspettoColonneRidotte(40);
        // Has to come after the setters above: generator and type mark the development as out of
        // date, and the count would then read 0.
        s.setModificatoSviluppo(false);
        EXPECT_EQ(s.ColonneSistema(), c.atteso) << c.generatore << " " << c.scarto << " " << c.tipo;
    }
}

TEST(clsSistema, GiocataAggiornaBaricentroVorticeEGaranzia)
{
    clsSistema s;
    // Bits 0 to 9 only, 1023, so that bits added by the next call can be seen.
    s.setCondAndBaricentroCampo(2, 0x3FF);
    s.setGiocata(12);
    EXPECT_EQ(s.Giocata(), 12);
    // Going from 10 to 12 adds bits 11 and 12: 1023 + 2048 + 4096 = 7167.
    EXPECT_EQ(s.CondAndBaricentroCampo(2), 0x3FF | (1 << 11) | (1 << 12));
    EXPECT_EQ(s.CondAndVorticeDCampoMax(), 12);
    EXPECT_EQ(s.CondAndVorticeICampoMax(), 12);
    EXPECT_EQ(s.CfgGaranzia(), 9);
    EXPECT_EQ(s.CfgGaranziaSu(), 10);

    s.setGiocata(10);
    // Going back to 10 lowers the vortex limits but does not take the added bits away.
    EXPECT_EQ(s.CondAndBaricentroCampo(2), 0x3FF | (1 << 11) | (1 << 12));
    EXPECT_EQ(s.CondAndVorticeDCampoMax(), 10);
    EXPECT_EQ(s.CfgGaranzia(), 9);
    EXPECT_EQ(s.CfgGaranziaSu(), 10);

    // 15 is refused and the play stays at 10.
    s.setGiocata(15);
    EXPECT_EQ(s.Giocata(), 10);
}

TEST(clsSistema, PicchettoDelGeneratoreFuoriIntervalloDiventaZero)
{
    clsSistema s;
    // Unlike the setters that ignore a bad value, this one stores 0. The default is 1, so that is
    // a real change and the document becomes unsaved.
    s.setGeneratorePicchetto(25);
    EXPECT_EQ(s.GeneratorePicchetto(), 0);
    EXPECT_FALSE(s.Salvato());

    rendiPulito(s);
    // -3 also turns into 0, which is already held, so the comparison has to be made on the
    // corrected value.
    s.setGeneratorePicchetto(-3);
    attendiFlag(s, Pulito, "GeneratorePicchetto", "di nuovo fuori intervallo");
}

TEST(clsSistema, UnaSolaAssociazioneAllaVolta)
{
    clsSistema s;
    // Umore, Zodiaco and Mercante exclude one another: giving one of them a value sets the one
    // held before to 0.
    s.setUmore(2);
    s.setZodiaco(3);
    EXPECT_EQ(s.Umore(), 0);
    EXPECT_EQ(s.Zodiaco(), 3);
    s.setMercante(7);
    EXPECT_EQ(s.Zodiaco(), 0);
    s.setUmore(4);
    EXPECT_EQ(s.Mercante(), 0);
    // Setting 0 chooses nothing, so it must not clear the association held by another.
    s.setZodiaco(0);
    EXPECT_EQ(s.Umore(), 4);
}

TEST(clsSistema, PronosticoValidoSecondoNumeriGiocataEFisse)
{
    struct Caso
    {
        // The flag and the validity are not the same thing. Twelve fixed numbers on a play of 10
        // are enough marked numbers, so the flag is 1, but the system is not valid. Nine on 10 and
        // eleven on 12 fall short on both counts.
        int inGioco, fisse, giocata;
        int32_t flag;
        bool valido;
    };
    for (const Caso &c : {Caso{0, 0, 10, 0, false}, Caso{9, 0, 10, 0, false}, Caso{10, 0, 10, 1, true},
                          Caso{0, 12, 10, 1, false}, Caso{2, 10, 12, 1, true}, Caso{11, 0, 12, 0, false}}) {
        clsSistema s;
        s.setGiocata(c.giocata);
        // Numbers from 1 on are put in play with 1 and those right after them are fixed with 2, so
        // the two groups never overlap and their sum is the count expected below.
        for (int n = 1; n <= c.inGioco; ++n)
            s.setPronostico(n, 1);
        for (int n = c.inGioco + 1; n <= c.inGioco + c.fisse; ++n)
            s.setPronostico(n, 2);
        EXPECT_EQ(s.NumeroPronostici(), c.inGioco + c.fisse);
        EXPECT_EQ(s.NumeroFisse(), c.fisse);
        EXPECT_EQ(s.FlagPronostico(), c.flag) << c.inGioco << "+" << c.fisse << " su " << c.giocata;
        EXPECT_EQ(s.SviluppoValido(), c.valido) << c.inGioco << "+" << c.fisse << " su " << c.giocata;
    }
}

TEST(clsSistema, CostiDelSistemaEDelleQuote)
{
    // The price is a global shared with other tests, so it is put back at the end. The checks use
    // EXPECT, which does not leave the test, so a failure still reaches that line.
    const float prezzo = gCostoColonna;
    gCostoColonna = 0.5f;
    clsSistema s;
    s.setGiocataImporto(2);
    s.setProspettoColonneNonAccorpate(84);
    s.setModificatoSviluppo(false);
    s.setQuote(4);
    // 84 columns at 2 times 0.50 make 84.00, and a quarter of it is 21.00.
    EXPECT_DOUBLE_EQ(s.CostoSistema(), 84.0);
    EXPECT_DOUBLE_EQ(s.CostoQuotaSistema(), 21.0);
    s.setGiocataImporto(1);
    s.setGiocataVolte(6);
    // The new stake marked the development as out of date; without clearing the flag again the
    // column count, and with it the cost, would be 0.
    s.setModificatoSviluppo(false);
    // 84 columns at 0.50 make 42.00; the 6 of GiocataVolte does not multiply the cost.
    EXPECT_DOUBLE_EQ(s.CostoSistema(), 42.0);
    EXPECT_FLOAT_EQ(s.CostoColonna(), 0.5f);
    gCostoColonna = prezzo;
}

TEST(clsSistema, CronologiaTieneLeUltimeVentiVociDallaPiùRecente)
{
    clsSistema s;
    // One more than the history holds: the newest goes first and S1, the oldest, drops out.
    for (int i = 1; i <= 21; ++i) {
        s.setNomeSistema(QStringLiteral("S%1").arg(i));
        s.CronologiaAdd();
    }
    // The text ends with a line break, so the split would otherwise return an empty entry at the
    // end.
    const QStringList voci = s.Cronologia().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(voci.size(), 20);
    // No development was made, hence 0 columns.
    EXPECT_TRUE(voci.first().startsWith(QStringLiteral("S21: 0 colonne - ")));
    EXPECT_TRUE(voci.last().startsWith(QStringLiteral("S2: ")));
    EXPECT_TRUE(s.Cronologia().endsWith(QStringLiteral("\r\n")));
}

TEST(clsSistema, DatiCopiaLaSettimanaESegnaLoSviluppoSoloSeCambiaUnPeso)
{
    clsDati dati;
    dati.setConcorsoNumero(QStringLiteral("  42 "));
    dati.setPicchettoDescrizione(3, QStringLiteral("Ritardatari"));
    clsSistema s;
    s.setDati(dati);
    // The document gives the contest number trimmed, while the clsDati passed in holds it with its
    // spaces.
    EXPECT_EQ(s.DatiConcorsoNumero(), QStringLiteral("42"));
    EXPECT_EQ(s.DatiConcorsoData(), dati.ConcorsoData());
    EXPECT_EQ(s.DatiPicchettoDescrizione(3), QStringLiteral("Ritardatari"));
    EXPECT_EQ(s.DatiPicchettoValore(20, 20), 1);

    rendiPulito(s);
    // Copying the week always makes the document unsaved, even when the data are the same, but the
    // columns stay good as long as no weight differs.
    s.setDati(dati);
    attendiFlag(s, Contabile, "Dati", "con gli stessi pesi");

    dati.setPicchettoValore(5, 6, 300);
    rendiPulito(s);
    s.setDati(dati);
    attendiFlag(s, Condizione, "Dati", "con un peso cambiato");
    EXPECT_EQ(s.DatiPicchettoValore(5, 6), 300);

    s.AzzeraSistema();
    // The week's data are not part of the reset, so the changed weight is still there.
    EXPECT_EQ(s.DatiPicchettoValore(5, 6), 300);
}

TEST(clsSistema, RadiceDelGeneratoreDaiPesiDeiNumeriDaUnoADieci)
{
    clsDati dati;
    // Only weights 1 to 10 of row 4 become 0; 11 to 20 keep the default 1 and must not count.
    for (int c = 1; c <= 10; ++c)
        dati.setPicchettoValore(4, c, 0);
    dati.setPicchettoValore(7, 10, 5);
    clsSistema s;
    s.setDati(dati);
    EXPECT_EQ(s.GeneratoreRadice(4), -1);
    // Nine default weights of 1 plus the 5 set on number 10 make 14. Row 4, whose ten weights are
    // all 0, gives -1 and not 0, the same answer as a row that does not exist.
    EXPECT_EQ(s.GeneratoreRadice(7), 14);
    EXPECT_EQ(s.GeneratoreRadice(21), -1);
}

TEST(clsSistema, IlFileTemporaneoDelleColonneFinisceConIlDocumento)
{
    // Declared outside the block so that the name outlives the document it came from.
    QString nome;
    {
        clsSistema s;
        nome = s.NomeFileColonne();
        ASSERT_FALSE(nome.isEmpty());
        // The columns, as the program writes them.
        ASSERT_TRUE(salvaFileIntero(nome, "colonne"));
        s.AzzeraSistema();
        // A reset keeps the same file; only the end of the document removes it, as checked after
        // the block.
        EXPECT_EQ(s.NomeFileColonne(), nome);
    }
    EXPECT_FALSE(QFile::exists(nome));

    clsSistema a;
    clsSistema b;
    // Two documents alive together need separate files, or one would overwrite the columns of the
    // other.
    EXPECT_NE(a.NomeFileColonne(), b.NomeFileColonne());
}
