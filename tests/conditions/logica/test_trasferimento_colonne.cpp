/*
 * Runs the export and import of column files on real files in a temporary folder, with the dialogs
 * answered by a scripted prompter. A test fills a QuadroFiltro through metti, queues the answers,
 * calls esporta or importa, then compares the bytes on disk, the positions filled and the
 * questions asked. Answers must be queued before the call, and azzera separates steps whose
 * questions are counted on their own. The last test feeds importa cut and altered copies of a
 * valid export.
 */
#include "conditions/logica/QuadroFiltro.h"
#include "conditions/logica/TrasferimentoColonne.h"

#include "core/Casuale.h"
#include "core/PrompterScriptato.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Colonna primi(int quanti, int da = 1)
{
    Colonna c = 0;
    for (int n = da; n < da + quanti; ++n)
        c |= bitNumero(n);
    return c;
}

// The setters take no position and act on the current one, so vaiA has to come first. The presence
// setting is nonzero, so it would show in the byte comparison if it reached the file.
void metti(QuadroFiltro &q, int32_t posizione, Colonna colonna)
{
    q.vaiA(posizione);
    q.impostaColonna(colonna);
    q.impostaPresenza(0x7FF, 0, 3); // settings are never exported
}

QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE returns from this helper only; after a failed open the caller goes on, with the test
// already marked as failed.
void scrivi(const QString &percorso, const QByteArray &bytes)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

class Trasferimento : public ::testing::Test
{
protected:
    QString percorso(const char *nome) const { return QDir(m_cartella.path()).filePath(QLatin1String(nome)); }

    QTemporaryDir m_cartella;
    PrompterScriptatoInstallato m_prompter;
    // Refers into m_prompter, which must stay declared above it because members are initialised in
    // declaration order.
    PrompterScriptato &prompter = m_prompter.prompter;
};

} // namespace

TEST_F(Trasferimento, ExportWritesThePlayableColumnsAndTheTrailerByteForByte)
{
    QuadroFiltro q(2);
    metti(q, 2, primi(10));
    metti(q, 3, primi(5)); // too few numbers: skipped
    metti(q, 5, primi(12));
    metti(q, 9, primi(15));        // too many: skipped
    metti(q, 1000, primi(10, 11)); // the last position is written too
    const QString p = percorso("Quadro.Cvc");
    prompter.rispondiFile(p);
    EXPECT_TRUE(TrasferimentoColonne::esporta(q, 2, 3));
    // A column takes 4 bytes, low byte first: numbers 1 to 10 fill bits 0 to 9 and 11 to 20 bits
    // 16 to 25, so 1 to 12 is 0x000303FF, written ff 03 03 00. A column of 12 numbers holds 66
    // columns of ten, hence 1 + 66 + 1 = 68, or 0x44.
    const QByteArray atteso = QByteArray::fromHex("ff030000"   // 1..10
                                                  "ff030300"   // 1..12
                                                  "0000ff03"   // 11..20
                                                  "ff03ff03"   // the union
                                                  "44000000"   // 1 + 66 + 1 single columns
                                                  "02030100"); // play type, subscription, merged, 0
    EXPECT_EQ(leggi(p).toHex(), atteso.toHex());
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    // Ten-number columns only: not merged.
    QuadroFiltro dieci(1);
    metti(dieci, 1, primi(10));
    prompter.rispondiFile(percorso("Dieci.Cvc"));
    EXPECT_TRUE(TrasferimentoColonne::esporta(dieci, 1, 0));
    EXPECT_EQ(leggi(percorso("Dieci.Cvc")).right(4).toHex(), QByteArray("01000000"));
}

TEST_F(Trasferimento, ExportWithoutPlayableColumnsSaysSoAndAsksForNoFile)
{
    QuadroFiltro q(0);
    metti(q, 1, primi(5));
    metti(q, 2, primi(9, 3));
    EXPECT_FALSE(TrasferimentoColonne::esporta(q, 1, 0));
    // One question is recorded, the message itself, so the search for valid columns comes before
    // the save dialog.
    ASSERT_EQ(prompter.domande().size(), 1);
    EXPECT_EQ(prompter.domande()[0].testo, "ATTENZIONE! Non ci sono colonne valide.");
    EXPECT_EQ(prompter.domande()[0].titolo, "ERRORE!");
    EXPECT_EQ(prompter.domande()[0].icona, Prompter::Critico);
}

TEST_F(Trasferimento, NoToTheOverwriteQuestionOrAFailedWriteKeepsTheOldFile)
{
    QuadroFiltro q(3);
    metti(q, 1, primi(10));
    const QString p = percorso("Vecchio.Cvc");
    scrivi(p, "vecchio");

    prompter.rispondiFile(p);
    prompter.rispondiMessaggio(Prompter::No);
    EXPECT_FALSE(TrasferimentoColonne::esporta(q, 1, 0));
    EXPECT_EQ(prompter.testiMessaggi(), QStringList({"Sostituire il file <" + p + "> ?"}));
    EXPECT_EQ(prompter.domande()[0].titolo, "Esporta");
    EXPECT_EQ(leggi(p), "vecchio");

    // A cancelled save dialog asks nothing more.
    prompter.azzera();
    // With no answer queued the file dialog counts as cancelled; it is still recorded, hence one
    // question.
    EXPECT_FALSE(TrasferimentoColonne::esporta(q, 1, 0));
    EXPECT_EQ(prompter.domande().size(), 1);

    prompter.azzera();
    const QString senzaCartella = percorso("manca/Nuovo.Cvc");
    prompter.rispondiFile(senzaCartella);
    EXPECT_FALSE(TrasferimentoColonne::esporta(q, 1, 0));
    EXPECT_EQ(prompter.testiMessaggi(),
              QStringList({"Impossibile scrivere il file <" + senzaCartella + ">."}));
    EXPECT_FALSE(QFile::exists(senzaCartella));

    prompter.azzera();
    prompter.rispondiFile(p);
    prompter.rispondiMessaggio(Prompter::Si);
    EXPECT_TRUE(TrasferimentoColonne::esporta(q, 1, 0));
    // One column, the union, the count and the trailer, 4 bytes each.
    EXPECT_EQ(leggi(p).size(), 16);
}

