#include "AvanzamentoProva.h"
#include "CartellaProva.h"
#include "FileProva.h"

#include "checking/strumenti/SommaFile.h"

using FileProva::colonna;

namespace {

class SommaTest : public CartellaProva
{
protected:
    RisultatoStrumento somma(const QStringList &origini, bool senzaUguali, AvanzamentoStrumento &avanzamento)
    {
        return SommaFile::esegui(percorso("somma.Cvc"), origini, senzaUguali, avanzamento);
    }
    QByteArray sommato() const { return FileProva::leggi(percorso("somma.Cvc")); }

    const Colonna a = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const Colonna b = colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const Colonna dodici = colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
};

CodaFileColonne coda(Colonna pronostico, int32_t singole, uint8_t vinciCon, uint8_t volte, uint8_t flag,
                     uint8_t numerone)
{
    CodaFileColonne c;
    c.pronostico = pronostico;
    c.colonneSingole = singole;
    c.vinciCon = vinciCon;
    c.volte = volte;
    c.flagAccorpamento = flag;
    c.numerone = numerone;
    return c;
}

} // namespace

TEST_F(SommaTest, JoinsRecordsWithOrWithoutIdenticalColumns)
{
    const QString primo = file("primo.Cvc", {a, dodici, a, b}, coda(0x000303FF, 69, 1, 0, 1, 0));
    const QString secondo = file("secondo.Cvc", {b, a}, coda(0x03FF0000, 2, 2, 3, 0, 7));
    CodaFileColonne unita = coda(0x03FF03FF, 0, 2, 3, 1, 7);
    struct Caso
    {
        bool senzaUguali;
        QStringList origini;
        std::vector<Colonna> attese;
    };
    const Caso casi[] = {
        {false, {primo, secondo}, {a, dodici, a, b, b, a}},
        // Identical means the same numbers: the 10-number column inside the 12-number one stays.
        {true, {primo, secondo}, {a, dodici, b}},
        {false, {secondo, secondo}, {b, a, b, a}},
        {true, {secondo, secondo}, {b, a}},
    };
    for (const Caso &caso : casi) {
        AvanzamentoProva avanzamento;
        const RisultatoStrumento r = somma(caso.origini, caso.senzaUguali, avanzamento);
        ASSERT_TRUE(r.esito.completato()) << r.esito.errore.toStdString();
        CodaFileColonne attesa = caso.origini.first() == primo ? unita : coda(0x03FF0000, 0, 2, 3, 0, 7);
        int64_t singole = 0;
        for (Colonna c : caso.attese)
            singole += c == dodici ? 66 : 1;
        attesa.colonneSingole = int32_t(singole);
        EXPECT_EQ(sommato(), FileProva::byte(caso.attese, attesa));
        const bool conPrimo = caso.origini.first() == primo;
        EXPECT_EQ(avanzamento.righe[SommaFile::ColonneOrigine], std::vector<int64_t>{conPrimo ? 71 : 4});
        EXPECT_EQ(avanzamento.righe[SommaFile::GruppiOrigine], std::vector<int64_t>{conPrimo ? 6 : 4});
        EXPECT_EQ(avanzamento.righe[SommaFile::FileNumero], (std::vector<int64_t>{1, 2}));
        EXPECT_EQ(avanzamento.righe[SommaFile::GruppiSomma].back(), int64_t(caso.attese.size()));
    }
}

TEST_F(SommaTest, TheTrailerTakesTheLargestValuesAndTheFirstNumerone)
{
    const QString zero = file("zero.Cvc", {a}, coda(0x1, 1, 1, 0, 0, 0));
    const QString sette = file("sette.Cvc", {a}, coda(0x2, 1, 2, 7, 0, 7));
    const QString nove = file("nove.Cvc", {a}, coda(0x10000, 1, 1, 2, 1, 9));
    AvanzamentoProva avanzamento;
    ASSERT_TRUE(somma({zero, sette, nove}, false, avanzamento).esito.completato());
    EXPECT_EQ(sommato().right(12), FileProva::byte({}, coda(0x10003, 3, 2, 7, 1, 7)));
}

TEST_F(SommaTest, FilesWithoutRecordsStillGiveAFile)
{
    const QString vuoto = file("vuoto.Cvc", {}, coda(0x3, 0, 0, 0, 0, 0));
    FileProva::scrivi(percorso("somma.Cvc"), "vecchio");
    AvanzamentoProva avanzamento;
    ASSERT_TRUE(somma({vuoto, vuoto}, true, avanzamento).esito.completato());
    EXPECT_EQ(sommato(), FileProva::byte({}, coda(0x3, 0, 1, 0, 0, 0)));
}

TEST_F(SommaTest, AMissingInputOrACancelKeepsTheOldDestination)
{
    const QString molte = file("molte.Cvc", std::vector<Colonna>(120, a), coda(0x3FF, 120, 1, 0, 0, 0));
    FileProva::scrivi(percorso("somma.Cvc"), "vecchio");
    AvanzamentoProva mancante;
    const RisultatoStrumento r = somma({molte, percorso("manca.Cvc")}, false, mancante);
    EXPECT_EQ(r.esito.errore, QStringLiteral("Impossibile trovare il file.\n") + percorso("manca.Cvc"));
    EXPECT_EQ(sommato(), "vecchio");

    // 240 records in all: a step of 4, the first progress after 4 records.
    AvanzamentoProva annulla(2);
    EXPECT_EQ(somma({molte, molte}, false, annulla).esito.stato, EsitoStrumento::Stato::Annullato);
    EXPECT_EQ(annulla.righe[SommaFile::GruppiSomma], (std::vector<int64_t>{4, 8}));
    EXPECT_EQ(sommato(), "vecchio");
}

TEST_F(SommaTest, ADestinationAmongTheInputsIsRefused)
{
    const QString primo = file("primo.Cvc", {a}, coda(0x3FF, 1, 1, 0, 0, 0));
    const QByteArray prima = FileProva::leggi(primo);
    AvanzamentoProva avanzamento;
    const RisultatoStrumento r = SommaFile::esegui(primo, {percorso("altro.Cvc"), primo}, false, avanzamento);
    EXPECT_EQ(r.esito.stato, EsitoStrumento::Stato::Errore);
    EXPECT_EQ(FileProva::leggi(primo), prima);
}
