/*
 * Runs the column-file tools from the main window: merging, comparing, joining, shuffling and
 * adding fixed numbers. Merging gets the closest look: the resulting file is compared byte by
 * byte, and the model's two counts are read after success, refusal, cancellation and disk trouble.
 * Modal dialogs are answered by AzioneModale and finished tool windows by AlTermine, both created
 * before the command that opens them. File names and replies to messages are queued in the
 * prompter in the order in which the command asks for them.
 */
#include "AlTermine.h"
#include "AzioneModale.h"
#include "CartellaProva.h"
#include "FileProva.h"

#include "core/CartellaDati.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/SalvaFile.h"
#include "model/clsSistema.h"
#include "support/ChiamateRegistrate.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"
#include "support/TemporaneiImpossibili.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <cstdio>

using FileProva::colonna;

namespace {

// The twelve columns make the merge result predictable: the eleven drawn from 1 to 11 become one
// column of eleven numbers, and the twelfth stays alone, so 12 turn into 2. The window is the last
// member and is destroyed first, before the prompter.
class MainStrumentiColonne : public CartellaProva
{
protected:
    MainStrumentiColonne()
    {
        gPathDefaultColonne = m_cartella.path() + '/';
        gStatusForm = 2;
        // Ten numbers out of eleven can be chosen in C(11,10) = 11 ways, each leaving out one
        // number.
        for (Colonna c : FileProva::integrale(11))
            m_colonne.push_back(c);
        // Shares just the 11 with the numbers before it, so it cannot join their merge and must
        // come out unchanged as the last column.
        m_colonne.push_back(colonna({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
        m_coda = FileProva::codaProva(0x03FF03FF, 12);
    }

    // The system with the twelve columns in memory, nothing merged yet, written into its column file as
    // a development writes them.
    void colonneNelSistema()
    {
        // The file, flags and counts are set first and the refresh comes last, because the menu
        // and toolbar take their enabled state from what the system holds at that moment. A merge
        // later lowers the second count alone.
        clsSistema &s = finestra.sistema();
        ASSERT_TRUE(salvaFileIntero(s.NomeFileColonne(), FileProva::byte(m_colonne, m_coda)));
        s.setColonneInMemoria(true);
        s.setProspettoColonneNonAccorpate(12);
        s.setProspettoColonneAccorpate(12);
        s.setModificatoSviluppo(false);
        finestra.AggiornaStato();
    }
    QAction *voce(const char *id) { return finestra.registro().azione(QString::fromLatin1(id)); }
    QStringList temporanei() const
    {
        // Listed before and after a merge, the names show whether a temporary file was left in the
        // data folder.
        return QDir(cartellaDati()).entryList({QStringLiteral("~*.tmp")}, QDir::Files);
    }
    QStringList titoliFile() const
    {
        QStringList t;
        for (const PrompterScriptato::Domanda &d : p.prompter.domande()) {
            // Questions of other kinds, such as the multiple-file picker, are skipped; the titles
            // keep the order in which they were asked.
            if (d.tipo == PrompterScriptato::Domanda::ApriFile ||
                d.tipo == PrompterScriptato::Domanda::SalvaFile)
                t << d.titolo;
        }
        return t;
    }
    std::vector<Colonna> m_colonne;
    CodaFileColonne m_coda;
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

} // namespace

TEST_F(MainStrumentiColonne, MergingTheSystemReplacesItsColumnsAndCounts)
{
    colonneNelSistema();
    clsSistema &s = finestra.sistema();
    auto *acc = finestra.findChild<QToolButton *>(QStringLiteral("tbacc"));
    ASSERT_NE(acc, nullptr);
    EXPECT_TRUE(acc->isEnabled());
    ASSERT_TRUE(voce("mnuGestioneAccorpamento")->isEnabled());
    const QStringList prima = temporanei();
    {
        AzioneModale livello([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
        AlTermine chiudi([](FinestraStrumento &f) { QTest::keyClick(&f, Qt::Key_Return); });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento")));
    }
    // The trailer is carried over from the source, with the merge flag as its one change.
    CodaFileColonne attesa = m_coda;
    attesa.flagAccorpamento = 1;
    EXPECT_EQ(FileProva::leggi(s.NomeFileColonne()),
              FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), m_colonne.back()}, attesa));
    // Eleven columns became one and the twelfth stayed: 1 + 1 = 2. The count before merging keeps
    // its 12.
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 2);
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 12);
    EXPECT_EQ(temporanei(), prima);
    // Merged once, the columns cannot be merged again; the toolbar button follows.
    EXPECT_FALSE(voce("mnuGestioneAccorpamento")->isEnabled());
    EXPECT_FALSE(acc->isEnabled());
}

// Another program puts a file of its own at the name of the system's column file after the columns were
// written there, here a copy of them: Accorpamento colonne merges what it reads there, leaves that file as
// it is, and the merged columns become the system's in a temporary file of their own.
TEST_F(MainStrumentiColonne, AFilePutAtTheSystemsColumnFileStaysAndTheMergeKeepsItsColumnsInAnother)
{
    colonneNelSistema();
    clsSistema &s = finestra.sistema();
    const QString origine = s.NomeFileColonne();
    const QByteArray altrui = FileProva::leggi(origine);
    FileProva::scrivi(origine + QStringLiteral(".altro"), altrui);
    // On POSIX systems std::rename replaces an existing target, whereas QFile::rename refuses one.
    // The name then belongs to a different file with the same bytes, so its content does not show
    // the change.
    ASSERT_EQ(std::rename(QFile::encodeName(origine + QStringLiteral(".altro")).constData(),
                          QFile::encodeName(origine).constData()),
              0);
    {
        AzioneModale livello([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
        AlTermine chiudi([](FinestraStrumento &f) { QTest::keyClick(&f, Qt::Key_Return); });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento")));
    }
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList());
    EXPECT_EQ(FileProva::leggi(origine), altrui);
    ASSERT_NE(s.NomeFileColonne(), origine);
    CodaFileColonne attesa = m_coda;
    attesa.flagAccorpamento = 1;
    EXPECT_EQ(FileProva::leggi(s.NomeFileColonne()),
              FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), m_colonne.back()}, attesa));
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 2);
    // The system no longer uses this name and the merge left the file alone, so the test removes
    // it itself.
    QFile::remove(origine);
}

