/*
 * Checks the generation of shop systems, from catalogue matrices and from bank rows, against an
 * oracle that repeats the same draws. A run takes the quantity set on each row, draws numbers from
 * a weighted pool and leaves its columns in a temporary file that clsBancoGenerati describes.
 * Since the draws form one sequence, the oracle must be asked for systems in the order they are
 * generated. A run that fails or is cancelled must leave no temporary file, and
 * SegnalaEsitoGenerazione turns its outcome into a message or silence. The last test covers
 * copying a window's play into the document.
 */
#include "LibreriaProva.h"
#include "OracoloGenerazione.h"

#include "core/Avanzamento.h"
#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/SegnaliProcesso.h"
#include "shop/automatic/GenerazioneSistemi.h"
#include "shop/automatic/PoolPicchetto.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"
#include "support/TemporaneiImpossibili.h"

#include <QDataStream>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <memory>

namespace {

using Matrice = std::vector<RigaMatrice>;

// A plain matrix of 12 numbers (4 columns), and one of 10 stored numbers with 3 conditioned
// positions that the catalogue offers with 2 fixed numbers (12 numbers, columns of 10) and with
// 3 (13 numbers, columns of 11).
const Matrice MatricePiana = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                              {3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                              {1, 2, 3, 4, 5, 6, 7, 10, 11, 12},
                              {1, 2, 5, 6, 7, 8, 9, 10, 11, 12}};
const Matrice MatriceCondizionata = {
    {1, 2, 3, 4, 5, 6, 7, 8}, {2, 3, 4, 5, 6, 7, 8, 9}, {1, 4, 5, 6, 7, 8, 9, 10}};

// Asks to stop once progress has been reported for the first time, so the run has begun when it is
// cancelled. The test expects exactly one call: no progress may be reported after the cancel.
class AnnullaSubito final : public Avanzamento
{
public:
    void progresso(int64_t, int64_t) override { ++chiamate; }
    bool annullato() const override { return chiamate > 0; }
    int chiamate = 0;
};

class Generazione : public testing::Test
{
protected:
    // The order matters: index and matrix files come first, the catalogue is built from them, and
    // only then can the row documents be sized from Righe().
    Generazione()
    {
        gMatriciMinimoNonFissi = 3;
        gMatriciPath = matrici.path() + QLatin1Char('/');
        // Index and column files must agree. Matrix 2 has 12 numbers in 4 columns of 10; matrix 1
        // has 10 numbers in 3 columns of 8, with 3 conditioned positions. A file with another
        // number of columns is refused.
        scriviIndiceProva(
            matrici.path(), MatriceDistribuita,
            {recordProva(2, 10, 10, 9, 1, 12, 0, {}, 4), recordProva(1, 8, 7, 6, 1, 10, 3, "1", 3)});
        scriviMatriceProva(matrici.path(), MatriceDistribuita, 2, MatricePiana);
        scriviMatriceProva(matrici.path(), MatriceDistribuita, 1, MatriceCondizionata);
        catalogo = std::make_unique<clsBancoTipo2>();
        sistemi.Init(catalogo->Righe());
        banco.Init(1);
        sistemiBanco.Init(banco.Righe());
        // Off, so that each run replays the same draws; otherwise the oracle could not predict
        // them.
        scelta.diverseOgniVolta = false;
        for (int n = 1; n <= 20; ++n) {
            scelta.ammessi[std::size_t(n)] = 1;
            scelta.pesi[std::size_t(n)] = 1;
        }
    }

    // Finds a row by its numbers and fixed numbers, so tests need not know the catalogue's order.
    // Rows count from 1; 0 means none was found, and ADD_FAILURE records that without ending the
    // test.
    int rigaCon(int numeri, int fisse) const
    {
        for (int32_t r = 1; r <= catalogo->Righe(); ++r)
            if (catalogo->Numeri(r) == numeri && catalogo->Fisse(r) == fisse)
                return r;
        ADD_FAILURE() << numeri << " numeri, " << fisse << " fisse";
        return 0;
    }

