/*
 * Checks how generated columns are copied from the temporary file, a plain run of 4-byte records,
 * into column files with a trailer. A plan built from the bank data, the generated systems and
 * their catalogue rows says how many records belong to each system and how many numbers a column
 * has. The same plan then serves two exports: one file per system, or a single file for all. The
 * temporary file must hold exactly the records the plan expects, in the order of the systems. The
 * tests compare the bytes written, the refusals, and what a failed export leaves behind.
 */
#include "ColonneProva.h"
#include "core/Globali.h"
#include "model/LettoreFileColonne.h"
#include "shop/automatic/ColonneBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoGenerati.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "support/ChiamateRegistrate.h"
#include "support/StampaQt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

namespace {

// `quanti` consecutive numbers from `primo`, wrapping past 20.
Colonna colonnaDa(int primo, int quanti)
{
    Colonna c = 0;
    // Starting at 12 with 10 numbers gives 12 to 20 and then 1, since (12 + 9 - 1) % 20 + 1 = 1.
    // More than 20 numbers would only set the same bits again.
    for (int i = 0; i < quanti; ++i)
        c |= bitNumero((primo + i - 1) % 20 + 1);
    return c;
}

class ColonneBanco : public testing::Test
{
protected:
    ColonneBanco()
    {
        // These three values end up in each file's trailer, which is why 2, 3 and 17 recur in the
        // expected bytes below.
        banco.setGiocataImporto(2);
        banco.setGiocataVolte(3);
        banco.setNumerone(17);
    }

    // Systems of the given catalogue rows, each with its own number mask.
    void generati(std::initializer_list<int32_t> righe)
    {
        // Init fixes the number of systems and comes before the setters, which address systems
        // from 1.
        generazione.Init(int32_t(righe.size()));
        int32_t k = 0;
        for (int32_t riga : righe) {
            ++k;
            generazione.setRigaSistema(k, riga);
            // System k gets the 16 numbers from k on, 1 to 16 for the first and 2 to 17 for the
            // second, so a trailer reveals whose numbers it carries.
            const Colonna maschera = colonnaDa(k, 16);
            generazione.setPronostico(k, 1, int16_t(primaParola(maschera)));
            generazione.setPronostico(k, 2, int16_t(secondaParola(maschera)));
        }
    }

    QString percorso(const QString &nome) const { return cartella.path() + QLatin1Char('/') + nome; }
    // Folders with a matching name are listed too, and the list comes sorted by name, so it can be
    // compared as it is.
    QStringList fileScritti() const { return QDir(cartella.path()).entryList({QStringLiteral("*.Cvc")}); }

    QTemporaryDir cartella;
    clsBancoBase banco;
    clsBancoGenerati generazione;
};

// Automatic rows in the fixtures: row r has r + 3 columns of 10 numbers, row 9 eight of 12.
TrattoColonne colonneProva(int32_t riga)
{
    // The first value is the count of columns, the second the numbers in each. The plan calls this
    // function with the row of each system, so systems of rows 2, 4 and 1 need 5 + 7 + 4 = 16
    // records.
    return riga == 9 ? TrattoColonne{8, 12} : TrattoColonne{riga + 3, 10};
}

// Each column starts one number after the previous one, so up to 20 columns are all different and
// a record out of place shows up.
std::vector<Colonna> colonneDi10(int quante, int primo)
{
    std::vector<Colonna> colonne;
    for (int i = 0; i < quante; ++i)
        colonne.push_back(colonnaDa(primo + i, 10));
    return colonne;
}

// Gives the numbers found in at least one column, and an empty mask for no columns.
Colonna unione(const std::vector<Colonna> &colonne)
{
    Colonna u = 0;
    for (Colonna c : colonne)
        u |= c;
    return u;
}

} // namespace

