/*
 * Runs whole developments through MotoreSviluppo and checks what they leave behind: the bytes of
 * the column file, the counts and flags of the system, the title on the panel and the messages to
 * the user. A test sets up a clsSistema, runs the engine in mode 0 (estimate), 1 (trial without a
 * file) or 2 (columns written to the file), then reads the system and its file back. Expected
 * columns come from the unconditioned development or from small combinatorial counts. The column
 * file is a run of little-endian 32-bit words followed by a trailer of three words, and many size
 * checks rest on that layout.
 */
#include "PannelloRegistrato.h"

#include "core/PrompterScriptato.h"
#include "engine/MotoreSviluppo.h"
#include "engine/sorgenti/SviluppoIntegrale.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Copies the first `giocata` numbers of each column, in the order the development produces them.
// The second callback keeps answering true, which lets the run reach its end.
std::vector<std::vector<int>> ordineIntegrale(const PronosticoSviluppo &p)
{
    std::vector<std::vector<int>> colonne;
    sviluppoIntegrale(
        p,
        [&](const ColonnaInEsame &c) {
            colonne.emplace_back(c.numeri.begin(), c.numeri.begin() + c.giocata);
        },
        [] { return true; });
    return colonne;
}

// Both ends are included; the result is empty when da is greater than a.
std::vector<int> daA(int da, int a)
{
    std::vector<int> v;
    for (int n = da; n <= a; ++n)
        v.push_back(n);
    return v;
}

// The reset comes first so that nothing of an earlier forecast survives when a test calls this
// again on the same system. Fixed numbers are written last, so a number in both lists ends up
// fixed.
void pronostico(clsSistema &s, const std::vector<int> &inGioco, const std::vector<int> &fissi = {})
{
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, 0);
    for (int n : inGioco)
        s.setPronostico(n, 1);
    for (int n : fissi)
        s.setPronostico(n, 2);
}

// The byte order is forced to little-endian, so the expected files are the same on any host.
QByteArray parola32(uint32_t v)
{
    char b[4];
    qToLittleEndian(v, b);
    return QByteArray(b, 4);
}

// A file that cannot be opened reads as empty, just like a file of no bytes; tests that care about
// the difference ask QFile::exists.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(OrdineIntegrale, DodiciNumeriInDecineNellOrdineDiSempre)
{
    // Indexed by the number itself, 1 to 20; element 0 stays unused.
    int p[21] = {};
    for (int n = 1; n <= 12; ++n)
        p[n] = 1;
    const auto colonne = ordineIntegrale(PronosticoSviluppo::daPronostico(p, 10));
    // C(12,10) = 66. The order is easiest to follow by the two numbers left out: {1,2}, {1,3},
    // {2,3}, {1,4} for the first four columns, and {11,12} for the last.
    ASSERT_EQ(colonne.size(), 66u);
    EXPECT_EQ(colonne[0], daA(3, 12));
    std::vector<int> seconda = daA(4, 12);
    seconda.insert(seconda.begin(), 2);
    EXPECT_EQ(colonne[1], seconda);
    seconda[0] = 1;
    EXPECT_EQ(colonne[2], seconda);
    std::vector<int> quarta = {2, 3};
    for (int n : daA(5, 12))
        quarta.push_back(n);
    EXPECT_EQ(colonne[3], quarta);
    EXPECT_EQ(colonne.back(), daA(1, 10));
}

TEST(OrdineIntegrale, INumeriFissiStannoInOgniColonnaInOrdineCrescente)
{
    int p[21] = {};
    for (int n : {3, 5, 7, 9, 11, 13, 17, 19, 1, 4})
        p[n] = 1;
    for (int n : {20, 15, 2})
        p[n] = 2;
    const PronosticoSviluppo pr = PronosticoSviluppo::daPronostico(p, 10);
    const auto colonne = ordineIntegrale(pr);
    // Three fixed numbers leave seven places for the ten numbers in play.
    ASSERT_EQ(colonne.size(), 120u); // C(10, 7)
    EXPECT_EQ(pr.integrali, 120.0);
    for (const auto &c : colonne) {
        EXPECT_TRUE(std::is_sorted(c.begin(), c.end()));
        for (int f : {2, 15, 20})
            EXPECT_NE(std::find(c.begin(), c.end(), f), c.end());
    }
    // The first column takes the seven highest numbers in play, 5, 7, 9, 11, 13, 17 and 19, so its
    // smallest number is the fixed 2.
    EXPECT_EQ(colonne.front().front(), 2);
}