    EsitoGenerazione generaRAuto(clsBancoGenerati &generati)
    {
        return GeneraRAuto(sistemi, *catalogo, scelta, casuale, muto, generati);
    }
    EsitoGenerazione generaBanco(clsBancoGenerati &generati)
    {
        return GeneraBanco(sistemiBanco, banco, scelta, casuale, muto, generati);
    }

    QString fileMatrice(int id) const
    {
        return QDir(matrici.path()).filePath(nomeFileMatrice(MatriceDistribuita, id));
    }

    QTemporaryDir matrici;
    PrompterScriptatoInstallato p;
    std::unique_ptr<clsBancoTipo2> catalogo;
    clsBancoSistemi sistemi;
    clsBancoTipo1 banco;
    clsBancoSistemi sistemiBanco;
    SceltaGenerazione scelta;
    Casuale casuale;
    AvanzamentoMuto muto;
};

} // namespace

// The size is the sum of the allowed numbers' weights: the last case gives 999 + 0 + 4 = 1003
// entries but only 2 usable numbers. The seed is a third of that, rounded and at least 1: 20 / 3
// gives 7, 1003 / 3 gives 334.
TEST(PoolPicchetto, HoldsEachUsableNumberAsOftenAsItWeighsAndSeedsFromAThirdOfItsSize)
{
    struct Caso
    {
        std::vector<std::pair<int, int>> numeriPesi; // allowed numbers with their weights
        int dimensione, utilizzabili, seme;
    };
    const Caso casi[] = {
        {{{1, 1}}, 1, 1, 1}, // 1/3 rounds to 0, raised to 1
        {{{4, 2}}, 2, 1, 1},
        {{{1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},  {7, 1},  {8, 1},  {9, 1},  {10, 1},
          {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 1}, {17, 1}, {18, 1}, {19, 1}, {20, 1}},
         20,
         20,
         7},
        {{{3, 999}, {5, 0}, {7, 4}}, 1003, 2, 334},
    };
    for (const Caso &c : casi) {
        std::array<int16_t, 21> ammessi{};
        std::array<int, 21> pesi{};
        for (const auto &[n, peso] : c.numeriPesi) {
            ammessi[std::size_t(n)] = 1;
            pesi[std::size_t(n)] = peso;
        }
        // Skipped where 9 is itself allowed. In the other cases these 50 entries must not show up
        // in the size.
        if (ammessi[9] == 0)
            pesi[9] = 50; // weighs, but not allowed
        const PoolPicchetto pool(ammessi, pesi);
        EXPECT_EQ(pool.dimensione(), c.dimensione);
        EXPECT_EQ(pool.utilizzabili(), c.utilizzabili);
        EXPECT_EQ(pool.seme(), c.seme);
    }
}

