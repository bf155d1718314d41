/*
 * Runs the document commands (new, open, save, save as, save all, rename, closing) on real files
 * in a temporary folder. Dialog answers are queued in a scripted prompter before the command runs,
 * and the prompter records what was asked. FinestraProva forwards reading and writing to the real
 * file functions and counts the refreshes. The tests then compare the system's name, folder and
 * its two flags, Salvato (no pending changes) and MaiSalvato (no file yet), with the bytes on disk
 * and the questions recorded.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/FileSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "support/ChiamateRegistrate.h"
#include "support/StampaQt.h"
#include "ui/main/logica/ComandiDocumento.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The main window as the commands see it, over the real system-file writer and reader.
class FinestraProva final : public ComandiDocumento::Finestra
{
public:
    QSet<QString> disabilitati;
    int aggiornamenti = 0;
    int menuRecenti = 0;
    QStringList righeDiComando;

    bool abilitato(const QString &id) const override { return !disabilitati.contains(id); }
    void AggiornaStato() override { ++aggiornamenti; }
    void AggiornaMenuRecenti() override { ++menuRecenti; }
    void RigaDiComando(const QString &p) override { righeDiComando << p; }
    bool scriviSistema(clsSistema &s, const QString &p, bool sovrascrivi) override
    {
        // No fake here: a refusal by the disk or an unreadable file reaches the commands as it
        // would in the program.
        return salvaFileSistema(s, p, sovrascrivi);
    }
    bool leggiSistema(clsSistema &s, const QString &p) override { return apriFileSistema(s, p, gDati); }
    // No widget shows the system in these tests, so there is nothing to update when it is
    // replaced.
    void sistemaSostituito() override {}
};

class ComandiDocumentoTest : public testing::Test
{
protected:
    // The system and its commands are pointers so that they can be created here, after
    // gPathDefault points to the temporary folder.
    ComandiDocumentoTest()
    {
        gPathDefault = cartella.path() + '/';
        gRecenti = {};
        sistema = std::make_unique<clsSistema>();
        // As the main window does when it loads: the system carries the weekly data.
        sistema->setDati(gDati);
        // Saved and never saved together describe the program's start: nothing to lose, yet no
        // file, so a first Salva must ask where to write.
        sistema->setSalvato(true);
        sistema->setMaiSalvato(true);
        comandi = std::make_unique<ComandiDocumento>(*sistema, finestra);
    }

    QString file(const QString &nome) const { return cartella.filePath(nome); }
    // A system with unsaved changes: each call changes it again, also right after a save.
    void modifica() { sistema->setPronostico(7, sistema->Pronostico(7) == 1 ? 2 : 1); }
    QStringList testi() const { return p.prompter.testiMessaggi(); }
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves this helper but does
    // not stop the test that called it.
    static void scrivi(const QString &percorso, const QByteArray &contenuto)
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenuto);
    }
    // A file that is missing gives the same empty result as an empty one, so the tests check for
    // known contents or for existence separately.
    static QByteArray leggi(const QString &percorso)
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared first, so the folder is removed after the commands and the system have been
    // destroyed.
    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    FinestraProva finestra;
    std::unique_ptr<clsSistema> sistema;
    std::unique_ptr<ComandiDocumento> comandi;
};

} // namespace

TEST_F(ComandiDocumentoTest, NewThenSaveWritesIntoTheSystemsFolderWithoutADialog)
{
    // The typed name is trimmed: "  Primo  " becomes "Primo", and the file below is Primo.Cvs.
    p.prompter.rispondiTesto("  Primo  ");
    comandi->Nuovo();
    EXPECT_EQ(sistema->NomeSistema(), "Primo");
    // A named system already knows its folder, so it no longer counts as never saved and Salva can
    // write without a dialog. Its contents are still unsaved until then.
    EXPECT_FALSE(sistema->MaiSalvato());
    EXPECT_FALSE(sistema->Salvato());

    EXPECT_TRUE(comandi->Salva());
    EXPECT_TRUE(QFile::exists(file("Primo.Cvs")));
    EXPECT_TRUE(sistema->Salvato());
    // The latest file goes to the front of the recent list.
    EXPECT_EQ(gRecenti[0], file("Primo.Cvs"));
    EXPECT_EQ(finestra.menuRecenti, 1);
    EXPECT_EQ(p.prompter.risposteRimaste(), 0);
    for (const auto &d : p.prompter.domande())
        EXPECT_NE(d.tipo, PrompterScriptato::Domanda::SalvaFile);
}

TEST_F(ComandiDocumentoTest, TheFirstSaveOfANewSystemAsksBeforeReplacingAFile)
{
    scrivi(file("Doppio.Cvs"), "vecchio");
    // No has to come first: a Yes replaces "vecchio", and nothing in the loop writes it back.
    for (auto risposta : {Prompter::No, Prompter::Si}) {
        p.prompter.azzera();
        // Declining leaves the system unsaved, and without this line the second Nuovo would ask to
        // save it before asking for the name.
        sistema->setSalvato(true);
        p.prompter.rispondiTesto("Doppio");
        comandi->Nuovo();
        p.prompter.rispondiMessaggio(risposta);
        EXPECT_EQ(comandi->Salva(), risposta == Prompter::Si);
        ASSERT_EQ(testi().size(), 1);
        EXPECT_EQ(testi()[0], "Sostituire il file <" + file("Doppio.Cvs") + "> ?");
        // Both sides are booleans: the old contents survive exactly when the answer was No.
        EXPECT_EQ(leggi(file("Doppio.Cvs")) == "vecchio", risposta == Prompter::No);
        EXPECT_EQ(sistema->Salvato(), risposta == Prompter::Si);
    }
    // Once saved there, the file is the system's own: the next save asks nothing.
    p.prompter.azzera();
    modifica();
    EXPECT_TRUE(comandi->Salva());
    EXPECT_TRUE(testi().isEmpty());
}

TEST_F(ComandiDocumentoTest, TheSaveQuestionLetsTheCommandGoOnOnlyAfterARealSave)
{
    const struct
    {
        Prompter::Risposta risposta;
        QString fileScelto; // for Yes on a never-saved system
        bool prosegue;
    } casi[] = {
        {Prompter::Annulla, {}, false},
        {Prompter::No, {}, true},
        {Prompter::Si, {}, false}, // the save dialog was cancelled
        {Prompter::Si, "Salvato", true},
    };
    for (const auto &c : casi) {
        // Back to the unnamed, never-saved system. Without it, a system saved by one case would go
        // to its own file in the next and skip the dialog.
        sistema->AzzeraSistema();
        modifica();
        p.prompter.azzera();
        p.prompter.rispondiMessaggio(c.risposta);
        // The save dialog follows a Yes, so a file answer queued for the other cases would be left
        // over.
        if (c.risposta == Prompter::Si)
            p.prompter.rispondiFile(c.fileScelto.isEmpty() ? QString() : file(c.fileScelto));
        // Closing may go on after No, or after a Yes that really wrote a file. A Yes followed by a
        // cancelled dialog counts as not saved and stops it.
        EXPECT_EQ(comandi->ChiusuraConsentita(), c.prosegue) << int(c.risposta) << c.fileScelto.toStdString();
        EXPECT_EQ(testi().value(0), "Salvare le modifiche a SenzaNome ?");
        EXPECT_EQ(p.prompter.domande()[0].pulsanti, Prompter::SiNoAnnulla);
    }
    EXPECT_TRUE(QFile::exists(file("Salvato.Cvs"))) << "the chosen name gets the system extension";

    // New: a cancelled question keeps the system; a save that did not happen stops before the name.
    sistema->AzzeraSistema();
    modifica();
    p.prompter.azzera();
    p.prompter.rispondiMessaggio(Prompter::Si);
    p.prompter.rispondiFile(QString());
    p.prompter.rispondiTesto("MaiChiesto");
    comandi->Nuovo();
    EXPECT_EQ(sistema->NomeSistema(), "SenzaNome");
    // The answer left over is the name "MaiChiesto", which proves that Nuovo stopped before asking
    // for it.
    EXPECT_EQ(p.prompter.risposteRimaste(), 1);
}

TEST_F(ComandiDocumentoTest, SaveAsTakesNameAndFolderFromThePathAndAsksBeforeReplacing)
{
    // The commands do not create folders: a save into one that does not exist is refused, as shown
    // further down.
    QDir(cartella.path()).mkdir("altrove");
    modifica();
    // The path is given without an extension. "altrove/Copia" is split into the folder altrove and
    // the name Copia, and the file written is Copia.Cvs.
    p.prompter.rispondiFile(file("altrove/Copia"));
    EXPECT_TRUE(comandi->SalvaConNome());
    EXPECT_EQ(sistema->NomeSistema(), "Copia");
    // cleanPath drops a trailing slash, so the comparison holds whether or not the system's folder
    // ends with one.
    EXPECT_EQ(QDir::cleanPath(sistema->PercorsoSistema()), file("altrove"));
    EXPECT_TRUE(QFile::exists(file("altrove/Copia.Cvs")));
    EXPECT_EQ(p.prompter.domande()[0].tipo, PrompterScriptato::Domanda::SalvaFile);
    EXPECT_EQ(p.prompter.domande()[0].titolo, "Salva con nome");

    // Declined, or refused by the disk (a folder that is not there): nothing is written, and the
    // system keeps the name and folder of the file it is in.
    modifica();
    // The lowercase extension counts as the system's own. If ".Cvs" were appended to it, the
    // command would look for another file, find none and write without asking.
    scrivi(file("Esistente.cvs"), "vecchio");
    p.prompter.azzera();
    p.prompter.rispondiFile(file("Esistente.cvs"));
    p.prompter.rispondiMessaggio(Prompter::No);
    EXPECT_FALSE(comandi->SalvaConNome());
    EXPECT_EQ(leggi(file("Esistente.cvs")), "vecchio");
    // The prompter is not reset here, so the earlier question is still in its log and the check
    // below reads the last message.
    p.prompter.rispondiFile(file("manca/Rifiutato"));
    EXPECT_FALSE(comandi->SalvaConNome());
    EXPECT_EQ(testi().last(), "Impossibile salvare il file <" + file("manca/Rifiutato.Cvs") +
                                  ">!\r\n\r\nLa cartella non esiste.");
    EXPECT_EQ(sistema->NomeSistema(), "Copia");
    EXPECT_EQ(QDir::cleanPath(sistema->PercorsoSistema()), file("altrove"));
    // The changes made before the two failed attempts are still pending.
    EXPECT_FALSE(sistema->Salvato());
}

// Whichever command asked for the name, a written file leaves the system saved under the name and
// folder of that file: nothing is left to save, so closing asks nothing.
TEST_F(ComandiDocumentoTest, AWrittenFileLeavesTheSystemSavedAndNamedAfterIt)
{
    QDir(cartella.path()).mkdir("altrove");
    // Each case gives the starting system, the command as a member pointer, and the path picked in
    // the dialog, relative to the temporary folder and without extension.
    const struct
    {
        const char *caso;
        bool avvio; // the start's never-saved system, else one already saved as "Primo"
        bool (ComandiDocumento::*comando)();
        const char *scelto; // the file picked in the save dialog
    } casi[] = {
        {"Salva con nome of a changed system", false, &ComandiDocumento::SalvaConNome, "altrove/Copia"},
        {"Salva of the start's system", true, &ComandiDocumento::Salva, "Mio"},
        {"Salva con nome of the start's system", true, &ComandiDocumento::SalvaConNome, "altrove/Suo"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        sistema->AzzeraSistema();
        if (!c.avvio) {
            p.prompter.rispondiTesto("Primo");
            comandi->Nuovo();
            // The saved system needs its file on disk first; if this failed, the case would be
            // testing a never-saved one.
            ASSERT_TRUE(comandi->Salva());
        }
        modifica();
        // Drops the questions asked during the preparation, so the count at the end of the case
        // covers the command and the closing alone.
        p.prompter.azzera();
        p.prompter.rispondiFile(file(c.scelto));
        EXPECT_TRUE((comandi.get()->*c.comando)());
        // The expected name and folder are derived from the file itself: for altrove/Copia.Cvs,
        // completeBaseName gives Copia and absolutePath gives the folder altrove.
        const QFileInfo scritto(file(c.scelto) + ".Cvs");
        EXPECT_TRUE(scritto.isFile());
        EXPECT_EQ(sistema->NomeSistema(), scritto.completeBaseName());
        EXPECT_EQ(QDir::cleanPath(sistema->PercorsoSistema()), scritto.absolutePath());
        EXPECT_TRUE(sistema->Salvato());
        EXPECT_FALSE(sistema->MaiSalvato());
        EXPECT_EQ(testi(), QStringList());

        EXPECT_TRUE(comandi->ChiusuraConsentita());
        // The one question is the save dialog itself.
        EXPECT_EQ(p.prompter.domande().size(), 1) << "closing asked something";
    }

    // Salva tutto of the start's system: the columns go beside the file it named.
    sistema->AzzeraSistema();
    modifica();
    // The columns are written by hand, since nothing here computes them. The path is taken before
    // the save, while the system is still unnamed, and the columns must still follow it to the new
    // name.
    scrivi(sistema->NomeFileColonne(), QByteArray(16, '\x01'));
    p.prompter.azzera();
    p.prompter.rispondiFile(file("Tutto"));
    comandi->SalvaTutto();
    // The chosen name "Tutto" gives Tutto.Cvs for the system and Tutto.Cvc for the columns.
    EXPECT_EQ(leggi(file("Tutto.Cvc")), QByteArray(16, '\x01'));
    EXPECT_EQ(sistema->NomeSistema(), "Tutto");
    EXPECT_TRUE(sistema->Salvato());
    EXPECT_TRUE(comandi->ChiusuraConsentita());
    EXPECT_EQ(p.prompter.domande().size(), 1) << "closing asked something";
}

// A Salva con nome that writes nothing leaves the system as it was: its name, its folder, whether
// it has changes and whether it was ever saved, so the next Salva still asks where to write.
TEST_F(ComandiDocumentoTest, ASaveAsThatWritesNothingLeavesTheSystemAsItWas)
{
    QDir(cartella.path()).mkdir("altrove");
    scrivi(file("Esistente.Cvs"), "vecchio");
    // Three ways for the save to write nothing, each tried on the two systems below: six runs in
    // all.
    const struct
    {
        const char *caso;
        QString scelto;  // empty: the dialog is cancelled
        bool rispondeNo; // to the question before replacing the file
    } esiti[] = {
        {"cancelled", {}, false},
        {"declined", file("Esistente.Cvs"), true},
        {"refused by the disk", file("manca/Rifiutato"), false},
    };
    const struct
    {
        const char *caso;
        std::function<void(clsSistema &)> prepara;
    } sistemi[] = {
        {"the start's changed system",
         [this](clsSistema &s) {
             s.AzzeraSistema();
             // Acts on the fixture's system, which is the same object as s.
             modifica();
         }},
        {"a saved system",
         [this](clsSistema &s) {
             s.AzzeraSistema();
             s.setPercorsoSistema(file("altrove"));
             s.setNomeSistema("Salvo");
             // Set last, so that no setter called before it can leave the system marked as
             // changed.
             s.setSalvato(true);
         }},
    };
    for (const auto &s : sistemi)
        for (const auto &e : esiti) {
            SCOPED_TRACE(std::string(s.caso) + ", " + e.caso);
            // Prepared again for each outcome, so that no run depends on what the previous one
            // left behind.
            s.prepara(*sistema);
            // The values are read just before the command, because the two systems start from
            // different ones and each must come back unchanged.
            const QString nome = sistema->NomeSistema(), percorso = sistema->PercorsoSistema();
            const bool salvato = sistema->Salvato(), maiSalvato = sistema->MaiSalvato();
            p.prompter.azzera();
            p.prompter.rispondiFile(e.scelto);
            if (e.rispondeNo)
                p.prompter.rispondiMessaggio(Prompter::No);
            EXPECT_FALSE(comandi->SalvaConNome());
            // Shows that the dialog, and the replace question where there is one, really took
            // their answers; a command that returned false at once would leave them queued.
            EXPECT_EQ(p.prompter.risposteRimaste(), 0);
            EXPECT_EQ(sistema->NomeSistema(), nome);
            EXPECT_EQ(sistema->PercorsoSistema(), percorso);
            EXPECT_EQ(sistema->Salvato(), salvato);
            EXPECT_EQ(sistema->MaiSalvato(), maiSalvato);
        }
    // Checked once after the loops: neither of the two declined runs touched the file.
    EXPECT_EQ(leggi(file("Esistente.Cvs")), "vecchio");
}

TEST_F(ComandiDocumentoTest, AnOpenedSystemIsSavedBackToTheExactFileItCameFrom)
{
    sistema->setNomeSistema("Maiuscolo");
    modifica();
    // Written straight through the file function, so the name on disk has an extension in capitals
    // that the commands did not choose.
    ASSERT_TRUE(salvaFileSistema(*sistema, file("Maiuscolo.CVS"), true));

    p.prompter.rispondiFile(file("Maiuscolo.CVS"));
    comandi->Apri();
    EXPECT_EQ(testi(), QStringList());
    EXPECT_EQ(sistema->NomeSistema(), "Maiuscolo");
    EXPECT_TRUE(sistema->Salvato());
    EXPECT_FALSE(sistema->MaiSalvato());
    EXPECT_EQ(p.prompter.domande()[0].titolo, "Selezionare il file sistema...");

    // Gives the save something new to write.
    sistema->setPronostico(9, 2);
    p.prompter.azzera();
    EXPECT_TRUE(comandi->Salva());
    EXPECT_TRUE(testi().isEmpty());
    EXPECT_EQ(gRecenti[0], file("Maiuscolo.CVS"));
    // A save that rebuilt the path from the name and ".Cvs" would leave this second file beside
    // the one that was opened.
    EXPECT_FALSE(QFile::exists(file("Maiuscolo.Cvs")));
}

TEST_F(ComandiDocumentoTest, AFileThatCannotBeOpenedLeavesANewUnnamedSystem)
{
    scrivi(file("Rotto.Cvs"), "non è un sistema");
    for (bool recente : {false, true}) {
        // The first turn ends with SenzaNome, so a different name is set again to make the reset
        // visible in the second. Marking the system saved keeps the save question away.
        sistema->setNomeSistema("Prima");
        sistema->setSalvato(true);
        if (recente) {
            comandi->ApriRecente(file("Rotto.Cvs"));
        } else {
            p.prompter.rispondiFile(file("Rotto.Cvs"));
            comandi->Apri();
        }
        EXPECT_EQ(sistema->NomeSistema(), "SenzaNome");
        EXPECT_TRUE(sistema->MaiSalvato()) << "the next save asks where to write";
        // The replacement is an empty system with nothing to lose, so it counts as saved although
        // it has no file.
        EXPECT_TRUE(sistema->Salvato());
        // The last message is checked by its ending, which leaves free whatever text comes before
        // it.
        EXPECT_TRUE(testi().last().endsWith("Impossibile aprire il file <" + file("Rotto.Cvs") + ">!"));
    }
}

TEST_F(ComandiDocumentoTest, RecentEntriesOfOtherDocumentsGoToTheCommandLineWithoutAQuestion)
{
    // With changes pending, a command that meant to replace the system would have to ask first. A
    // .Cvr file does not replace it, so there is no question and the changes stay.
    modifica();
    comandi->ApriRecente(file("Tool.Cvr"));
    EXPECT_EQ(finestra.righeDiComando, QStringList({file("Tool.Cvr")}));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    EXPECT_FALSE(sistema->Salvato());
}

TEST_F(ComandiDocumentoTest, ANameThatWouldLeaveTheSystemsFolderIsRefused)
{
    // Both kinds of slash, the parent folder alone, and a control character: the name becomes part
    // of a path, so each of these is refused.
    for (const char *nome : {"../fuori", "a/b", "a\\b", "..", "x\ty"}) {
        p.prompter.azzera();
        // Set in each turn, so a name accepted by mistake cannot carry over into the next check.
        sistema->setNomeSistema("Buono");
        p.prompter.rispondiTesto(QString::fromUtf8(nome));
        comandi->CambiaNome();
        EXPECT_EQ(sistema->NomeSistema(), "Buono") << nome;
        ASSERT_EQ(testi().size(), 1) << nome;
        EXPECT_TRUE(testi()[0].contains("non è valido")) << nome;
    }
    p.prompter.azzera();
    // Marked as saved first, so that the false checked below can come only from the rename.
    sistema->setSalvato(true);
    p.prompter.rispondiTesto(" Nuovo nome ");
    comandi->CambiaNome();
    EXPECT_EQ(sistema->NomeSistema(), "Nuovo nome");
    EXPECT_FALSE(sistema->Salvato());
    EXPECT_EQ(p.prompter.domande()[0].testo, "Inserire il nuovo nome del sistema:");

    p.prompter.azzera();
    p.prompter.rispondiTesto("");
    comandi->CambiaNome();
    EXPECT_EQ(sistema->NomeSistema(), "Nuovo nome");
}

// The system's file is its name and ".Cvs": a name whose file the disk cannot take is refused
// when it is typed, with its reason, and the longest one it takes is saved, again and again.
TEST_F(ComandiDocumentoTest, ANameWhoseFileTheDiskCannotTakeIsRefusedWhenTyped)
{
    // The limit is in bytes, not characters. Here 250 letters, 2 bytes for "è" in UTF-8 and 4 for
    // ".Cvs" make 256, one more than the 255 a file name may have on the usual Linux file systems.
    // Counted in characters it would be 255 and would pass.
    const QString troppo = QString(250, QLatin1Char('a')) + QStringLiteral("è");
    const QString prima = sistema->NomeSistema();
    p.prompter.rispondiTesto(troppo);
    comandi->Nuovo();
    EXPECT_EQ(sistema->NomeSistema(), prima);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("non è valido")) << testi()[0].toStdString();
    EXPECT_TRUE(testi()[0].contains("troppo lungo")) << testi()[0].toStdString();

    // One letter fewer: 249 + 2 + 4 is exactly 255 bytes, the longest name accepted.
    const QString massimo = QString(249, QLatin1Char('a')) + QStringLiteral("è");
    p.prompter.azzera();
    p.prompter.rispondiTesto(massimo);
    comandi->Nuovo();
    ASSERT_EQ(sistema->NomeSistema(), massimo);
    EXPECT_TRUE(comandi->Salva());
    modifica();
    // The second save replaces a file whose name already fills the limit, so a longer temporary
    // name derived from it could not be created.
    EXPECT_TRUE(comandi->Salva());
    EXPECT_TRUE(QFile::exists(file(massimo + ".Cvs")));
    EXPECT_TRUE(testi().isEmpty());

    p.prompter.azzera();
    p.prompter.rispondiTesto(troppo);
    // Renaming applies the same limit as Nuovo and keeps the current name when it refuses.
    comandi->CambiaNome();
    EXPECT_EQ(sistema->NomeSistema(), massimo);
    ASSERT_EQ(testi().size(), 1);
    EXPECT_TRUE(testi()[0].contains("troppo lungo"));
}

TEST_F(ComandiDocumentoTest, SaveAllCopiesTheColumnsBesideTheSystemAndAsksBeforeReplacing)
{
    p.prompter.rispondiTesto("Tutto");
    comandi->Nuovo();
    // The path is asked for after Nuovo, so that it is the one the new system uses.
    scrivi(sistema->NomeFileColonne(), QByteArray(16, '\x01'));

    comandi->SalvaTutto();
    EXPECT_TRUE(QFile::exists(file("Tutto.Cvs")));
    EXPECT_EQ(leggi(file("Tutto.Cvc")), QByteArray(16, '\x01'));

    // Different in both length and value from the first columns, so the old and the new copy
    // cannot be mistaken for each other.
    scrivi(sistema->NomeFileColonne(), QByteArray(8, '\x02'));
    modifica();
    p.prompter.azzera();
    p.prompter.rispondiMessaggio(Prompter::No);
    comandi->SalvaTutto();
    // One question, about the columns. The system's file is already its own and is replaced
    // without asking.
    EXPECT_EQ(testi(), QStringList({"Sostituire il file <" + file("Tutto.Cvc") + "> ?"}));
    EXPECT_EQ(leggi(file("Tutto.Cvc")), QByteArray(16, '\x01'));

    p.prompter.azzera();
    p.prompter.rispondiMessaggio(Prompter::Si);
    comandi->SalvaTutto();
    // After a Yes the shorter contents replace the longer ones entirely: 8 bytes, with no tail of
    // the earlier 16.
    EXPECT_EQ(leggi(file("Tutto.Cvc")), QByteArray(8, '\x02'));
}

TEST_F(ComandiDocumentoTest, SaveAllStopsWhenTheSystemWasNotSavedAndReportsAFailedCopy)
{
    modifica();
    p.prompter.rispondiFile(QString()); // the save dialog of a never-saved system is cancelled
    comandi->SalvaTutto();
    // A columns file without its system would have no pair, so the copy does not start when the
    // save is cancelled.
    EXPECT_FALSE(QFile::exists(file("SenzaNome.Cvc")));

    p.prompter.azzera();
    // The cancelled save left changes pending; this keeps Nuovo from asking about them and taking
    // the queued name out of turn.
    sistema->setSalvato(true);
    p.prompter.rispondiTesto("Senza colonne");
    comandi->Nuovo();
    // Makes sure the source is missing. The result is ignored because the file may not have been
    // there.
    QFile::remove(sistema->NomeFileColonne());
    comandi->SalvaTutto();
    // This is the whole log of messages: the system was saved without a word, and the copy names
    // both its destination and the source it could not read.
    EXPECT_EQ(testi(),
              QStringList({"Impossibile salvare il file <" + file("Senza colonne.Cvc") +
                           ">!\r\n\r\nIl file <" + sistema->NomeFileColonne() + "> non può essere letto."}));
    EXPECT_EQ(p.prompter.domande().last().titolo, "Errore");
    // A failed copy must not leave an empty or partial file under the final name.
    EXPECT_FALSE(QFile::exists(file("Senza colonne.Cvc")));
}

// The system replaced its file, but the system did not confirm the folder on disk: that is a
// warning, not a failure, the system counts as saved, and Salva tutto goes on to the columns, so
// that the two files stay a pair.
TEST_F(ComandiDocumentoTest, AFolderNotConfirmedOnDiskIsAWarningAndSaveAllGoesOnToTheColumns)
{
    p.prompter.rispondiTesto("Coppia");
    comandi->Nuovo();
    scrivi(sistema->NomeFileColonne(), QByteArray(12, '\x03'));
    modifica();
    ChiamateRegistrate registro;
    // Makes the sync of the folder report an input/output error. The files themselves are still
    // written and put in place, as the contents checked at the end show.
    registro.guasta(QStringLiteral("fsync cartella"), EIO);
    p.prompter.azzera();

    comandi->SalvaTutto();
    const auto avviso = [](const QString &percorso) {
        return "Il file <" + percorso +
               "> è stato salvato, ma il sistema non conferma di averlo registrato su disco: dopo "
               "un'interruzione di corrente potrebbe ricomparire il file precedente.";
    };
    // Two warnings in this order, the system's first: the command went on to the columns after the
    // first one.
    EXPECT_EQ(testi(), QStringList({avviso(file("Coppia.Cvs")), avviso(file("Coppia.Cvc"))}));
    for (const PrompterScriptato::Domanda &d : p.prompter.domande()) {
        EXPECT_EQ(d.titolo, "Attenzione!");
        EXPECT_EQ(d.icona, Prompter::Avviso);
    }
    EXPECT_TRUE(sistema->Salvato());
    EXPECT_FALSE(leggi(file("Coppia.Cvs")).isEmpty());
    EXPECT_EQ(leggi(file("Coppia.Cvc")), QByteArray(12, '\x03'));
}

TEST_F(ComandiDocumentoTest, CommandsWhoseItemIsDisabledDoNothing)
{
    // Gives the save commands something to do, so that the silence checked below comes from the
    // disabled items.
    modifica();
    finestra.disabilitati = {"mnuFileApri", "mnuFileSalva", "mnuFileSalvaTutto"};
    comandi->Apri();
    EXPECT_FALSE(comandi->Salva());
    comandi->SalvaTutto();
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    // A disabled command stops before the refresh as well, not just before its dialog.
    EXPECT_EQ(finestra.aggiornamenti, 0);
}

// Works on strings alone, so the paths need not exist. The last letter of the final extension
// changes and keeps its case: ".CVS" gives ".CVC" and ".Cvs" gives ".Cvc". A "CVS" earlier in the
// path, in a folder or in the name, stays as it is.
TEST(ComandiDocumentoPercorsi, TheColumnFileChangesTheExtensionOnly)
{
    const struct
    {
        const char *sistema, *colonne;
    } casi[] = {
        {"/s/Prova.Cvs", "/s/Prova.Cvc"},
        {"/s/Prova.CVS", "/s/Prova.CVC"},
        {"/s/a.CVS.dir/Prova.Cvs", "/s/a.CVS.dir/Prova.Cvc"},
        {"/s/Prova.CVS.Cvs", "/s/Prova.CVS.Cvc"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(ComandiDocumento::percorsoFileColonne(c.sistema), QString(c.colonne)) << c.sistema;
}