TEST(OrdineIntegrale, UnaColonnaSoloDiFissiEUnPronosticoTroppoCortoNonDannoNienteDiStrano)
{
    int p[21] = {};
    for (int n = 1; n <= 10; ++n)
        p[n] = 2;
    // Ten fixed numbers fill the column and leave nothing to choose: one combination. Nine numbers
    // in play, below, cannot fill ten places, and the result is an empty run rather than a short
    // column.
    EXPECT_EQ(ordineIntegrale(PronosticoSviluppo::daPronostico(p, 10)).size(), 1u);
    int q[21] = {};
    for (int n = 1; n <= 9; ++n)
        q[n] = 1;
    EXPECT_TRUE(ordineIntegrale(PronosticoSviluppo::daPronostico(q, 10)).empty());
}

// Google Test builds a new fixture for each test, so no system or panel carries over. The prompter
// is declared first: it is in place before the system is built and outlives it.
class Sviluppo : public ::testing::Test
{
protected:
    PrompterScriptatoInstallato prompter;
    clsSistema s;
    PannelloRegistrato pannello;

    // A new engine is built for each call, but system and panel are shared, so a second call in
    // the same test starts from what the first one left in them.
    bool esegui(int modo)
    {
        MotoreSviluppo m(s, modo, pannello);
        return m.esegui();
    }
};

// A small development written in full: the accepted columns in the development's order, then the
// forecast union, the single-column count and the play bytes.
TEST_F(Sviluppo, IlFileColonneEIdenticoBytePerByte)
{
    pronostico(s, daA(1, 12));
    s.setGiocata(10);
    s.setGiocataImporto(2);
    s.setGiocataVolte(3);
    s.setNumerone(7);
    s.setCondAndIMetaPunti(1 << 9); // nine numbers of 1..10
    ASSERT_TRUE(esegui(2));

    QByteArray atteso;
    int p[21] = {};
    for (int n = 1; n <= 12; ++n)
        p[n] = 1;
    int quante = 0;
    for (const auto &c : ordineIntegrale(PronosticoSviluppo::daPronostico(p, 10))) {
        // The same condition as the one set on the system, restated without the engine: nine
        // numbers of 1..10 and one of 11 and 12 give 10 * 2 = 20 columns.
        if (std::count_if(c.begin(), c.end(), [](int n) { return n <= 10; }) != 9)
            continue;
        Colonna parole = 0;
        for (int n : c)
            parole |= bitNumero(n);
        atteso += parola32(parole);
        ++quante;
    }
    EXPECT_EQ(quante, 20);
    // Numbers 1 to 10 sit in bits 0 to 9 and numbers 11 to 20 in bits 16 to 25, so 11 and 12
    // become 0x3 shifted by 16.
    atteso += parola32(0x3FF | (0x3u << 16));
    atteso += parola32(uint32_t(quante));
    // The explicit length is needed because the third byte is zero and would end the string early.
    // The other bytes are the 2, 3 and 7 set above.
    atteso += QByteArray("\x02\x03\x00\x07", 4);
    EXPECT_EQ(leggi(s.NomeFileColonne()), atteso);

    EXPECT_EQ(s.ProspettoColonneIntegrali(), 66);
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 20);
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 20);
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 20);
    EXPECT_EQ(s.ProspettoColonneRidotte(), 0);
    EXPECT_TRUE(s.ColonneInMemoria());
    EXPECT_FALSE(s.ModificatoSviluppo());
    EXPECT_EQ(pannello.titolo, QStringLiteral("Sviluppo in Decine"));
    EXPECT_TRUE(pannello.finito);
}

