/*
 * Checks the two pickers that ask for a column file, one to open and one to write to. Each test
 * queues the user's choice in the scripted prompter, calls a picker, then compares the path it
 * returns and the dialogs or messages the prompter recorded. A refused choice comes back as an
 * empty path with one message, a cancelled one as an empty path with none. Files are created in a
 * temporary folder that also serves as the default columns folder.
 */
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "support/FileSystemRistretto.h"
#include "ui/main/logica/ScegliFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ScegliFileTest : public testing::Test
{
protected:
    ScegliFileTest() { gPathDefaultColonne = cartella.path() + '/'; }

    // Permissions are set after the content is written, since a file already read-only could not
    // be opened for writing.
    QString crea(const QString &nome, QFile::Permissions permessi = QFile::ReadOwner | QFile::WriteOwner)
    {
        const QString percorso = cartella.filePath(nome);
        QFile f(percorso);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("abcd");
        f.close();
        f.setPermissions(permessi);
        return percorso;
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
};

} // namespace

TEST_F(ScegliFileTest, BothPickersOpenInTheColumnsFolderWithTheirTitleAndFilter)
{
    const QString file = crea("Sistema.Cvc");
    p.prompter.rispondiFile(file);
    EXPECT_EQ(ScegliFileColonne("Selezionare il file colonne..."), file);
    p.prompter.rispondiFile(file);
    EXPECT_EQ(ScegliFileColonne("Altro", "File banco Corvalindo (*.Cvb)|*.Cvb|"), file);
    // This file does not exist, which the destination picker accepts and the opening one would
    // refuse.
    p.prompter.rispondiFile(cartella.filePath("Nuovo.Cvc"));
    EXPECT_EQ(ScegliFileDestinazione("Selezionare il file di destinazione..."),
              cartella.filePath("Nuovo.Cvc"));

    const auto &d = p.prompter.domande();
    ASSERT_EQ(d.size(), 3) << "no question beyond the dialogs";
    const PrompterScriptato::Domanda::Tipo tipi[] = {PrompterScriptato::Domanda::ApriFile,
                                                     PrompterScriptato::Domanda::ApriFile,
                                                     PrompterScriptato::Domanda::SalvaFile};
    const char *titoli[] = {"Selezionare il file colonne...", "Altro",
                            "Selezionare il file di destinazione..."};
    // The calls that name no filter get the columns one. The second passes its filter as text,
    // which must convert to the same result as gFiltroBanco.
    const QString filtri[] = {filtroQt(gFiltroColonne), filtroQt(gFiltroBanco), filtroQt(gFiltroColonne)};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(d[i].tipo, tipi[i]) << i;
        EXPECT_EQ(d[i].testo, gPathDefaultColonne) << "the folder alone: the name field starts empty";
        EXPECT_EQ(d[i].titolo, titoli[i]);
        EXPECT_EQ(d[i].filtro, filtri[i]) << i;
    }
}

TEST_F(ScegliFileTest, ACancelledPickerGivesNothingAndSaysNothing)
{
    // No answer is queued, which the prompter treats as a cancelled dialog.
    EXPECT_EQ(ScegliFileColonne("Selezionare il file colonne..."), QString());
    EXPECT_EQ(ScegliFileDestinazione("Selezionare il file colonne..."), QString());
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

TEST_F(ScegliFileTest, APathThatCannotServeIsRefusedWithItsReasonAndANameWithoutExtensionWorks)
{
    const QString senzaEstensione = crea("Colonne");
    const QString scrivibile = crea("Esistente.Cvc");
    const QString solaLettura = crea("Bloccato.Cvc", QFile::ReadOwner | QFile::ReadGroup);
    QDir(cartella.path()).mkdir("Sottocartella");
    const QString sottocartella = cartella.filePath("Sottocartella");
    const QString mancante = cartella.filePath("Manca.Cvc");

    // destinazione selects the picker and an empty messaggio means that nothing may be said. A
    // destination without an extension gains .Cvc, while "nuovo.cvc" keeps its name because the
    // extension counts in any case.
    const struct
    {
        bool destinazione;
        QString scelto, atteso, messaggio;
    } casi[] = {
        {false, senzaEstensione, senzaEstensione, ""},
        {false, mancante, "", "Il file <" + mancante + "> non esiste."},
        {false, sottocartella, "", "<" + sottocartella + "> è una cartella, non un file."},
        {true, cartella.filePath("Nuovo"), cartella.filePath("Nuovo.Cvc"), ""},
        {true, cartella.filePath("nuovo.cvc"), cartella.filePath("nuovo.cvc"), ""},
        {true, scrivibile, scrivibile, ""},
        {true, sottocartella, "", "<" + sottocartella + "> è una cartella, non un file."},
        {true, solaLettura, "", "Il file <" + solaLettura + "> è di sola lettura."},
        {true, cartella.filePath("Manca/Nuovo.Cvc"), "",
         "La cartella <" + QDir::toNativeSeparators(cartella.filePath("Manca")) + "> non esiste."},
    };
    for (const auto &c : casi) {
        // Clears what the previous case recorded, so that the messages compared below belong to
        // this choice alone; the answer is queued only afterwards.
        p.prompter.azzera();
        p.prompter.rispondiFile(c.scelto);
        const QString scelto =
            c.destinazione ? ScegliFileDestinazione("Titolo") : ScegliFileColonne("Titolo");
        EXPECT_EQ(scelto, c.atteso) << c.scelto.toStdString();
        EXPECT_EQ(p.prompter.testiMessaggi(),
                  c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio})
            << c.scelto.toStdString();
    }
    // Two cases above were given this path as a valid destination, yet it must still not exist.
    EXPECT_FALSE(QFile::exists(cartella.filePath("Nuovo.Cvc"))) << "a picker writes nothing";
}

// A destination on a disk mounted read-only is refused for its disk, however the file's own
// permissions stand.
TEST_F(ScegliFileTest, ADestinationOnAReadOnlyDiskIsRefusedForItsDisk)
{
    const QString file = cartella.filePath("Esistente.Cvc");
    // The first function creates the file while the folder can still be written to; the second
    // runs once the disk is read-only. The file keeps its owner's write permission, so only the
    // disk can be the reason for the refusal.
    const EsitoFiglio esito = inFileSystemRistretto(
        cartella.path(), Ristrettezza::SolaLettura, 0, [&] { crea("Esistente.Cvc"); },
        [&] {
            p.prompter.rispondiFile(file);
            const QString scelto = ScegliFileDestinazione("Titolo");
            // The outcome travels back as bytes, so the path and the messages are joined into one
            // text.
            return (scelto + QLatin1Char('|') + p.prompter.testiMessaggi().join(QLatin1Char('|'))).toUtf8();
        });
    // Tested before the assertion, so a machine that cannot set up such a disk skips the test and
    // does not fail it.
    if (esito.stato == EsitoFiglio::NonPossibile)
        GTEST_SKIP() << "this machine gives a process no file system of its own";
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    // Nothing stands before the first bar because the returned path is empty.
    EXPECT_EQ(QString::fromUtf8(esito.dati), "|Il file <" + file + "> è su un disco di sola lettura.");
}