// With 9 not allowed and 17 weighing 0, 18 usable numbers remain for systems of 12. Results are
// checked twice: against the oracle's draws, then against rules that hold for any draw.
TEST_F(Generazione, AutomaticSystemsFollowTheirRowsMatricesToTheRecord)
{
    const int piana = rigaCon(12, 0);
    const int condizionata = rigaCon(12, 2);
    ASSERT_LT(piana, condizionata); // numbers, then fixed numbers
    ASSERT_EQ(catalogo->NumeriCondizionati(condizionata), 3);
    ASSERT_EQ(catalogo->TipoGiocata(condizionata), 10);
    sistemi.setQTA(piana, 3);
    sistemi.setQTA(condizionata, 2);
    scelta.pesi[4] = 7;
    scelta.pesi[17] = 0;
    scelta.ammessi[9] = 0;

    clsBancoGenerati generati;
    const EsitoGenerazione esito = generaRAuto(generati);
    ASSERT_TRUE(esito.riuscita()) << esito.descrizione.toStdString();

    // Constructed once the weights are final, then asked once per system, plain row first.
    // Skipping or swapping a request would shift the draws that follow.
    OracoloGenerazione oracolo(scelta.ammessi, scelta.pesi);
    EXPECT_EQ(esito.numeroneEstratto, oracolo.numerone);
    std::vector<Colonna> attese;
    ASSERT_EQ(generati.MaxSistemi(), 5);
    for (int32_t k = 1; k <= 5; ++k) {
        const bool condizionato = k > 3;
        EXPECT_EQ(generati.RigaSistema(k), condizionato ? condizionata : piana);
        const auto s = condizionato ? oracolo.sistemaRAuto(12, 2, 3, MatriceCondizionata)
                                    : oracolo.sistemaRAuto(12, 0, 0, MatricePiana);
        attese.insert(attese.end(), s.colonne.begin(), s.colonne.end());
        // Takes a pointer to the reading method, so numbers, fixed and conditioned numbers share
        // this code. Each set is kept as two 16-bit words; the casts stop a word with its top bit
        // set from widening to a negative value.
        const auto parole = [&](auto lettura) {
            return colonnaDaParole(uint16_t((generati.*lettura)(k, 1)), uint16_t((generati.*lettura)(k, 2)));
        };
        EXPECT_EQ(parole(&clsBancoGenerati::Pronostico), OracoloGenerazione::colonnaDi(s.numeri)) << k;
        EXPECT_EQ(parole(&clsBancoGenerati::Fisse), OracoloGenerazione::colonnaDi(s.fisse)) << k;
        EXPECT_EQ(parole(&clsBancoGenerati::Condizionati), OracoloGenerazione::colonnaDi(s.condizionati))
            << k;

        // What the structure must be, whatever was drawn.
        const Colonna fisse = parole(&clsBancoGenerati::Fisse);
        const Colonna condizionati = parole(&clsBancoGenerati::Condizionati);
        const Colonna numeri = parole(&clsBancoGenerati::Pronostico);
        EXPECT_EQ(quantiNumeri(numeri), 12);
        EXPECT_EQ(quantiNumeri(fisse), condizionato ? 2 : 0);
        EXPECT_EQ(quantiNumeri(condizionati), condizionato ? 3 : 0);
        EXPECT_EQ(fisse & condizionati, 0u);
        EXPECT_EQ((fisse | condizionati) & ~numeri, 0u);
        EXPECT_FALSE(contieneNumero(numeri, 9));  // not allowed
        EXPECT_FALSE(contieneNumero(numeri, 17)); // weighs 0
    }
    const std::vector<Colonna> scritte = recordFile(generati.TempFile());
    EXPECT_EQ(scritte, attese);
    // Three systems of 4 columns and two of 3 make 18 records, so the first conditioned system
    // starts at index 12.
    ASSERT_EQ(scritte.size(), 3u * 4 + 2u * 3);
    // Every column of a conditioned system: both fixed numbers and 8 of its own numbers.
    const Colonna fisse = colonnaDaParole(uint16_t(generati.Fisse(4, 1)), uint16_t(generati.Fisse(4, 2)));
    for (std::size_t i = 12; i < 15; ++i) {
        EXPECT_EQ(scritte[i] & fisse, fisse);
        EXPECT_EQ(quantiNumeri(scritte[i]), 10);
    }
}

// Restarts casuale with an unrelated seed between the two runs, to show that the result does not
// depend on the state left in the shared generator. File names must differ while contents agree.
TEST_F(Generazione, WithTheBoxClearTwoRunsWriteTheSameFilesAndNumerone)
{
    sistemi.setQTA(rigaCon(13, 3), 4);
    sistemiBanco.setQTA(3, 5);
    for (const bool automatico : {true, false}) {
        clsBancoGenerati primo, secondo;
        const EsitoGenerazione a = automatico ? generaRAuto(primo) : generaBanco(primo);
        casuale.riavvia(12345); // whatever ran in between
        const EsitoGenerazione b = automatico ? generaRAuto(secondo) : generaBanco(secondo);
        ASSERT_TRUE(a.riuscita() && b.riuscita());
        EXPECT_NE(primo.TempFile(), secondo.TempFile());
        EXPECT_FALSE(recordFile(primo.TempFile()).empty());
        EXPECT_EQ(recordFile(primo.TempFile()), recordFile(secondo.TempFile()));
        EXPECT_EQ(a.numeroneEstratto, b.numeroneEstratto);
        EXPECT_GE(a.numeroneEstratto, 1);
        EXPECT_LE(a.numeroneEstratto, 20);
    }
}