TEST_F(Sviluppo, ColonneMultipleContanoLeSingoleEMarcanoLAccorpamento)
{
    pronostico(s, daA(1, 13));
    s.setGiocata(12);
    ASSERT_TRUE(esegui(2));
    const QByteArray file = leggi(s.NomeFileColonne());
    // Thirteen numbers taken twelve at a time give 13 columns, plus the three trailer words.
    ASSERT_EQ(file.size(), (13 + 3) * 4);
    // A column of twelve holds C(12,10) = 66 columns of ten, so the count in the trailer's second
    // word is 13 * 66 = 858, not 13.
    EXPECT_EQ(qFromLittleEndian<int32_t>(file.constData() + 14 * 4), 13 * 66);
    // Byte 2 of the last word is 1 here, where the file of plain tens above has 0.
    EXPECT_EQ(file.at(15 * 4 + 2), 1);
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 13);
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 13 * 66);
    EXPECT_EQ(pannello.titolo, QStringLiteral("Sviluppo in Dodicine"));
}

TEST_F(Sviluppo, SenzaColonneAccettateIlFileHaSoloLaCoda)
{
    pronostico(s, daA(1, 12));
    s.setCondAndIMetaPunti(1 << 3); // no column of 1..12 holds only three numbers of 1..10
    ASSERT_TRUE(esegui(2));
    // Twelve bytes are the three trailer words alone. The run still succeeds, but the system does
    // not report columns in memory.
    EXPECT_EQ(leggi(s.NomeFileColonne()).size(), 12);
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 0);
    EXPECT_FALSE(s.ColonneInMemoria());
}

TEST_F(Sviluppo, UnaProvaNonTaccaIlFileColonne)
{
    pronostico(s, daA(1, 12));
    // Known bytes are put at the column file's name before the run, so that any write, truncation
    // or removal by the trial would show. The counts are still updated, to C(12,10) = 66.
    QFile f(s.NomeFileColonne());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("vecchio");
    f.close();
    ASSERT_TRUE(esegui(1));
    EXPECT_EQ(leggi(s.NomeFileColonne()), QByteArray("vecchio"));
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 66);
    EXPECT_FALSE(s.ColonneInMemoria());
}

TEST_F(Sviluppo, AnnullareAlPrimoControlloNonLasciaFileESistemaDaRicontare)
{
    pronostico(s, daA(1, 20));
    // The full development has C(20,10) = 184,756 columns; the panel is told to cancel at its
    // first pump.
    pannello.annullaAllaPompa = 1;
    EXPECT_FALSE(esegui(2));
    EXPECT_GE(pannello.pompe, 1);
    EXPECT_FALSE(QFile::exists(s.NomeFileColonne()));
    // After a cancelled run both counts are marked out of date and read zero, so a partial total
    // cannot pass for a result.
    EXPECT_TRUE(s.ModificatoSviluppo());
    EXPECT_TRUE(s.ModificatoPrevisioni());
    EXPECT_FALSE(s.Salvato());
    EXPECT_FALSE(s.ColonneInMemoria());
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 0);
    EXPECT_EQ(s.PrevisioneColonneIntegrali(), 0);
    EXPECT_TRUE(pannello.nascosto);
    EXPECT_FALSE(pannello.finito);
}

