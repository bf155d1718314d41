/*
 * Exercises the disk copy, listing, slip, deletion and counter commands without opening a window.
 * The fixture gives ComandiStrumenti callbacks that append a line to a shared event list, while a
 * scripted prompter answers the dialogs and records what they asked. A test queues its answers,
 * runs the command, then compares the events, the recorded questions and the files in a temporary
 * folder. Events and questions pile up until a test clears them, so the expected lists depend on
 * the order of the calls.
 */
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/mkzFunzioniRegistro.h"
#include "model/ScrittoreFileColonne.h"
#include "model/clsSistema.h"
#include "ui/main/logica/ComandiStrumenti.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a comparison proves
// that a file exists only when the expected bytes are not empty.
QByteArray leggi(const QString &percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT leaves this helper only, not the calling test, and it is why the return type has to
// be void.
void scrivi(const QString &percorso, const QByteArray &contenuto,
            QFile::Permissions permessi = QFile::ReadOwner | QFile::WriteOwner)
{
    QFile f(percorso);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    f.close();
    // Permissions come after the content: opening a file already set read-only for writing would
    // fail.
    f.setPermissions(permessi);
}

// The main window as the tool commands see it: the windows record what they were given.
class ComandiStrumentiTest : public testing::Test
{
protected:
    // Points both default folders into the temporary one, then gives the system a column file with
    // two columns, which the copy tests use as their source. The checks are EXPECT because an
    // ASSERT returns from its function, which a constructor does not allow.
    ComandiStrumentiTest()
    {
        gPathDefault = cartella.path() + "/Sistemi/";
        gPathDefaultColonne = cartella.path() + '/';
        QDir(cartella.path()).mkdir("Sistemi");
        sistema.setNomeSistema("Mio sistema");
        ScrittoreFileColonne colonne(sistema.NomeFileColonne());
        EXPECT_TRUE(colonne.apri());
        colonne.aggiungi(0x001F001Fu);
        colonne.aggiungi(0x03E003E0u);
        EXPECT_TRUE(colonne.chiudi(1, 0, 7));
        // Bytes of the column file as first written: the reference for a successful copy and for
        // the proof that a refused one left the source alone.
        colonneSistema = leggi(sistema.NomeFileColonne());
    }

    // Builds the commands at the first call and returns the same object afterwards. The callbacks
    // capture the fixture, so they read disabilitati at the moment a command asks, and a test may
    // change it between two calls.
    ComandiStrumenti &comandi()
    {
        if (!m_comandi) {
            m_comandi = std::make_unique<ComandiStrumenti>(
                sistema,
                ComandiStrumenti::Finestra{
                    .abilitato = [this](const QString &id) { return !disabilitati.contains(id); },
                    .aggiornaStato = [this] { eventi << "stato"; },
                    .aggiornaMenuRecenti = [this] { eventi << "recenti"; },
                    .schedine = [this](const QString &file,
                                       const QString &nome) { eventi << "schedine " + file + " | " + nome; },
                    .tabulato =
                        [this](const QString &file, int32_t profilo, const QString &nome) {
                            eventi << "tabulato " + file + " | " + QString::number(profilo) + " | " + nome;
                        },
                    .opzioni = [this] { eventi << "opzioni"; },
                });
        }
        return *m_comandi;
    }
    QString file(const QString &nome) const { return cartella.filePath(nome); }
    QStringList messaggi() const { return p.prompter.testiMessaggi(); }

    QTemporaryDir cartella;
    clsSistema sistema;
    QByteArray colonneSistema;
    QSet<QString> disabilitati;
    QStringList eventi;
    PrompterScriptatoInstallato p;
    // Declared last so that it is destroyed first, while the members its callbacks write to still
    // exist.
    std::unique_ptr<ComandiStrumenti> m_comandi;
};

} // namespace