TEST_F(ColonneBanco, AutomaticSingleFileHoldsEveryColumnTheirUnionAndCount)
{
    generati({2, 4, 1});
    const std::vector<Colonna> colonne = colonneDi10(16, 3);
    scrivi(generazione.TempFile(), recordDi(colonne));

    const QString file = percorso(QStringLiteral("Bar.Cvc"));
    ASSERT_TRUE(
        salvaColonneUnico(pianoColonneRAuto(banco, generazione, colonneProva), generazione.TempFile(), file));

    const QByteArray atteso = recordDi(colonne) + coda(unione(colonne), 16, 2, 3, 0, 17);
    // 16 records of 4 bytes make 64, and the trailer adds 12.
    EXPECT_EQ(contenuto(file).size(), 76);
    EXPECT_EQ(contenuto(file), atteso);
    const FileColonneLetto letto = leggiFileColonne(file);
    ASSERT_TRUE(letto.letto());
    EXPECT_EQ(letto.colonne, colonne);
    EXPECT_EQ(letto.coda.colonneSingole, 16);
}

TEST_F(ColonneBanco, AutomaticFilePerSystemTakesTheSystemsNumbersAsForecast)
{
    generati({9, 2});
    std::vector<Colonna> dodici;
    for (int i = 0; i < 8; ++i)
        dodici.push_back(colonnaDa(i + 1, 12));
    const std::vector<Colonna> dieci = colonneDi10(5, 7);
    // Records must follow the order of the systems, because only the counts in the plan tell where
    // one system ends and the next begins.
    scrivi(generazione.TempFile(), recordDi(dodici) + recordDi(dieci));

    const PianoColonne piano = pianoColonneRAuto(banco, generazione, colonneProva);
    ASSERT_TRUE(salvaColonneSistemi(piano, generazione.TempFile(), percorso(QStringLiteral("Bar.Cvc"))));

    EXPECT_EQ(fileScritti(), (QStringList{QStringLiteral("Bar_1.Cvc"), QStringLiteral("Bar_2.Cvc")}));
    const QByteArray primo = contenuto(percorso(QStringLiteral("Bar_1.Cvc")));
    EXPECT_EQ(primo.size(), 11 * 4);
    // Eight columns of 12 numbers stand for 8 x 66 = 528 single columns of 10. The flag is 1
    // because the columns hold more than 10 numbers. The forecast is the system's 1 to 16,
    // although its columns reach 19.
    EXPECT_EQ(primo, recordDi(dodici) + coda(colonnaDa(1, 16), 528, 2, 3, 1, 17));
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Bar_2.Cvc"))),
              recordDi(dieci) + coda(colonnaDa(2, 16), 5, 2, 3, 0, 17));
    // The single file's forecast is the union of the columns, not the systems' numbers.
    ASSERT_TRUE(salvaColonneUnico(piano, generazione.TempFile(), percorso(QStringLiteral("Tutto.Cvc"))));
    const FileColonneLetto tutto = leggiFileColonne(percorso(QStringLiteral("Tutto.Cvc")));
    ASSERT_TRUE(tutto.letto());
    EXPECT_EQ(tutto.coda.pronostico, unione(dodici) | unione(dieci));
    // The single file adds up the systems' counts, and one system with columns of more than 10
    // numbers is enough to set its flag.
    EXPECT_EQ(tutto.coda.colonneSingole, 528 + 5);
    EXPECT_EQ(tutto.coda.flagAccorpamento, 1);
}

TEST_F(ColonneBanco, BankFilesTakeOneRecordPerPlayAndTheUnionOfThePlays)
{
    clsBancoTipo1 tipo;
    tipo.Init(1);
    generati({5, 1, 3});
    // One play of each size tells the counts apart: 14 numbers stand for 1001 single columns, 10
    // for 1 and 12 for 66, together 1068.
    const Colonna quattordici = colonnaDa(4, 14), dieci = colonnaDa(2, 10), dodici = colonnaDa(9, 12);
    scrivi(generazione.TempFile(), recordDi({quattordici, dieci, dodici}));
    const PianoColonne piano = pianoColonneBanco(banco, generazione, tipo);

    ASSERT_TRUE(salvaColonneSistemi(piano, generazione.TempFile(), percorso(QStringLiteral("Banco.Cvc"))));
    // For bank systems the forecast is the play itself, not the 16-number mask that the fixture
    // gave the system.
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Banco_1.Cvc"))),
              record(quattordici) + coda(quattordici, 1001, 2, 3, 1, 17));
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Banco_2.Cvc"))),
              record(dieci) + coda(dieci, 1, 2, 3, 0, 17));
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Banco_3.Cvc"))),
              record(dodici) + coda(dodici, 66, 2, 3, 1, 17));

    ASSERT_TRUE(salvaColonneUnico(piano, generazione.TempFile(), percorso(QStringLiteral("Unico.Cvc"))));
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Unico.Cvc"))),
              recordDi({quattordici, dieci, dodici}) + coda(quattordici | dieci | dodici, 1068, 2, 3, 1, 17));
}