// What stands at the name of the system's column file once someone else has put it there is left as it
// is: a folder, a file of the user's made there after the program's went, another program's file moved
// there, the program's own file written over by another program. The development writes its columns into
// a new temporary file instead, which becomes the system's, and tells nothing.
TEST_F(Sviluppo, CioCheAltriMettonoAlNomeDelFileColonneRestaELoSviluppoScriveInUnAltro)
{
    // The file is closed when the lambda returns, so the bytes are on their way to the disk before
    // the engine runs. A failed ASSERT leaves only this lambda, not the test.
    const auto scrivi = [](const QString &percorso, const QByteArray &dati) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << percorso.toStdString();
        f.write(dati);
    };
    const struct
    {
        const char *caso;
        std::function<void(const QString &)> metti;
    } casi[] = {
        {"una cartella",
         [](const QString &p) {
             // mkpath cannot make a folder where a file of that name stands, so the file goes
             // first.
             QFile::remove(p);
             ASSERT_TRUE(QDir().mkpath(p));
         }},
        {"un file dell'utente fatto dopo che quello del programma è stato tolto",
         [&](const QString &p) {
             QFile::remove(p);
             scrivi(p, "dell'utente");
         }},
        {"il file di un altro programma messo al suo posto",
         [&](const QString &p) {
             scrivi(p + QStringLiteral(".altro"), "dell'utente");
             // On POSIX std::rename replaces an existing target, while QFile::rename refuses to.
             ASSERT_EQ(std::rename(QFile::encodeName(p + QStringLiteral(".altro")).constData(),
                                   QFile::encodeName(p).constData()),
                       0);
         }},
        {"il file del programma riscritto da un altro", [&](const QString &p) { scrivi(p, "dell'utente"); }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        clsSistema sistema;
        pronostico(sistema, daA(1, 12));
        // The name is kept from before the run, because the run is expected to give the system
        // another one.
        const QString altrui = sistema.NomeFileColonne();
        c.metti(altrui);
        // The prompter is shared by the cases; without the reset a message from one case would be
        // counted against the next.
        prompter.prompter.azzera();
        MotoreSviluppo m(sistema, 2, pannello);
        EXPECT_TRUE(m.esegui());
        EXPECT_TRUE(prompter.prompter.domande().isEmpty());
        if (QFileInfo(altrui).isDir()) {
            // rmdir removes only an empty folder, so its success also shows that nothing was
            // written inside.
            EXPECT_TRUE(QDir().rmdir(altrui));
        } else {
            EXPECT_EQ(leggi(altrui), "dell'utente");
        }
        EXPECT_NE(sistema.NomeFileColonne(), altrui);
        // The 66 columns of twelve numbers, and the trailer.
        if (sistema.NomeFileColonne() != altrui) {
            EXPECT_EQ(leggi(sistema.NomeFileColonne()).size(), (66 + 3) * 4);
        }
        EXPECT_TRUE(sistema.ColonneInMemoria());
        QFile::remove(altrui);
    }
}

TEST_F(Sviluppo, LaStimaConTuttoAccettatoDaLIntegraleENonSegnaIlSistemaModificato)
{
    pronostico(s, daA(1, 20));
    // Both flags are raised beforehand so that an estimate that cleared either of them would be
    // noticed.
    s.setSalvato(true);
    s.setMaiSalvato(true);
    ASSERT_TRUE(esegui(0));
    EXPECT_TRUE(s.MaiSalvato());
    EXPECT_EQ(s.PrevisioneColonneIntegrali(), 184756);
    EXPECT_EQ(s.PrevisioneColonneCondizionate(), 184756);
    EXPECT_FALSE(s.ModificatoPrevisioni());
    // The estimate refreshes the forecast counts only; the development itself still counts as out
    // of date.
    EXPECT_TRUE(s.ModificatoSviluppo());
    EXPECT_TRUE(s.Salvato());
    EXPECT_TRUE(pannello.nascosto);
}

TEST_F(Sviluppo, LaStimaStaNeiLimitiEConUnFiltroAccettaUnaParte)
{
    pronostico(s, daA(1, 20));
    s.setCondAndIMetaPunti(1 << 5);
    ASSERT_TRUE(esegui(0));
    // C(10,5)^2 = 63504 columns hold five numbers of 1..10.
    EXPECT_NEAR(s.PrevisioneColonneCondizionate(), 63504, 4000);
    // The estimate may miss the true value by a margin, about 6% in the check above, but must not
    // exceed the number of columns there are.
    EXPECT_LE(s.PrevisioneColonneCondizionate(), 184756);
}

TEST_F(Sviluppo, LaStimaNonSiFaColGeneratoreNeSenzaColonne)
{
    pronostico(s, daA(1, 20));
    s.setGeneratoreColonne(10);
    // With the generator on, the estimate returns true without counting anything: the forecast
    // stays at zero and marked as out of date.
    ASSERT_TRUE(esegui(0));
    EXPECT_EQ(s.PrevisioneColonneIntegrali(), 0);
    EXPECT_TRUE(s.ModificatoPrevisioni());
    EXPECT_TRUE(pannello.nascosto);

    clsSistema vuoto;
    // Nine numbers cannot fill a column of ten, so zero is the correct estimate here and not a
    // refusal.
    pronostico(vuoto, daA(1, 9));
    PannelloRegistrato altro;
    MotoreSviluppo m(vuoto, 0, altro);
    ASSERT_TRUE(m.esegui());
    EXPECT_EQ(vuoto.PrevisioneColonneIntegrali(), 0);
    EXPECT_EQ(vuoto.PrevisioneColonneCondizionate(), 0);
}