TEST_F(ComandiStrumentiTest, ColumnsToDiskCopyTheSystemsColumnsAfterTheReplaceQuestion)
{
    p.prompter.rispondiFile(file("Copia"));
    comandi().ColonneSuDisco();
    EXPECT_EQ(leggi(file("Copia.Cvc")), colonneSistema) << "a name without extension takes .Cvc";
    EXPECT_EQ(eventi, QStringList({"stato"}));
    const auto &dialogo = p.prompter.domande().first();
    EXPECT_EQ(dialogo.tipo, PrompterScriptato::Domanda::SalvaFile);
    EXPECT_EQ(dialogo.testo, gPathDefaultColonne + "Mio sistema") << "the system's name is the preset name";
    EXPECT_EQ(dialogo.titolo, "Colonne su Disco");
    EXPECT_EQ(dialogo.filtro, filtroQt(gFiltroColonne));

    // Onto an existing file: No copies nothing and still refreshes; Yes replaces it.
    scrivi(file("Vecchio.Cvc"), "vecchio");
    p.prompter.azzera();
    p.prompter.rispondiFile(file("Vecchio.Cvc"));
    p.prompter.rispondiMessaggio(Prompter::No);
    comandi().ColonneSuDisco();
    EXPECT_EQ(messaggi(), QStringList({"Sostituire il file <" + file("Vecchio.Cvc") + "> ?"}));
    EXPECT_EQ(leggi(file("Vecchio.Cvc")), "vecchio");
    EXPECT_EQ(eventi, QStringList({"stato", "stato"}));
    p.prompter.rispondiFile(file("Vecchio.Cvc"));
    p.prompter.rispondiMessaggio(Prompter::Si);
    comandi().ColonneSuDisco();
    EXPECT_EQ(leggi(file("Vecchio.Cvc")), colonneSistema);

    // A cancelled dialog ends the command, with no refresh.
    eventi.clear();
    // Nothing is queued here, and the scripted prompter treats a dialog without an answer as
    // cancelled.
    comandi().ColonneSuDisco();
    EXPECT_TRUE(eventi.isEmpty());

    // So does a disabled item, before any dialog.
    p.prompter.azzera();
    disabilitati = {"mnuStampaDisco"};
    comandi().ColonneSuDisco();
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(ComandiStrumentiTest, ColumnsToDiskRefuseATargetThatCannotServeAndReportAFailedCopy)
{
    QDir(cartella.path()).mkdir("Cartella");
    scrivi(file("Bloccato.Cvc"), "bloccato", QFile::ReadOwner | QFile::ReadGroup);
    const struct
    {
        QString destinazione, messaggio;
    } casi[] = {
        {file("Cartella"), "<" + file("Cartella") + "> è una cartella, non un file."},
        {file("Bloccato.Cvc"), "Il file <" + file("Bloccato.Cvc") + "> è di sola lettura."},
        {file("Manca/Copia.Cvc"),
         "La cartella <" + QDir::toNativeSeparators(file("Manca")) + "> non esiste."},
        {sistema.NomeFileColonne(),
         "Il file colonne del sistema in memoria non può essere la destinazione della copia."},
    };
    // One message per target, and it is the refusal: a target that already exists, such as the
    // folder, the locked file or the system's own column file, is turned down without the replace
    // question. azzera keeps the messages of one row out of the next.
    for (const auto &c : casi) {
        p.prompter.azzera();
        p.prompter.rispondiFile(c.destinazione);
        comandi().ColonneSuDisco();
        EXPECT_EQ(messaggi(), QStringList({c.messaggio})) << c.destinazione.toStdString();
    }
    EXPECT_EQ(leggi(file("Bloccato.Cvc")), "bloccato");
    EXPECT_EQ(leggi(sistema.NomeFileColonne()), colonneSistema);
    EXPECT_FALSE(QFile::exists(file("Manca")));

    // The system's columns gone: the copy fails, is reported, and the old target survives.
    scrivi(file("Vecchio.Cvc"), "vecchio");
    ASSERT_TRUE(QFile::remove(sistema.NomeFileColonne()));
    p.prompter.azzera();
    // The target exists, so the replace question comes first and Yes lets the command go on to the
    // copy, which then fails. The path is passed in directly, so no file answer is queued.
    p.prompter.rispondiMessaggio(Prompter::Si);
    comandi().CopiaColonneSuDisco(file("Vecchio.Cvc"));
    EXPECT_EQ(messaggi().last(), "Impossibile copiare le colonne nel file <" + file("Vecchio.Cvc") + ">.");
    EXPECT_EQ(p.prompter.domande().last().titolo, "Errore!");
    // The old content is still there, so the target may not be removed before the new copy is
    // known to have worked.
    EXPECT_EQ(leggi(file("Vecchio.Cvc")), "vecchio");
}

TEST_F(ComandiStrumentiTest, ListingAndSlipsTakeTheSystemsColumnsOrAPickedFile)
{
    // For reading, a picked name is used as it stands: "Colonne" stays "Colonne", whereas a name
    // picked for the disk copy gains .Cvc.
    const QString senzaEstensione = file("Colonne");
    scrivi(senzaEstensione, colonneSistema);
    QDir(cartella.path()).mkdir("Cartella");
    comandi().ColonneSuTabulato();
    comandi().ColonneSuSchedine();
    p.prompter.rispondiFile(senzaEstensione);
    comandi().TabulatoDiUnFile();
    p.prompter.rispondiFile(senzaEstensione);
    comandi().SchedineDiUnFile();
    // The commands for the system pass its column file and its name; those for a picked file pass
    // the path and an empty name, hence the entries ending in " | ". Profile 3 goes with both
    // listings.
    EXPECT_EQ(eventi, QStringList({"tabulato " + sistema.NomeFileColonne() + " | 3 | Mio sistema",
                                   "schedine " + sistema.NomeFileColonne() + " | Mio sistema",
                                   "tabulato " + senzaEstensione + " | 3 | ",
                                   "schedine " + senzaEstensione + " | "}));
    for (const auto &d : p.prompter.domande())
        EXPECT_EQ(d.titolo, "Selezionare il file colonne...");

    // A cancelled picker, a missing file or a folder open nothing.
    eventi.clear();
    p.prompter.azzera();
    comandi().TabulatoDiUnFile();
    p.prompter.rispondiFile(file("Manca.Cvc"));
    comandi().SchedineDiUnFile();
    p.prompter.rispondiFile(file("Cartella"));
    comandi().TabulatoDiUnFile();
    EXPECT_TRUE(eventi.isEmpty());
    EXPECT_EQ(messaggi().size(), 2);

    // The listing of the system stops while its item is disabled; the slips never do.
    disabilitati = {"mnuStampaTabulato", "mnuStampaSchedine"};
    comandi().ColonneSuTabulato();
    comandi().ColonneSuSchedine();
    EXPECT_EQ(eventi, QStringList({"schedine " + sistema.NomeFileColonne() + " | Mio sistema"}));
}

TEST_F(ComandiStrumentiTest, DeletionAsksWithTheFilesListedAndReportsThoseLeft)
{
    // One path gives "del file", several give "dei file", and the paths are joined with " ; "
    // after an empty line.
    EXPECT_EQ(ComandiStrumenti::domandaCancellazione({"/d/a.Cvs"}),
              "Confermi la cancellazione del file?\n\n/d/a.Cvs");
    EXPECT_EQ(ComandiStrumenti::domandaCancellazione({"/d/a.Cvs", "/d/b.Cvc", "/d/c.Cvr"}),
              "Confermi la cancellazione dei file?\n\n/d/a.Cvs ; /d/b.Cvc ; /d/c.Cvr");

    const QStringList tre = {file("a.Cvs"), file("b.Cvc"), file("c.Cvr")};
    for (const QString &f : tre)
        scrivi(f, "x");
    // Cancelled at the question: nothing goes, the recent files are rebuilt all the same.
    p.prompter.rispondiFileMultipli(tre);
    comandi().CancellazioneFile();
    for (const QString &f : tre)
        EXPECT_TRUE(QFile::exists(f));
    const auto &domanda = p.prompter.domande().last();
    EXPECT_EQ(domanda.titolo, "Cancellazione file Ombracolino");
    EXPECT_EQ(domanda.pulsanti, Prompter::OkAnnulla);
    EXPECT_EQ(domanda.icona, Prompter::Domanda);
    const auto &dialogo = p.prompter.domande().first();
    EXPECT_EQ(dialogo.tipo, PrompterScriptato::Domanda::ApriFileMultipli);
    EXPECT_EQ(dialogo.titolo, "Cancellazione File");
    EXPECT_EQ(dialogo.testo, gPathDefault);
    EXPECT_EQ(dialogo.filtro, filtroQt(gFiltroTutti + gFiltroColonne + gFiltroSistema + gFiltroRidotto +
                                       gFiltroBanco + gFiltroRidottiAutomatici + gFiltroCruciverba));

    // Cancelled at the dialog: no question.
    p.prompter.azzera();
    comandi().CancellazioneFile();
    EXPECT_TRUE(messaggi().isEmpty());
    EXPECT_EQ(eventi, QStringList({"recenti", "recenti"}));

    // Confirmed: what can go goes; a folder, a missing file and a read-only one are listed.
    QDir(cartella.path()).mkdir("Cartella");
    // On Unix the right to delete belongs to the folder, so a plain remove would succeed on this
    // file. Its place among those left means that the command looks at the file's own permissions.
    scrivi(file("d.Cvs"), "x", QFile::ReadOwner);
    const QStringList rimasti = {file("Cartella"), file("Manca.Cvs"), file("d.Cvs")};
    p.prompter.rispondiFileMultipli(tre + rimasti);
    p.prompter.rispondiMessaggio(Prompter::Ok);
    comandi().CancellazioneFile();
    for (const QString &f : tre)
        EXPECT_FALSE(QFile::exists(f));
    EXPECT_TRUE(QFile::exists(file("d.Cvs")));
    EXPECT_EQ(messaggi().last(), "Impossibile cancellare:\n\n" + rimasti.join('\n'));
    EXPECT_EQ(eventi.last(), "recenti");
}

TEST_F(ComandiStrumentiTest, TheCounterResetAsksWithItsHelpTopicAndClearsTheFourCounters)
{
    const char *contatori[] = {"NumeroRidotto", "NumeroBanco", "NumeroRAuto", "NumeroCruciverba"};
    // The default of -1 tells a missing value from one set to 0, so after the reset the four zeros
    // prove that the counters were written, not removed.
    auto valori = [&] {
        QList<int32_t> v;
        for (const char *nome : contatori) {
            int32_t n = -1;
            mkzRegistroLeggiNumero(gChiaveRegistro, nome, n, -1);
            v << n;
        }
        return v;
    };
    // Starting from 7 makes both outcomes visible: No must leave 7, Yes must give 0.
    for (const char *nome : contatori)
        mkzRegistroScriviNumero(gChiaveRegistro, nome, 7);
    p.prompter.rispondiMessaggio(Prompter::No);
    comandi().AzzeraContatori();
    EXPECT_EQ(valori(), QList<int32_t>({7, 7, 7, 7}));
    const auto &d = p.prompter.domande().first();
    EXPECT_EQ(d.testo, "Confermi l'azzeramento dei contatori ? ");
    EXPECT_EQ(d.titolo, "ATTENZIONE!");
    EXPECT_EQ(d.pulsanti, Prompter::SiNo);
    EXPECT_EQ(d.icona, Prompter::Informazione);
    EXPECT_EQ(d.argomentoGuida, 4500);

    p.prompter.rispondiMessaggio(Prompter::Si);
    comandi().AzzeraContatori();
    EXPECT_EQ(valori(), QList<int32_t>({0, 0, 0, 0}));
    EXPECT_TRUE(eventi.isEmpty()) << "no refresh";
}

TEST_F(ComandiStrumentiTest, OnlyTheCommandsWhoseWindowIsThereReachTheRegistry)
{
    // An empty function stands for a window that does not exist, and collega then leaves out the
    // commands that would need it.
    ComandiStrumenti senzaFinestre(sistema, {.abilitato = [](const QString &) { return true; },
                                             .aggiornaStato = [] {},
                                             .aggiornaMenuRecenti = [] {},
                                             .schedine = {},
                                             .tabulato = {},
                                             .opzioni = {}});
    QStringList ids;
    senzaFinestre.collega([&ids](const QString &id, std::function<void()>) { ids << id; });
    ids.sort();
    EXPECT_EQ(ids, QStringList({"mnuStampaDisco", "mnuStrumentiAzzeraContatori", "mnuStrumentiCancellaFie"}));

    QHash<QString, std::function<void()>> tutti;
    comandi().collega([&tutti](const QString &id, std::function<void()> g) { tutti.insert(id, g); });
    // Eight distinct ids with all callbacks set, three without the windows: five commands depend
    // on schedine, tabulato or opzioni.
    EXPECT_EQ(tutti.size(), 8);
    // value() gives an empty function for an unknown id and calling that throws, so a lost command
    // fails here. The refresh must follow the options window.
    tutti.value("mnuStrumentiConfigurazione")();
    EXPECT_EQ(eventi, QStringList({"opzioni", "stato"}));
}