TEST_F(MainStrumentiColonne, AMergeThatDoesNotCompleteLeavesTheSystemAsItWas)
{
    colonneNelSistema();
    clsSistema &s = finestra.sistema();
    const QByteArray colonne = FileProva::leggi(s.NomeFileColonne());
    const QStringList prima = temporanei();
    {
        AzioneModale annulla([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); });
        // True although the user cancelled: esegui tells that the command ran, not that columns
        // were merged.
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento")));
    }
    // A file already merged is refused by the merge window.
    CodaFileColonne accorpata = m_coda;
    accorpata.flagAccorpamento = 1;
    // The flag changes in the file alone and the system's own state is untouched, so the command
    // stays enabled and the refusal has to come from reading the trailer.
    ASSERT_TRUE(salvaFileIntero(s.NomeFileColonne(), FileProva::byte(m_colonne, accorpata)));
    {
        AzioneModale livello([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento")));
    }
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList{"Errore!\nColonne già accorpate."});
    EXPECT_EQ(FileProva::leggi(s.NomeFileColonne()), FileProva::byte(m_colonne, accorpata));
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 12);
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 12);
    EXPECT_EQ(temporanei(), prima);
    EXPECT_NE(colonne, QByteArray());
}

// Gestione > Accorpamento colonne with no folder that takes the merge's temporary file: the user is
// told why, naming the system and each folder with its reason, no dialog opens, and the system keeps
// its columns and counts.
TEST_F(MainStrumentiColonne, AMergeWithNoTemporaryFileSaysWhyAndLeavesTheSystemAsItWas)
{
    colonneNelSistema();
    clsSistema &s = finestra.sistema();
    s.setNomeSistema(QStringLiteral("Dodici del giovedì"));
    const QByteArray colonne = FileProva::leggi(s.NomeFileColonne());
    // Created only after the columns are on disk, and kept to the end of the test. The expected
    // message takes its reasons from motivo().
    const TemporaneiImpossibili impossibili;
    ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento")));
    EXPECT_EQ(p.prompter.testiMessaggi(),
              QStringList{QStringLiteral(
                              "Impossibile scrivere le colonne del sistema <Dodici del giovedì>.\r\n\r\n") +
                          impossibili.motivo()});
    EXPECT_EQ(FileProva::leggi(s.NomeFileColonne()), colonne);
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 12);
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 12);
}