TEST_F(Sviluppo, IlGeneratoreRipeteLeStesseColonneERaggiungeIlSuoNumero)
{
    pronostico(s, daA(1, 20));
    s.setGeneratoreColonne(50);
    s.setDati(clsDati()); // the default picchetti weigh every number 1: a usable seed
    s.setGeneratorePicchetto(1);
    // With randomize off, the second run must write the same bytes as the first.
    s.setGeneratoreRandomize(false);
    ASSERT_TRUE(esegui(2));
    const QByteArray prima = leggi(s.NomeFileColonne());
    EXPECT_EQ(prima.size(), (50 + 3) * 4);
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 50);
    EXPECT_TRUE(pannello.titolo.startsWith(QStringLiteral("Generazione 50 Decine - Scarto 0")));
    ASSERT_TRUE(esegui(2));
    EXPECT_EQ(leggi(s.NomeFileColonne()), prima);
}

TEST_F(Sviluppo, IlGeneratoreConTuttiINumeriFissiDaUnaSolaColonna)
{
    pronostico(s, {}, daA(1, 10));
    s.setGeneratoreColonne(5);
    // Five columns are asked for but ten fixed numbers allow just one. The run must end there
    // instead of waiting for four more.
    ASSERT_TRUE(esegui(1));
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 1);
}

TEST_F(Sviluppo, IlGeneratoreCheNonAccettaNullaSiPuoAnnullare)
{
    pronostico(s, daA(1, 20));
    s.setGeneratoreColonne(5);
    s.setCondAndIMetaPunti(1 << 11); // impossible
    // No column can hold eleven of ten numbers, so the target of five is never reached and the
    // cancel at the thousandth pump is what ends the run.
    pannello.annullaAllaPompa = 1000;
    EXPECT_FALSE(esegui(2));
    EXPECT_FALSE(QFile::exists(s.NomeFileColonne()));
}

TEST_F(Sviluppo, IlFiltroDaDiscoPrendeLeColonneDelFileInOrdine)
{
    const QString percorso = QDir(QString::fromLocal8Bit(qgetenv("CORVALINDO_HOME"))).filePath("filtro.Cvc");
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // In the word layout these are 1..10, then 1..9 with 11, then 11..20. The file is closed with
    // the usual trailer: union of the numbers, count and play bytes.
    const Colonna colonne[3] = {0x3FF, 0x1FF | (1u << 16), 0x3FFu << 16};
    for (Colonna c : colonne)
        f.write(parola32(c));
    f.write(parola32(0x3FF | (0x3FFu << 16)));
    f.write(parola32(3));
    f.write(QByteArray("\x01\x00\x00\x00", 4));
    f.close();
    s.setFiltroDaDisco(percorso);
    s.setGeneratoreColonne(5); // off while a disk filter is set
    ASSERT_EQ(s.FlagPronostico(), 2);
    ASSERT_TRUE(esegui(2));
    EXPECT_EQ(pannello.integrali, QStringLiteral("3"));
    const QByteArray uscita = leggi(s.NomeFileColonne());
    // Three columns and three trailer words. The generator's target of five has no effect on the
    // result.
    ASSERT_EQ(uscita.size(), 6 * 4);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(qFromLittleEndian<uint32_t>(uscita.constData() + 4 * i), colonne[i]);
}

TEST_F(Sviluppo, UnArchivioIlleggibileSpegneIlFiltroPerQuestaCorsa)
{
    pronostico(s, daA(1, 12));
    s.setCondAndFiltroArchivioPunti(1);
    MotoreSviluppo m(s, 1, pannello);
    // The loader is a member of the engine and must be set before esegui, which is why the
    // fixture's helper is not used. An empty list plays the unreadable archive.
    m.caricaEstrazioni = [] { return std::vector<Colonna>{}; };
    ASSERT_TRUE(m.esegui());
    ASSERT_EQ(prompter.prompter.domande().size(), 1);
    EXPECT_TRUE(prompter.prompter.domande()[0].testo.startsWith(
        QStringLiteral("Errore nella lettura degli archivi.")));
    // All C(12,10) = 66 columns pass, as if the archive filter had not been set.
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 66);
}