// When one system's file cannot be written, the files of the systems before it are saved and
// it and the later ones keep what they held; nothing half-written is left in the folder.
TEST_F(ColonneBanco, AFileThatCannotBeWrittenKeepsTheEarlierSystemsFilesAndLeavesTheRest)
{
    generati({2, 1, 3});
    scrivi(generazione.TempFile(), recordDi(colonneDi10(15, 1)));
    const PianoColonne piano = pianoColonneRAuto(banco, generazione, colonneProva);
    // A complete export under another name gives the reference bytes for the files compared below.
    ASSERT_TRUE(salvaColonneSistemi(piano, generazione.TempFile(), percorso(QStringLiteral("Ok.Cvc"))));
    // A folder in the place of the second file makes that one target impossible to replace, while
    // the first and the third stay writable.
    ASSERT_TRUE(QDir().mkpath(percorso(QStringLiteral("Bar_2.Cvc"))));
    scrivi(percorso(QStringLiteral("Bar_3.Cvc")), "vecchio");

    EXPECT_FALSE(salvaColonneSistemi(piano, generazione.TempFile(), percorso(QStringLiteral("Bar.Cvc"))));
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Bar_1.Cvc"))),
              contenuto(percorso(QStringLiteral("Ok_1.Cvc"))));
    EXPECT_TRUE(QFileInfo(percorso(QStringLiteral("Bar_2.Cvc"))).isDir());
    EXPECT_EQ(contenuto(percorso(QStringLiteral("Bar_3.Cvc"))), QByteArray("vecchio"));
    // Hidden and system entries are included, so that a temporary copy left behind would show up
    // in the list.
    const auto voci = [this] {
        return QDir(cartella.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
            .join(u' ');
    };
    EXPECT_EQ(voci(), QStringLiteral("Bar_1.Cvc Bar_2.Cvc Bar_3.Cvc Ok_1.Cvc Ok_2.Cvc Ok_3.Cvc"));

    // With the obstacle gone the same plan and temporary file must succeed, which shows that the
    // failed attempt used up neither. The old third file is replaced this time.
    ASSERT_TRUE(QDir(percorso(QStringLiteral("Bar_2.Cvc"))).removeRecursively());
    ASSERT_TRUE(salvaColonneSistemi(piano, generazione.TempFile(), percorso(QStringLiteral("Bar.Cvc"))));
    for (const char *k : {"_1.Cvc", "_2.Cvc", "_3.Cvc"})
        EXPECT_EQ(contenuto(percorso(QStringLiteral("Bar") + QLatin1String(k))),
                  contenuto(percorso(QStringLiteral("Ok") + QLatin1String(k))))
            << k;
    EXPECT_EQ(voci(), QStringLiteral("Bar_1.Cvc Bar_2.Cvc Bar_3.Cvc Ok_1.Cvc Ok_2.Cvc Ok_3.Cvc"));
}