// Row 1 plays 10 numbers and row 5 plays 14, so the systems belong to rows 1, 1, 1, 5, 5, and row
// 2 with quantity 0 adds nothing. A bank system is a single column without fixed or conditioned
// numbers.
TEST_F(Generazione, BankSystemsAreOneRecordAPlayDrawnFromTheWeightedPool)
{
    sistemiBanco.setQTA(1, 3);
    sistemiBanco.setQTA(5, 2);
    sistemiBanco.setQTA(2, 0);
    scelta.pesi[1] = 40;
    scelta.pesi[2] = 0;
    clsBancoGenerati generati;
    const EsitoGenerazione esito = generaBanco(generati);
    ASSERT_TRUE(esito.riuscita());

    OracoloGenerazione oracolo(scelta.ammessi, scelta.pesi);
    EXPECT_EQ(esito.numeroneEstratto, oracolo.numerone);
    std::vector<Colonna> attese;
    ASSERT_EQ(generati.MaxSistemi(), 5);
    const int righe[] = {1, 1, 1, 5, 5};
    for (int32_t k = 1; k <= 5; ++k) {
        const int riga = righe[k - 1];
        const Colonna giocata = OracoloGenerazione::colonnaDi(oracolo.riempi({}, riga == 1 ? 10u : 14u));
        attese.push_back(giocata);
        EXPECT_EQ(generati.RigaSistema(k), riga);
        EXPECT_EQ(colonnaDaParole(uint16_t(generati.Pronostico(k, 1)), uint16_t(generati.Pronostico(k, 2))),
                  giocata);
        EXPECT_FALSE(contieneNumero(giocata, 2)); // weighs 0
        EXPECT_EQ(generati.Condizionati(k, 1) | generati.Fisse(k, 2), 0);
    }
    EXPECT_EQ(recordFile(generati.TempFile()), attese);
}

// With weights only on 1 to 10, a row of 10 numbers has a single possible play. Four systems
// therefore give four equal records, 0x3FF: bits 0 to 9 for numbers 1 to 10.
TEST_F(Generazione, TenUsableNumbersGiveOnePlayAndTooFewForTheLargestRowStopBeforeAnyFile)
{
    for (int n = 11; n <= 20; ++n)
        scelta.pesi[std::size_t(n)] = 0;
    sistemiBanco.setQTA(1, 4);
    {
        clsBancoGenerati generati;
        ASSERT_TRUE(generaBanco(generati).riuscita());
        const std::vector<Colonna> record = recordFile(generati.TempFile());
        EXPECT_EQ(record, std::vector<Colonna>(4, 0x3FFu));
    }
    // One system of row 2 stops the whole bank run, though row 1 could still be played: it needs
    // more than the ten usable numbers, as does the automatic row of 12. The check comes before a
    // temporary file gets a name.
    sistemiBanco.setQTA(2, 1);
    sistemi.setQTA(rigaCon(12, 0), 1);
    for (const bool automatico : {true, false}) {
        p.prompter.azzera();
        clsBancoGenerati generati;
        const EsitoGenerazione esito = automatico ? generaRAuto(generati) : generaBanco(generati);
        EXPECT_EQ(esito.tipo, EsitoGenerazione::Tipo::NumeriInsufficienti);
        EXPECT_EQ(generati.MaxSistemi(), 0);
        EXPECT_TRUE(generati.TempFile().isEmpty());
        SegnalaEsitoGenerazione(esito);
        ASSERT_EQ(p.prompter.domande().size(), 1);
        EXPECT_EQ(p.prompter.domande()[0].testo,
                  "Numeri in pronostico insufficienti oppure\npicchetto con troppi valori a '0'");
        EXPECT_EQ(p.prompter.domande()[0].titolo, "ERRORE!");
        EXPECT_EQ(p.prompter.domande()[0].icona, Prompter::Critico);
    }
}