namespace {

std::vector<Colonna> colonneDelFile(const QString &percorso)
{
    const QByteArray file = leggi(percorso);
    std::vector<Colonna> colonne;
    // The bound keeps the 12-byte trailer out: a file of 24 bytes yields the words at 0, 4 and 8.
    // A missing file, or one with only the trailer, yields no columns.
    for (qsizetype i = 0; i + 12 < file.size(); i += 4)
        colonne.push_back(qFromLittleEndian<uint32_t>(file.constData() + i));
    return colonne;
}

// The full development as bit words, without any condition, for comparison with what
// colonneDelFile reads.
std::vector<Colonna> integrale(const std::vector<int> &numeri, int giocata)
{
    int p[21] = {};
    for (int n : numeri)
        p[n] = 1;
    std::vector<Colonna> colonne;
    for (const auto &c : ordineIntegrale(PronosticoSviluppo::daPronostico(p, giocata))) {
        Colonna parole = 0;
        for (int n : c)
            parole |= bitNumero(n);
        colonne.push_back(parole);
    }
    return colonne;
}

} // namespace

// The reductions run inside a development: every accepted column ends up covered at the
// guarantee, and the counts and the trailer follow the reduced system.
TEST_F(Sviluppo, UnRidottoInMemoriaCopreOgniColonnaAccettata)
{
    pronostico(s, daA(1, 12));
    s.setCfgTipoSviluppo(1);
    s.setCfgGaranzia(9);
    s.setCfgGaranziaSu(10);
    s.setCfgVinciteGarantite(1);
    s.setCfgRicercaPrimato(false);
    ASSERT_FALSE(s.CfgRidottoAvanzato());
    ASSERT_TRUE(esegui(2));
    EXPECT_EQ(pannello.titolo, QStringLiteral("Ridotto in Decine - Garanzia 1 Nove"));
    const std::vector<Colonna> scelte = colonneDelFile(s.NomeFileColonne());
    ASSERT_FALSE(scelte.empty());
    EXPECT_LT(scelte.size(), 66u);
    // Coverage is checked from the outside: each of the 66 columns must share at least nine
    // numbers with some chosen column.
    for (Colonna a : integrale(daA(1, 12), 10))
        EXPECT_TRUE(std::any_of(scelte.begin(), scelte.end(), [a](Colonna c) { return Punti(a, c) >= 9; }));
    EXPECT_EQ(s.ProspettoColonneRidotte(), double(scelte.size()));
    EXPECT_EQ(s.ProspettoColonneAccorpate(), double(scelte.size()));
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 66);
    const QByteArray file = leggi(s.NomeFileColonne());
    // The count is the second of the three trailer words, eight bytes from the end, and must
    // follow the reduced system, not the 66 accepted columns.
    EXPECT_EQ(qFromLittleEndian<int32_t>(file.constData() + file.size() - 8), int32_t(scelte.size()));
}

// The column search's swaps bring in every number in play, the 20 as any other. The thirty columns
// of one number of 1..3 and nine of 11..20 all share nine with 11..20, which is none of them: the
// search starts from the newest, 1 and 11..19, and only swapping its 1 for the 20 finds the one
// column that covers them all, in memory and by attempts alike.
TEST_F(Sviluppo, GliScambiDellaRicercaPortanoDentroOgniNumeroInGiocoAncheIlVenti)
{
    std::vector<int> numeri = {1, 2, 3};
    for (int n : daA(11, 20))
        numeri.push_back(n);
    const Colonna daUndiciAVenti = 0x03FFu << 16;
    for (const bool perTentativi : {false, true}) {
        SCOPED_TRACE(perTentativi ? "by attempts" : "in memory");
        pronostico(s, numeri);
        s.setCondAndIMetaPunti(1 << 1); // one number of 1..10
        s.setCfgTipoSviluppo(1);
        s.setCfgGaranzia(9);
        s.setCfgGaranziaSu(10);
        s.setCfgVinciteGarantite(1);
        s.setCfgRicercaPrimato(false); // one attempt
        s.setCfgCalcoloVinciteGarantite(perTentativi);
        s.setCfgOttimizzazione(true);
        s.setCfgModalitaRiduzione(1); // the newest pending column is the one candidate
        // The guaranteed-wins setting is what switches between the two reductions. This check
        // makes sure the two passes really take different paths.
        ASSERT_EQ(s.CfgRidottoAvanzato(), perTentativi);
        ASSERT_TRUE(esegui(2));
        // Three choices from 1..3 times C(10,9) = 10 choices from 11..20.
        EXPECT_EQ(s.ProspettoColonneCondizionate(), 30);
        EXPECT_EQ(colonneDelFile(s.NomeFileColonne()), std::vector<Colonna>{daUndiciAVenti});
    }
}