// An export that stops at a system names the file that was not saved with why, once, then the
// files of the systems before it that were saved, and what became of them: none when their sync
// to disk failed (that file, the first, is named too), or their folder's warning. So it is
// whether the files wait for the batch's end (copies without a name) or take their place one by
// one (named copies), and whether the save stops at a file it makes or at one put in place.
TEST_F(ColonneBanco, AnExportThatStopsHalfWayNamesTheFilesItSavedAndTheOneThatFailed)
{
    generati({2, 1, 3});
    scrivi(generazione.TempFile(), recordDi(colonneDi10(15, 1)));
    const PianoColonne piano = pianoColonneRAuto(banco, generazione, colonneProva);
    // The expected messages are spelled out in full, so a change to the program's wording has to
    // be made here as well.
    const QString nonUnFile =
        QStringLiteral("La destinazione non è un file: è una cartella, una periferica o una pipe.");
    const QString nonSostituito =
        QStringLiteral("Il file precedente non può essere sostituito (operazione non consentita).");
    const QString bar1 = percorso(QStringLiteral("Bar_1.Cvc")), bar2 = percorso(QStringLiteral("Bar_2.Cvc")),
                  bar3 = percorso(QStringLiteral("Bar_3.Cvc"));
    const auto non = [](const QString &file, const QString &perche) {
        return QStringLiteral("Il file <%1> non è stato salvato.\r\n").arg(file) + perche;
    };
    const QString dueSalvati =
        QStringLiteral("\r\n\r\nSono stati salvati i 2 file da <%1> a <%2>.").arg(bar1, bar2);
    using Guasti = std::vector<std::pair<const char *, int>>;
    // Refusing the unnamed temporary file with EOPNOTSUPP makes the save fall back to copies that
    // have a name, the other way a file can reach its place.
    const Guasti conNome = {{"openat senza nome", EOPNOTSUPP}};
    const struct
    {
        const char *nome;
        int fermoA;         // the system whose file is a folder; 0: none
        // The digits are system numbers: "23" puts old files in place for systems 2 and 3.
        const char *vecchi; // the systems whose files are there before
        // Pairs of a system call and the error it is made to return during the save.
        Guasti guasti;
        // A target outside this list must be missing or still hold its old content.
        QStringList salvati; // the files replaced
        // The whole message expected. When the first system is the one that fails, it is the bare
        // reason, as there are no earlier files to report on.
        QString motivo;
    } casi[] = {
        {"al primo sistema", 1, "23", {}, {}, nonUnFile},
        {"al secondo sistema",
         2,
         "13",
         {},
         {bar1},
         non(bar2, nonUnFile) + QStringLiteral("\r\n\r\nÈ stato salvato il file <%1>.").arg(bar1)},
        {"al terzo sistema", 3, "12", {}, {bar1, bar2}, non(bar3, nonUnFile) + dueSalvati},
        {"al terzo sistema con copie con nome",
         3,
         "12",
         conNome,
         {bar1, bar2},
         non(bar3, nonUnFile) + dueSalvati},
        {"cartella non confermata su disco",
         3,
         "12",
         {{"fsync cartella", EIO}},
         {bar1, bar2},
         non(bar3, nonUnFile) + dueSalvati +
             QStringLiteral(
                 "\r\n\r\nI file della cartella <%1> sono stati salvati, ma il sistema non conferma "
                 "di averli registrati su disco: dopo un'interruzione di corrente potrebbero "
                 "ricomparire i file precedenti.")
                 .arg(cartella.path())},
        {"errore del disco alla sincronizzazione",
         3,
         "12",
         {{"syncfs", EIO}},
         {},
         non(bar1, QStringLiteral("Il disco ha segnalato un errore di scrittura.")) +
             QStringLiteral("\r\n\r\n") + non(bar3, nonUnFile) +
             QStringLiteral("\r\n\r\nNessun file è stato salvato.")},
        // Only the third file replaces an old one: its rename alone is refused.
        {"sostituzione negata al terzo file",
         0,
         "3",
         {{"renameat ", EPERM}},
         {bar1, bar2},
         non(bar3, nonSostituito) + dueSalvati},
        {"sostituzione negata al terzo file con copie con nome",
         0,
         "3",
         {{"openat senza nome", EOPNOTSUPP}, {"renameat ", EPERM}},
         {bar1, bar2},
         non(bar3, nonSostituito) + dueSalvati},
    };
    for (const auto &c : casi) {
        for (int k = 1; k <= 3; ++k) {
            const QString file = percorso(QStringLiteral("Bar_%1.Cvc").arg(k));
            // The previous case may have left a folder or a file under this name. Each of the two
            // calls removes one kind and does nothing to the other.
            QDir(file).removeRecursively();
            QFile::remove(file);
            // The folder is tested first, so a system that is to fail never gets an old file as
            // well.
            if (k == c.fermoA)
                ASSERT_TRUE(QDir().mkpath(file)) << c.nome;
            else if (QByteArray(c.vecchi).contains(char('0' + k)))
                scrivi(file, "vecchio");
        }
        // Created after the targets are prepared, so that the injected errors strike the save and
        // not the setup, and created anew for each case so that no error carries over.
        ChiamateRegistrate registro;
        for (const auto &[chiamata, errore] : c.guasti)
            registro.guasta(QString::fromUtf8(chiamata), errore);
        const EsitoSalvataggio esito =
            salvaColonneSistemi(piano, generazione.TempFile(), percorso(QStringLiteral("Bar.Cvc")));
        EXPECT_FALSE(esito) << c.nome;
        EXPECT_EQ(esito.motivo(), c.motivo) << c.nome;
        for (const QString &file : {bar1, bar2, bar3}) {
            if (!QFileInfo(file).isDir()) {
                // A target counts as saved when it is a file without the old content; a missing
                // one does not. The folder that caused the failure is left out above.
                EXPECT_EQ(QFileInfo(file).isFile() && contenuto(file) != "vecchio", c.salvati.contains(file))
                    << c.nome << " " << file.toStdString();
            }
        }
        // Temporary copies start with ".~", so none may remain, whichever step the save stopped
        // at.
        EXPECT_EQ(QDir(cartella.path()).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden),
                  QStringList())
            << c.nome;
    }
}