TEST_F(Trasferimento, ImportReadsAnExportedFileAndRefusesWhatTheReaderRefuses)
{
    QuadroFiltro origine(0);
    for (int32_t p = 1; p <= 5; ++p)
        metti(origine, p, primi(10, int(p)));
    const QString p = percorso("Cinque.Cvc");
    ASSERT_TRUE(TrasferimentoColonne::scriviColonne(origine, p, 1, 0));

    QuadroFiltro q(4);
    // Three of the five columns fit from 998 to 1000; the other two are dropped without a message,
    // and the cursor ends on the last position filled.
    q.vaiA(998);
    prompter.rispondiFile(p);
    TrasferimentoColonne::importa(q);
    EXPECT_EQ(q.corrente(), 1000);
    EXPECT_EQ(q.posizione(998).colonna(), primi(10, 1));
    EXPECT_EQ(q.posizione(1000).colonna(), primi(10, 3));
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    // A cancelled dialog and a bare trailer change nothing, silently.
    const QString soloCoda = percorso("Coda.Cvc");
    scrivi(soloCoda, QByteArray(12, '\x01'));
    prompter.rispondiFile(soloCoda);
    q.vaiA(5);
    // The first call reads the 12-byte file, which has room for union, count and trailer but no
    // column; the second finds no queued answer and acts as a cancelled dialog.
    TrasferimentoColonne::importa(q);
    TrasferimentoColonne::importa(q);
    EXPECT_EQ(q.corrente(), 5);
    EXPECT_TRUE(q.posizione(5).vuota());
    EXPECT_TRUE(prompter.testiMessaggi().isEmpty());

    for (const QString &rifiutato : {percorso("Manca.Cvc"), percorso("Corto.Cvc")}) {
        if (rifiutato.endsWith("Corto.Cvc"))
            scrivi(rifiutato, QByteArray());
        prompter.azzera();
        prompter.rispondiFile(rifiutato);
        TrasferimentoColonne::importa(q);
        ASSERT_EQ(prompter.domande().size(), 2) << qPrintable(rifiutato);
        EXPECT_EQ(prompter.domande()[1].icona, Prompter::Critico);
        EXPECT_FALSE(prompter.domande()[1].testo.isEmpty());
        EXPECT_EQ(q.ultimaValida(), 1000);
        EXPECT_TRUE(q.posizione(5).vuota()) << "a refused file imports nothing";
    }
}

TEST_F(Trasferimento, ImportSurvivesEveryTruncationAndRandomMutations)
{
    QuadroFiltro origine(0);
    for (int32_t p = 1; p <= 6; ++p)
        metti(origine, p, primi(10 + int(p % 5), int(p)));
    const QString esportato = percorso("Esportato.Cvc");
    ASSERT_TRUE(TrasferimentoColonne::scriviColonne(origine, esportato, 1, 0));
    const QByteArray intero = leggi(esportato);
    const QString p = percorso("Guasto.Cvc");

    auto importaBytes = [&](const QByteArray &bytes) {
        scrivi(p, bytes);
        QuadroFiltro q(9);
        q.vaiA(997);
        prompter.azzera();
        prompter.rispondiFile(p);
        TrasferimentoColonne::importa(q);
        for (int32_t pos = 997; pos <= 1000; ++pos)
            ASSERT_EQ(q.posizione(pos).colonna() & ~mascheraNumeri, 0u);
        const bool messaggio = !prompter.testiMessaggi().isEmpty();
        // One column read leaves the cursor at 997 and counts as 1; four end at 1000 and count as
        // 4. With nothing filled from 997 on, the count is 0.
        const int32_t lette = q.ultimaValida() >= 997 ? q.corrente() - 996 : 0;
        ASSERT_TRUE(!messaggio || lette == 0) << "a refused file reads nothing";
    };
    for (qsizetype n = 0; n <= intero.size(); ++n)
        importaBytes(intero.left(n));

    Casuale casuale;
    casuale.riavvia(14);
    for (int prova = 0; prova < 200; ++prova) {
        // scelta(n) is used as a value from 1 to n. The length asked for runs from 4 to the full
        // size plus 4 and left caps it, so the uncut file comes up too.
        QByteArray guasto = intero.left(casuale.scelta(int(intero.size()) + 1) - 1 + 4);
        for (int k = casuale.scelta(6); k > 0 && !guasto.isEmpty(); --k)
            guasto[casuale.scelta(int(guasto.size())) - 1] = char(casuale.scelta(256) - 1);
        importaBytes(guasto);
    }
}