TEST_F(Sviluppo, LoScartoMinimoTieneColonneLontaneEInProvaNonScriveFile)
{
    pronostico(s, daA(1, 13));
    s.setCfgTipoSviluppo(2);
    s.setCfgScartoTraColonne(3);
    ASSERT_TRUE(esegui(2));
    EXPECT_EQ(pannello.titolo, QStringLiteral("Ridotto MR in Decine - Scarto 3"));
    const std::vector<Colonna> tenute = colonneDelFile(s.NomeFileColonne());
    ASSERT_GT(tenute.size(), 1u);
    for (size_t i = 0; i < tenute.size(); ++i)
        for (size_t j = i + 1; j < tenute.size(); ++j)
            EXPECT_LE(Punti(tenute[i], tenute[j]), 7);
    EXPECT_EQ(s.ProspettoColonneRidotte(), double(tenute.size()));
    EXPECT_EQ(pannello.risultati.relativo, QStringLiteral("0,00"));

    // The file of the first run is removed so that its absence after the trial proves the trial
    // wrote none. The count must match the written run's.
    QFile::remove(s.NomeFileColonne());
    ASSERT_TRUE(esegui(1));
    EXPECT_FALSE(QFile::exists(s.NomeFileColonne()));
    EXPECT_EQ(s.ProspettoColonneRidotte(), double(tenute.size()));
}

TEST_F(Sviluppo, LaRiduzionePerTentativiCalcolaLeVinciteGarantite)
{
    pronostico(s, daA(1, 12));
    s.setCfgTipoSviluppo(1);
    s.setCfgGaranzia(9);
    s.setCfgGaranziaSu(10);
    s.setCfgVinciteGarantite(1);
    s.setCfgCalcoloVinciteGarantite(true);
    s.setCfgRicercaPrimato(false); // one attempt
    ASSERT_TRUE(s.CfgRidottoAvanzato());
    ASSERT_TRUE(esegui(2));
    const std::vector<Colonna> scelte = colonneDelFile(s.NomeFileColonne());
    ASSERT_FALSE(scelte.empty());
    EXPECT_EQ(s.ProspettoColonneRidotte(), double(scelte.size()));
    EXPECT_TRUE(s.VinciteGarantiteFlag());
    // Every outcome meets a chosen column with at least nine of its numbers.
    float almenoNove = 0;
    // The percentages for nine and ten numbers are added up for v from 1; v = 0 is left out.
    // Together they must reach 100, with a small tolerance for float sums.
    for (int v = 1; v <= 10; ++v)
        almenoNove += s.VinciteGarantite(9, v) + s.VinciteGarantite(10, v);
    EXPECT_NEAR(almenoNove, 100.0f, 0.01f);
}

// Columns of more than ten numbers cannot be scored one by one: the user is told and the
// system keeps no table.
TEST_F(Sviluppo, LeVinciteGarantiteDiColonneMultipleSonoRifiutateDettoPerDetto)
{
    pronostico(s, daA(1, 13));
    s.setGiocata(11);
    s.setCfgTipoSviluppo(1);
    s.setCfgGaranzia(9);
    s.setCfgGaranziaSu(10);
    s.setCfgVinciteGarantite(1);
    s.setCfgCalcoloVinciteGarantite(true);
    s.setCfgRicercaPrimato(false);
    // The refusal concerns the table alone: the development succeeds and the reduced columns are
    // kept.
    ASSERT_TRUE(esegui(2));
    ASSERT_GT(s.ProspettoColonneRidotte(), 0.0);
    EXPECT_FALSE(s.VinciteGarantiteFlag());
    EXPECT_EQ(prompter.prompter.testiMessaggi(),
              QStringList{QStringLiteral("Impossibile eseguire il calcolo delle vincite!")});
}