TEST(PercorsoColonneSistema, PutsTheNumberBeforeTheExtensionOrAtTheEnd)
{
    const struct
    {
        const char *percorso;
        int32_t k;
        const char *atteso;
    } casi[] = {
        {"/sistemi/Bar.Cvc", 1, "/sistemi/Bar_1.Cvc"}, {"/sistemi/Bar.Cvc", 12, "/sistemi/Bar_12.Cvc"},
        {"/sistemi/Prova", 1, "/sistemi/Prova_1"},     {"/si.stemi/Prova", 2, "/si.stemi/Prova_2"},
        {"/sistemi/a.b.Cvc", 3, "/sistemi/a.b_3.Cvc"},
    };
    // The number goes before the last dot of the file name alone: "a.b.Cvc" becomes "a.b_3.Cvc",
    // while the dot in the folder "si.stemi" is ignored and the number goes at the end.
    for (const auto &c : casi)
        EXPECT_EQ(percorsoColonneSistema(QString::fromUtf8(c.percorso), c.k), QString::fromUtf8(c.atteso))
            << c.percorso;
}

TEST_F(ColonneBanco, ATemporaryFileOfAnyOtherLengthWritesNothing)
{
    generati({2, 1});
    const QByteArray dati = recordDi(colonneDi10(9, 1));
    const PianoColonne piano = pianoColonneRAuto(banco, generazione, colonneProva);
    const QString file = percorso(QStringLiteral("Bar.Cvc"));
    // Rows 2 and 1 need 5 + 4 = 9 records, 36 bytes. Every length from 0 to 41 is tried except 36,
    // so that partial records, whole missing records and one extra record are all covered.
    for (qsizetype lunghezza = 0; lunghezza <= dati.size() + 5; ++lunghezza) {
        if (lunghezza == dati.size())
            continue;
        // The filler bytes supply the lengths beyond the real data, and left() cuts to the length
        // under test.
        scrivi(generazione.TempFile(), (dati + QByteArray(5, '\x7f')).left(lunghezza));
        EXPECT_FALSE(salvaColonneSistemi(piano, generazione.TempFile(), file)) << lunghezza;
        EXPECT_FALSE(salvaColonneUnico(piano, generazione.TempFile(), file)) << lunghezza;
        EXPECT_TRUE(fileScritti().isEmpty()) << lunghezza;
    }
    // A missing temporary file is refused just like one of the wrong length.
    QFile::remove(generazione.TempFile());
    EXPECT_FALSE(salvaColonneUnico(piano, generazione.TempFile(), file));
    EXPECT_FALSE(salvaColonneSistemi(piano, generazione.TempFile(), file));
    EXPECT_TRUE(fileScritti().isEmpty());
}