// A data folder that has become read-only since the start: the merged file cannot take the old
// one's place, and stays where it was written, in the program's private folder, as the system's
// columns; the window's "terminato" is true. A development after it writes there too.
TEST_F(MainStrumentiColonne, AMergeOnADataFolderTurnedReadOnlyIsKeptAndADevelopmentFollows)
{
    // The columns are written while the data folder still accepts them. The eleven forecasts are
    // there for the development that follows the merge.
    const auto prepara = [this] {
        for (int n = 1; n <= 11; ++n)
            finestra.sistema().setPronostico(n, 1);
        colonneNelSistema();
    };
    // The results travel back as bytes and are checked by the caller. gtest's ASSERT macros could
    // not be used here, as the lambda returns a value.
    const auto prova = [this] {
        clsSistema &s = finestra.sistema();
        const QString primo = s.NomeFileColonne();
        QStringList stati;
        {
            AzioneModale livello([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
            AlTermine chiudi([&](FinestraStrumento &f) {
                for (const QLabel *l : f.findChildren<QLabel *>())
                    if (l->text().endsWith(u'!'))
                        stati << l->text();
                QTest::keyClick(&f, Qt::Key_Return);
            });
            finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento"));
        }
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        // The merged state goes into the stream before the development runs, because that gives
        // the system new columns.
        flusso << stati << primo << s.NomeFileColonne() << FileProva::leggi(s.NomeFileColonne())
               << s.ProspettoColonneAccorpate() << s.ProspettoColonneNonAccorpate();
        finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo"));
        flusso << s.NomeFileColonne() << FileProva::leggi(s.NomeFileColonne()).size() << s.ColonneInMemoria()
               << p.prompter.testiMessaggi() << cartellaTemporaneaPrivata();
        return dati;
    };
    const EsitoFiglio esito =
        inFileSystemRistretto(cartellaDati(), Ristrettezza::SolaLettura, 0, prepara, prova);
    // Where the restricted file system cannot be set up the test is skipped; the next assertion
    // would count that as a failure.
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QStringList stati, messaggi;
    QString primo, accorpato, sviluppato, privata;
    QByteArray colonne;
    double accorpate = 0, nonAccorpate = 0;
    qint64 dimensione = 0;
    bool inMemoria = false;
    QDataStream flusso(esito.dati);
    // Must read the values in the order and with the types prova wrote them; QDataStream adds no
    // names or type marks that would catch a mismatch.
    flusso >> stati >> primo >> accorpato >> colonne >> accorpate >> nonAccorpate >> sviluppato >>
        dimensione >> inMemoria >> messaggi >> privata;
    EXPECT_EQ(stati, QStringList{QStringLiteral("Accorpamento colonne terminato!")});
    // The first file was in the data folder; the merged and the developed ones must both turn up
    // in the private folder.
    EXPECT_EQ(QFileInfo(primo).absolutePath(), cartellaDati());
    EXPECT_EQ(QFileInfo(accorpato).absolutePath(), privata);
    CodaFileColonne attesa = m_coda;
    attesa.flagAccorpamento = 1;
    EXPECT_EQ(colonne,
              FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), m_colonne.back()}, attesa));
    EXPECT_EQ(accorpate, 2);
    EXPECT_EQ(nonAccorpate, 12);
    EXPECT_EQ(messaggi, QStringList());
    EXPECT_EQ(QFileInfo(sviluppato).absolutePath(), privata);
    // The eleven columns of eleven numbers, and the trailer.
    EXPECT_EQ(dimensione, (11 + 3) * 4);
    EXPECT_TRUE(inMemoria);
}