TEST_F(Sviluppo, IlGeneratoreConScartoSiFermaQuandoNeTieneAbbastanza)
{
    pronostico(s, daA(1, 20));
    s.setGeneratoreColonne(20);
    s.setGeneratoreScarto(4);
    ASSERT_TRUE(esegui(2));
    const std::vector<Colonna> tenute = colonneDelFile(s.NomeFileColonne());
    EXPECT_EQ(tenute.size(), 20u);
    for (size_t i = 0; i < tenute.size(); ++i)
        for (size_t j = i + 1; j < tenute.size(); ++j)
            EXPECT_LE(Punti(tenute[i], tenute[j]), 6);
}

// With the archive off for the run, the level only the archive filter charged has nothing to
// bound: a minimum of one miss there no longer rejects every column.
TEST_F(Sviluppo, UnArchivioSpentoNonLasciaInUsoIlSuoLivello)
{
    pronostico(s, daA(1, 12));
    s.setCondAndFiltroArchivioPunti(1);
    s.setCondAndFiltroArchivioRecuperi(2);
    s.setCondAndFiltroArchivioLivello(3);
    // Level 3 asks for one to five misses. With the archive off nothing else set here can charge a
    // miss to it, so enforcing the minimum would leave 0 columns instead of 66.
    s.setCondAndRecuperiMin(3, 1);
    s.setCondAndRecuperiMax(3, 5);
    MotoreSviluppo m(s, 1, pannello);
    m.caricaEstrazioni = [] { return std::vector<Colonna>{}; };
    ASSERT_TRUE(m.esegui());
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 66);
}

TEST_F(Sviluppo, ITitoliDeiRidotti)
{
    struct Caso
    {
        int ultimo, giocata, garanzia, su, modo, percentuale;
        const char *titolo;
    };
    // Guarantee 10 on 10 is titled as orthogonal and 9 on 10 as reduced; columns of twelve also
    // name the exact numbers. The 90 percent of the first case does not appear in its title.
    const Caso casi[] = {
        {12, 10, 9, 10, 1, 90, "Ridotto in Decine - Garanzia 1 Nove"},
        {13, 12, 10, 10, 1, 100, "Ortogonale in Dodicine - Garanzia 1 Dieci con 10 numeri esatti"},
        {13, 12, 9, 10, 1, 100, "Ridotto in Dodicine - Garanzia 1 Nove con 10 numeri esatti"},
    };
    for (const Caso &c : casi) {
        clsSistema sistema;
        pronostico(sistema, daA(1, c.ultimo));
        sistema.setGiocata(c.giocata);
        sistema.setCfgTipoSviluppo(1);
        sistema.setCfgGaranzia(c.garanzia);
        sistema.setCfgGaranziaSu(c.su);
        sistema.setCfgVinciteGarantite(1);
        sistema.setCfgPercentualeGarantita(c.percentuale);
        PannelloRegistrato p;
        MotoreSviluppo m(sistema, c.modo, p);
        ASSERT_TRUE(m.esegui()) << c.titolo;
        EXPECT_EQ(p.titolo, QString::fromUtf8(c.titolo));
        EXPECT_GT(sistema.ProspettoColonneRidotte(), 0);
    }
}

TEST_F(Sviluppo, LaStimaSuPocheColonneLeProvaTutteEDaIlTotaleEsatto)
{
    pronostico(s, daA(1, 14));
    ASSERT_TRUE(esegui(0));
    // C(14,10) = 1001, checked without the tolerance that the estimate on twenty numbers needs.
    EXPECT_EQ(s.PrevisioneColonneIntegrali(), 1001);
    EXPECT_EQ(s.PrevisioneColonneCondizionate(), 1001);
}
