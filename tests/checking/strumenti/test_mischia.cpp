/*
 * Checks the shuffling of a column file against a plain model of it that works on the bytes in
 * memory. The tool and the model each get a generator restarted from the same seed, so they must
 * make the same draws and end with the same file and the same generator state. Other tests cover
 * files too short to change, seeding from the clock, and cancelling, which must leave the old
 * destination in place.
 */
#include "AvanzamentoProva.h"
#include "CartellaProva.h"
#include "FileProva.h"

#include "checking/strumenti/MischiaColonne.h"
#include "core/Casuale.h"

#include <QFile>
#include <QtEndian>

#include <cmath>

namespace {

class MischiaTest : public CartellaProva
{
protected:
    // Uses the generator as the caller left it, so the caller's seed decides the result.
    EsitoStrumento mischia(const QByteArray &origine, Casuale &casuale, AvanzamentoStrumento &avanzamento)
    {
        FileProva::scrivi(percorso("origine.Cvc"), origine);
        return MischiaColonne::esegui(percorso("origine.Cvc"), percorso("mischiato.Cvc"), casuale,
                                      MischiaColonne::Seme::DalGeneratore, avanzamento);
    }
    QByteArray mischiato() const { return FileProva::leggi(percorso("mischiato.Cvc")); }
};

// The shuffle as it is defined: the file copied, then 2N + 6 swaps of records drawn in the
// copy, record by record.
QByteArray mischiaPassoPasso(QByteArray file, Casuale &casuale)
{
    // The last three 4-byte words are the trailer and are never swapped: 20 bytes hold 5 words, so
    // 2 records.
    const long n = long(file.size() / 4) - 3;
    // The count starts at n + 3, as if the words copied were operations already done, and stops at
    // three times that. For 2 records it goes from 5 to 15, which is 10 swaps.
    for (long operazioni = n + 3; operazioni < 3 * (n + 3);) {
        // Records count from 1: with 3 records a draw of 0.5 gives floor(2.5) = 2, at bytes 4 to
        // 7. The two draws stay in separate statements so that their order is fixed.
        const long r1 = long(std::floor(double(casuale.prossimo()) * double(n) + 1));
        const long r2 = long(std::floor(double(casuale.prossimo()) * double(n) + 1));
        // Both records are read before either is written, or the second would be lost. When the
        // draws coincide nothing changes, but the swap still counts.
        const QByteArray primo = file.mid((r1 - 1) * 4, 4);
        const QByteArray secondo = file.mid((r2 - 1) * 4, 4);
        file.replace((r2 - 1) * 4, 4, primo);
        file.replace((r1 - 1) * 4, 4, secondo);
        ++operazioni;
    }
    return file;
}

} // namespace

TEST_F(MischiaTest, SwapsAsDefinedKeepingRecordsAndTrailer)
{
    std::mt19937 caso(5);
    for (int colonne : {2, 3, 13, 14, 100, 777}) {
        std::vector<Colonna> origine(static_cast<size_t>(colonne));
        for (Colonna &c : origine)
            c = FileProva::casuale(caso, 10);
        const QByteArray file = FileProva::byte(origine, FileProva::codaProva(0x03FF03FF, 123456, 1));
        Casuale casuale;
        casuale.riavvia(colonne);
        Casuale riferimento;
        riferimento.riavvia(colonne);
        AvanzamentoProva avanzamento;
        ASSERT_TRUE(mischia(file, casuale, avanzamento).completato());
        const QByteArray atteso = mischiaPassoPasso(file, riferimento);
        EXPECT_EQ(mischiato(), atteso) << colonne;
        // Exactly 2N + 6 swaps, two draws each.
        EXPECT_EQ(casuale.stato(), riferimento.stato());
        EXPECT_EQ(mischiato().right(12), file.right(12));
        std::vector<Colonna> dopo(static_cast<size_t>(colonne));
        for (size_t i = 0; i < dopo.size(); ++i)
            dopo[i] = qFromLittleEndian<uint32_t>(mischiato().constData() + i * 4);
        // Sorting both sides compares the records whatever their order: none lost, none added,
        // duplicates included.
        std::sort(origine.begin(), origine.end());
        std::sort(dopo.begin(), dopo.end());
        EXPECT_EQ(dopo, origine);
        EXPECT_EQ(avanzamento.righe[MischiaColonne::NumeroGruppi], std::vector<int64_t>{colonne});
        EXPECT_EQ(avanzamento.righe[MischiaColonne::NumeroColonne], std::vector<int64_t>{123456});
        // Below 14 columns the step is 0: no progress until the end.
        const int operazioni = 3 * (colonne + 3);
        // 13 columns make 48 operations and a step of 48 / 50 = 0, and the condition also keeps
        // that zero out of the division. 14 columns make 51, a step of 1 and 51 pumps; 777 make
        // 2340, a step of 46 and 50 pumps.
        EXPECT_EQ(avanzamento.pompe, colonne < 14 ? 0 : operazioni / (operazioni / 50)) << colonne;
    }
}

TEST_F(MischiaTest, FilesOfNoneOrOneColumnComeOutUnchanged)
{
    // With no columns the file is just its 12-byte trailer; with one, a swap can only exchange the
    // record with itself.
    for (int colonne : {0, 1}) {
        const QByteArray file = FileProva::byte(
            std::vector<Colonna>(size_t(colonne), FileProva::colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})),
            FileProva::codaProva(0x03FF03FF, 1));
        Casuale casuale;
        AvanzamentoProva avanzamento;
        ASSERT_TRUE(mischia(file, casuale, avanzamento).completato());
        EXPECT_EQ(mischiato(), file);
    }
}

TEST_F(MischiaTest, TheClockReseedsTheGenerator)
{
    std::vector<Colonna> origine(200);
    std::mt19937 caso(1);
    for (Colonna &c : origine)
        c = FileProva::casuale(caso, 10);
    const QByteArray file = FileProva::byte(origine, FileProva::codaProva(0x03FF03FF, 200));
    FileProva::scrivi(percorso("origine.Cvc"), file);
    Casuale casuale;
    casuale.riavvia(1);
    Casuale riferimento;
    riferimento.riavvia(1);
    AvanzamentoProva avanzamento;
    ASSERT_TRUE(MischiaColonne::esegui(percorso("origine.Cvc"), percorso("mischiato.Cvc"), casuale,
                                       MischiaColonne::Seme::DaOrologio, avanzamento)
                    .completato());
    // Both generators were restarted from 1, so without the reseeding the tool would give exactly
    // the model's file.
    EXPECT_NE(mischiato(), mischiaPassoPasso(file, riferimento));
}

TEST_F(MischiaTest, CancelDuringCopyOrSwapsKeepsTheOldFile)
{
    const QByteArray file =
        FileProva::byte(std::vector<Colonna>(100, 0x3FF), FileProva::codaProva(0x3FF, 100));
    // 100 columns make 309 operations, a step of 6. Pump 1 falls at operation 6, within the 103
    // words copied; pumps 20 and 45 fall at 120 and 270, among the swaps.
    for (int pompa : {1, 20, 45}) {
        FileProva::scrivi(percorso("mischiato.Cvc"), "vecchio");
        Casuale casuale;
        AvanzamentoProva avanzamento(pompa);
        EXPECT_EQ(mischia(file, casuale, avanzamento).stato, EsitoStrumento::Stato::Annullato);
        EXPECT_EQ(mischiato(), "vecchio");
    }
}