// A merge whose temporary file runs out of room on the data folder's disk goes on in the program's
// private folder: it is done, as the window says, and its columns become the system's; no file is
// left behind in the data folder.
TEST_F(MainStrumentiColonne, AMergeTheDataDiskHasNoRoomForIsDoneAllTheSame)
{
    colonneNelSistema();
    clsSistema &s = finestra.sistema();
    const QString origine = s.NomeFileColonne();
    const QStringList prima = temporanei();
    QStringList stati;
    {
        // The failure is confined to this block, so the reads after it work as usual. ENOSPC is
        // what a write reports when the disk is full.
        ChiamateRegistrate chiamate;
        chiamate.guasta(QStringLiteral("write"), ENOSPC, 1);
        AzioneModale livello([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
        AlTermine chiudi([&](FinestraStrumento &f) {
            for (const QLabel *l : f.findChildren<QLabel *>())
                if (l->text().endsWith(u'!'))
                    stati << l->text();
            QTest::keyClick(&f, Qt::Key_Return);
        });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuGestioneAccorpamento")));
    }
    EXPECT_EQ(stati, QStringList{QStringLiteral("Accorpamento colonne terminato!")});
    EXPECT_EQ(p.prompter.testiMessaggi(), QStringList());
    CodaFileColonne attesa = m_coda;
    attesa.flagAccorpamento = 1;
    EXPECT_EQ(FileProva::leggi(s.NomeFileColonne()),
              FileProva::byte({colonna({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}), m_colonne.back()}, attesa));
    EXPECT_EQ(s.ProspettoColonneAccorpate(), 2);
    EXPECT_EQ(s.ProspettoColonneNonAccorpate(), 12);
    // The merged file took the old one's name, or, on another disk, stays where it is instead of it.
    QStringList attesi = prima;
    // Two outcomes are right. With the name unchanged the list must equal the one before; with a
    // new name the old file must be gone from the data folder, so its entry leaves the expected
    // list.
    if (s.NomeFileColonne() != origine) {
        EXPECT_EQ(QFileInfo(s.NomeFileColonne()).absolutePath(), cartellaTemporaneaPrivata());
        attesi.removeOne(QFileInfo(origine).fileName());
    }
    EXPECT_EQ(temporanei(), attesi);
}

TEST_F(MainStrumentiColonne, MergingAPickedFileAsksBeforeReplacingIt)
{
    const QString origine = percorso("origine.Cvc");
    const QString destinazione = percorso("accorpato.Cvc");
    FileProva::scrivi(origine, FileProva::byte(m_colonne, m_coda));
    FileProva::scrivi(destinazione, "vecchio");
    // No has to come first: it leaves vecchio in place, so the Si round again finds the old file.
    // In the reverse order the No round would start from a merged file and its check would fail.
    for (Prompter::Risposta risposta : {Prompter::No, Prompter::Si}) {
        p.prompter.azzera();
        p.prompter.rispondiFile(origine);
        p.prompter.rispondiFile(destinazione);
        p.prompter.rispondiMessaggio(risposta);
        AzioneModale livello([](QDialog &d) { QTest::keyClick(&d, Qt::Key_Return); });
        // Filled only for Si, since a refused replacement leaves no finished tool window to close.
        std::unique_ptr<AlTermine> chiudi;
        if (risposta == Prompter::Si)
            chiudi = std::make_unique<AlTermine>(
                [](FinestraStrumento &f) { QTest::keyClick(&f, Qt::Key_Return); });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiGestioneAccorpamento")));
        EXPECT_EQ(titoliFile(),
                  QStringList({"Selezionare il file colonne...", "Selezionare il file colonne..."}));
        EXPECT_EQ(p.prompter.testiMessaggi(),
                  QStringList{QStringLiteral("Sostituire il file <") + destinazione + QStringLiteral("> ?")});
        const QByteArray scritto = FileProva::leggi(destinazione);
        // Both checks hold in either round: the old content survives exactly when the answer was
        // No, and the new size appears exactly when it was Si. Two columns and three trailer words
        // of 4 bytes make (2 + 3) * 4 = 20 bytes.
        EXPECT_EQ(scritto == "vecchio", risposta == Prompter::No);
        EXPECT_EQ(scritto.size() == (2 + 3) * 4, risposta == Prompter::Si);
    }
}

TEST_F(MainStrumentiColonne, TheComparisonCommandsPassTheirGuarantee)
{
    const QString memoria = percorso("memoria.Cvc");
    FileProva::scrivi(memoria, FileProva::byte({m_colonne.front()}, m_coda));
    const QString disco = percorso("disco.Cvc");
    FileProva::scrivi(disco, FileProva::byte(m_colonne, m_coda));
    for (int i = 0; i < 4; ++i) {
        QFile::remove(percorso("scoperte.Cvc"));
        p.prompter.azzera();
        // Queued in the order the command asks: memory, disk, then the file for uncovered columns.
        p.prompter.rispondiFile(memoria);
        p.prompter.rispondiFile(disco);
        p.prompter.rispondiFile(percorso("scoperte.Cvc"));
        QString titolo;
        {
            AlTermine chiudi([&titolo](FinestraStrumento &f) {
                titolo = f.windowTitle();
                QTest::keyClick(&f, Qt::Key_Escape);
            });
            ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiConfrontaGar%1").arg(i)));
        }
        // The guarantee falls as the menu index rises: 0 to 3 give 10, 9, 8 and 7.
        EXPECT_EQ(titolo, QStringLiteral("Confronto colonne a garanzia %1 terminato.").arg(10 - i));
        EXPECT_EQ(titoliFile(),
                  QStringList({"Selezionare il file in MEMORIA...", "Selezionare il file da DISCO...",
                               "Selezionare il file per le colonne SCOPERTE..."}));
    }
    // A picker left empty ends the command at once.
    p.prompter.azzera();
    // Only the first picker has an answer. The second comes back empty, which makes two questions,
    // and the third is not asked.
    p.prompter.rispondiFile(memoria);
    ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiConfrontaGar0")));
    EXPECT_EQ(titoliFile().size(), 2);
}

TEST_F(MainStrumentiColonne, JoiningShufflingAndFixedNumbersRunFromTheToolsMenu)
{
    const QString origine = percorso("origine.Cvc");
    FileProva::scrivi(origine, FileProva::byte(m_colonne, m_coda));

    // The same file twice gives 24 columns, of which 12 are different; with 3 trailer words the
    // sum is (12 + 3) * 4 = 60 bytes.
    p.prompter.rispondiFileMultipli({origine, origine});
    p.prompter.rispondiFile(percorso("somma.Cvc"));
    {
        AzioneModale seleziona([](QDialog &d) {
            QTest::mouseClick(figlio<QPushButton>(d, "cmdAggiungi"), Qt::LeftButton);
            QTest::mouseClick(figlio<QPushButton>(d, "cmdSomma"), Qt::LeftButton);
        });
        AlTermine chiudi([](FinestraStrumento &f) { QTest::keyClick(&f, Qt::Key_Return); });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiSommaCol1")));
    }
    EXPECT_EQ(titoliFile(), QStringList{"Selezionare il file di destinazione..."});
    EXPECT_EQ(FileProva::leggi(percorso("somma.Cvc")).size(), (12 + 3) * 4) << "identical columns dropped";

    p.prompter.azzera();
    p.prompter.rispondiFile(origine);
    p.prompter.rispondiFile(percorso("mischiato.Cvc"));
    {
        AlTermine chiudi([](FinestraStrumento &f) { QTest::keyClick(&f, Qt::Key_Return); });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiMischia")));
    }
    EXPECT_EQ(titoliFile(), QStringList({"Selezionare il file da mischiare...",
                                         "Selezionare il file destinazione mischiato..."}));
    // The last 12 bytes are the trailer, 3 words of 4 bytes. It must survive the shuffle
    // unchanged; the order of the columns is not checked.
    EXPECT_EQ(FileProva::leggi(percorso("mischiato.Cvc")).right(12), FileProva::leggi(origine).right(12));

    QString titolo;
    AzioneModale fisse([&titolo](QDialog &d) {
        titolo = d.windowTitle();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // Checks that the command opens the right dialog, which Escape closes before any numbers are
    // added.
    ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiAggiungi")));
    EXPECT_EQ(titolo, QStringLiteral("Aggiungi Fisse"));
}