TEST_F(Generazione, BadMatrixFilesStopWithTheirMessageAndLeaveNoTemporaryFile)
{
    const int riga = rigaCon(12, 0);
    sistemi.setQTA(rigaCon(12, 2), 2); // written first, then dropped
    sistemi.setQTA(riga, 1);
    QByteArray buona;
    for (const RigaMatrice &r : MatricePiana) {
        // A column takes 15 bytes, one per position, filled up with zeros. Four columns make 60
        // bytes, so left(45) drops a whole record and left(50) cuts into the fourth.
        QByteArray record(15, '\0');
        std::copy(r.begin(), r.end(), record.begin());
        buona += record;
    }
    struct Caso
    {
        const char *nome;
        QByteArray dati;
        EsitoGenerazione::Tipo tipo;
    };
    QByteArray fuori = buona;
    // The second column starts at byte 15, so byte 17 is its third position, which held 5. Byte 16
    // held 4, and turning it into 3 repeats the 3 before it.
    fuori[17] = 13; // position 13 of 12
    QByteArray doppia = buona;
    doppia[16] = 3; // position 3 twice in a column
    const Caso casi[] = {
        {"one record short", buona.left(45), EsitoGenerazione::Tipo::MatriciErrate},
        {"one record long", buona + buona.left(15), EsitoGenerazione::Tipo::MatriciErrate},
        {"a partial record", buona.left(50), EsitoGenerazione::Tipo::MatriciErrate},
        {"a position outside the list", fuori, EsitoGenerazione::Tipo::MatriciErrate},
        {"a repeated position", doppia, EsitoGenerazione::Tipo::MatriciErrate},
        {"missing", QByteArray(), EsitoGenerazione::Tipo::Errore},
    };
    for (const Caso &c : casi) {
        QFile::remove(fileMatrice(2));
        // A null array stands for the missing file: after the removal above nothing is written. An
        // empty array that is not null would create an empty file instead.
        if (!c.dati.isNull())
            scriviFileProva(fileMatrice(2), c.dati);
        clsBancoGenerati generati;
        const EsitoGenerazione esito = generaRAuto(generati);
        EXPECT_EQ(esito.tipo, c.tipo) << c.nome;
        EXPECT_FALSE(QFile::exists(generati.TempFile())) << c.nome;
        p.prompter.azzera();
        SegnalaEsitoGenerazione(esito);
        ASSERT_EQ(p.prompter.domande().size(), 1);
        const auto &domanda = p.prompter.domande()[0];
        EXPECT_EQ(domanda.titolo, "Errore!");
        EXPECT_EQ(domanda.testo, c.tipo == EsitoGenerazione::Tipo::Errore
                                     ? "Impossibile aprire il file <" + fileMatrice(2) + ">!"
                                     : QStringLiteral("Matrici errate!"))
            << c.nome;
    }
}

// Two systems of 3 columns make 6 records, so a run must either give exactly 6 or fail with no
// file left.
TEST_F(Generazione, EveryTruncationAndRandomDamageOfAMatrixFileIsRefusedOrDevelopedWhole)
{
    sistemi.setQTA(rigaCon(12, 2), 2);
    QByteArray buona;
    for (const RigaMatrice &r : MatriceCondizionata) {
        QByteArray record(15, '\0');
        std::copy(r.begin(), r.end(), record.begin());
        buona += record;
    }
    const auto prova = [&](const QByteArray &dati, const QString &nome) {
        scriviFileProva(fileMatrice(1), dati);
        clsBancoGenerati generati;
        const EsitoGenerazione esito = generaRAuto(generati);
        if (esito.riuscita())
            EXPECT_EQ(recordFile(generati.TempFile()).size(), 6u) << nome.toStdString();
        else
            EXPECT_FALSE(QFile::exists(generati.TempFile())) << nome.toStdString();
        return esito.riuscita();
    };
    // The good file has 45 bytes, so the lengths tried include 15 and 30: whole records, yet fewer
    // than the index announces.
    for (qsizetype lunghezza = 0; lunghezza < buona.size(); ++lunghezza)
        EXPECT_FALSE(prova(buona.left(lunghezza), QStringLiteral("cut at %1").arg(lunghezza)));
    // A damaged byte may keep its value or still name a valid position, so either result is
    // allowed here. The seed repeats the same damage in each run.
    QRandomGenerator caso(28);
    for (int i = 0; i < 80; ++i) {
        QByteArray dati = buona;
        dati[caso.bounded(int(dati.size()))] = char(caso.bounded(256));
        prova(dati, QStringLiteral("damage %1").arg(i));
    }
    // The good file comes last to show that the refusals were due to the bytes and not to
    // something the earlier runs left behind.
    EXPECT_TRUE(prova(buona, QStringLiteral("whole")));
}