TEST_F(ColonneBanco, AnyRecordContentIsCopiedWithinTheNumbersAndKeepsTheCount)
{
    generati({2, 1});
    QByteArray dati = recordDi(colonneDi10(9, 1));
    // The fixed seed repeats the same changes on each run, so a failure can be reproduced.
    QRandomGenerator caso(27);
    const PianoColonne piano = pianoColonneRAuto(banco, generazione, colonneProva);
    for (int prova = 0; prova < 50; ++prova) {
        // The changes add up: the data is not restored between rounds, so later rounds carry many
        // altered bytes.
        dati[caso.bounded(int(dati.size()))] = char(caso.bounded(256));
        scrivi(generazione.TempFile(), dati);
        const QString file = percorso(QStringLiteral("Bar.Cvc"));
        ASSERT_TRUE(salvaColonneUnico(piano, generazione.TempFile(), file));
        const FileColonneLetto letto = leggiFileColonne(file);
        ASSERT_TRUE(letto.letto());
        ASSERT_EQ(letto.colonne.size(), 9u);
        // The count comes from the plan, 9 columns of 10 numbers, and not from the bits set in the
        // records, which no longer have 10 each.
        EXPECT_EQ(letto.coda.colonneSingole, 9);
        // Bits that stand for no number are dropped in the copy, so the expected value is masked
        // in the same way.
        for (size_t i = 0; i < 9; ++i)
            EXPECT_EQ(letto.colonne[i],
                      qFromLittleEndian<uint32_t>(dati.constData() + i * 4) & mascheraNumeri);
    }
}

TEST_F(ColonneBanco, UnwritableTargetsAndOversizedCountsAreRefused)
{
    generati({2});
    const QByteArray dati = recordDi(colonneDi10(5, 1));
    scrivi(generazione.TempFile(), dati);
    const PianoColonne piano = pianoColonneRAuto(banco, generazione, colonneProva);
    // The folder does not exist; the save must fail without creating it.
    const QString mancante = percorso(QStringLiteral("manca/Bar.Cvc"));
    EXPECT_FALSE(salvaColonneUnico(piano, generazione.TempFile(), mancante));
    EXPECT_FALSE(salvaColonneSistemi(piano, generazione.TempFile(), mancante));
    EXPECT_FALSE(QDir(percorso(QStringLiteral("manca"))).exists());

    // 2,200,000 columns of 14 numbers stand for more single columns than a trailer holds.
    PianoColonne enorme;
    // Each column of 14 numbers stands for 1001 single columns, so the total is 2,202,200,000,
    // above the 2,147,483,647 that a signed 32-bit count can hold.
    enorme.gruppi.push_back(GruppoColonne{{TrattoColonne{2'200'000, 14}}, {}});
    QFile temporaneo(generazione.TempFile());
    ASSERT_TRUE(temporaneo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file gets exactly the length that the plan asks for, so that the refusal comes from the
    // count and not from a wrong length. Its content does not matter.
    ASSERT_TRUE(temporaneo.resize(int64_t(2'200'000) * 4));
    // Closed before the saves, which open the file again by name.
    temporaneo.close();
    EXPECT_FALSE(salvaColonneUnico(enorme, generazione.TempFile(), percorso(QStringLiteral("Enorme.Cvc"))));
    EXPECT_FALSE(salvaColonneSistemi(enorme, generazione.TempFile(), percorso(QStringLiteral("Enorme.Cvc"))));
    EXPECT_TRUE(fileScritti().isEmpty());
}