TEST_F(Generazione, ACancelEndsLikeAFailureWithNoTemporaryFile)
{
    sistemi.setQTA(rigaCon(12, 0), 3);
    sistemiBanco.setQTA(4, 3);
    for (const bool automatico : {true, false}) {
        AnnullaSubito annulla;
        clsBancoGenerati generati;
        const EsitoGenerazione esito =
            automatico ? GeneraRAuto(sistemi, *catalogo, scelta, casuale, annulla, generati)
                       : GeneraBanco(sistemiBanco, banco, scelta, casuale, annulla, generati);
        EXPECT_EQ(esito.tipo, EsitoGenerazione::Tipo::Annullata);
        EXPECT_EQ(annulla.chiamate, 1);
        EXPECT_FALSE(QFile::exists(generati.TempFile()));
        p.prompter.azzera();
        SegnalaEsitoGenerazione(esito);
        EXPECT_TRUE(p.prompter.domande().isEmpty());
    }
}

// A generation whose columns the disk does not take whole says why, and leaves no file.
TEST_F(Generazione, AGenerationTheDiskCannotHoldSaysWhy)
{
    scrittureOltreIlLimiteFalliscono();
    sistemi.setQTA(rigaCon(12, 0), 3);
    // Runs in a child whose objects the parent cannot see, so the description, the file's name and
    // whether it still exists are packed into bytes. The parent must unpack them in this same
    // order.
    const auto prova = [&] {
        clsBancoGenerati generati;
        const EsitoGenerazione esito = generaRAuto(generati);
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << esito.descrizione << generati.TempFile() << QFile::exists(generati.TempFile());
        return dati;
    };
    // The limit of 8 is too small for the 12 columns requested, so the run fails while writing
    // them.
    const EsitoFiglio figlio = inFileSystemRistretto(
        cartellaDati(), Ristrettezza::LimiteDimensione, 8, [] {}, prova);
    if (figlio.stato == EsitoFiglio::NonPossibile)
        GTEST_SKIP() << "this machine sets no limit to the size of a process's files";
    ASSERT_EQ(figlio.stato, EsitoFiglio::Riuscito);
    QString descrizione, temporaneo;
    bool resta = true;
    QDataStream flusso(figlio.dati);
    flusso >> descrizione >> temporaneo >> resta;
    EXPECT_EQ(
        descrizione,
        "Impossibile scrivere le colonne dei sistemi generati!\r\n\r\nIl disco è pieno o il file supera la "
        "dimensione massima consentita.");
    EXPECT_FALSE(resta);
}

// A generation for which neither the data folder nor the system's temporary folder takes a file says
// why, naming the work and each folder with its reason, never the program's own file or folder.
TEST_F(Generazione, AGenerationNoFolderTakesAFileForSaysWhyNamingEachFolder)
{
    sistemi.setQTA(rigaCon(12, 0), 3);
    sistemiBanco.setQTA(3, 5);
    for (const bool automatico : {true, false}) {
        clsBancoGenerati generati;
        // Lives until the end of the pass, so the generation runs under it and motivo() can still
        // be read for the expected message.
        const TemporaneiImpossibili impossibili;
        const EsitoGenerazione esito = automatico ? generaRAuto(generati) : generaBanco(generati);
        p.prompter.azzera();
        SegnalaEsitoGenerazione(esito);
        EXPECT_EQ(
            p.prompter.testiMessaggi(),
            QStringList{QStringLiteral("Impossibile scrivere le colonne dei sistemi generati!\r\n\r\n") +
                        impossibili.motivo()})
            << automatico;
        EXPECT_EQ(generati.TempFile(), QString()) << automatico;
    }
}

// Generated systems that the temporary file's disk has no room for go on in the program's private
// folder, whole, and the generation names that file as its own.
TEST_F(Generazione, SystemsTheDiskHasNoRoomForGoToThePrivateFolder)
{
    sistemi.setQTA(rigaCon(13, 3), 4);
    sistemiBanco.setQTA(3, 5);
    for (const bool automatico : {true, false}) {
        clsBancoGenerati attesi, generati;
        const EsitoGenerazione a = automatico ? generaRAuto(attesi) : generaBanco(attesi);
        casuale.riavvia(12345);
        ChiamateRegistrate chiamate;
        // ENOSPC is the error of a full disk. The run that gives the expected columns comes before
        // the fault is set, so only the second run meets it.
        chiamate.guasta(QStringLiteral("write"), ENOSPC, 1);
        const EsitoGenerazione b = automatico ? generaRAuto(generati) : generaBanco(generati);
        ASSERT_TRUE(a.riuscita() && b.riuscita()) << automatico;
        EXPECT_EQ(QFileInfo(generati.TempFile()).absolutePath(), cartellaTemporaneaPrivata()) << automatico;
        EXPECT_FALSE(recordFile(generati.TempFile()).empty()) << automatico;
        EXPECT_EQ(recordFile(generati.TempFile()), recordFile(attesi.TempFile())) << automatico;
        // Only the file of attesi may remain in the data folder. On the second pass this also
        // shows that the files of the first went away with their documents.
        EXPECT_EQ(QDir(cartellaDati()).entryList({QStringLiteral("~*~.tmp")}, QDir::Files),
                  QStringList{QFileInfo(attesi.TempFile()).fileName()})
            << automatico << ": the file it was to be written at goes";
    }
}

TEST(RegistraGenerazione, CopiesTheWindowNamesOnceAndPrefersAChosenNumerone)
{
    clsBancoBase base;
    int nomi = 0;
    // Counts its calls, which shows that a name is requested for the unnamed document and not
    // again at the second registration.
    const auto nuovoNome = [&] { return QStringLiteral("RAu%1").arg(++nomi); };
    GiocataFinestra giocata;
    for (int n = 1; n <= 20; ++n)
        giocata.ammessi[std::size_t(n)] = int16_t(n % 2);
    giocata.picchetto = 4;
    giocata.doppia = true;
    giocata.abbonamento = 3;
    // No number has been chosen in the list yet, so the drawn 11 is registered. A double play
    // becomes a GiocataImporto of 2, a single one 1.
    RegistraGenerazione(base, giocata, 11, nuovoNome);
    EXPECT_EQ(base.NomeSistema(), "RAu1");
    EXPECT_EQ(base.Numerone(), 11);
    EXPECT_EQ(base.Picchetto(), 4);
    EXPECT_EQ(base.GiocataImporto(), 2);
    EXPECT_EQ(base.GiocataVolte(), 3);
    EXPECT_EQ(base.Pronostico(1), 1);
    EXPECT_EQ(base.Pronostico(2), 0);

    // A number chosen in the list wins over the drawn 11. A subscription of -1 leaves the 3
    // registered before, instead of being stored.
    giocata.numeroneLista = 7;
    giocata.doppia = false;
    giocata.abbonamento = -1;
    RegistraGenerazione(base, giocata, 11, nuovoNome);
    EXPECT_EQ(base.NomeSistema(), "RAu1");
    EXPECT_EQ(nomi, 1);
    EXPECT_EQ(base.Numerone(), 7);
    EXPECT_EQ(base.GiocataImporto(), 1);
    EXPECT_EQ(base.GiocataVolte(), 3); // no subscription selected: kept
}
