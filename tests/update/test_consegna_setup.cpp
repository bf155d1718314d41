// Handing a downloaded setup over to the user: renamed, checked, shown in its folder, never run.
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/RecordAggiornamenti.h"
#include "core/mkzFunzioniRegistro.h"
#include "update/ConsegnaSetup.h"
#include "update/clsListaFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

// A setup that, were it ever run, would leave a mark beside itself.
const QByteArray setupTrappola = "#!/bin/sh\ntouch \"$(dirname \"$0\")/ESEGUITO\"\n";

class ConsegnaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setup = cartella.filePath(gUpdateFileNome[1]);
        esecuzione = ConsegnaSetup::nomeEsecuzione(setup);
        clsListaFile(cartella.path()).ScriviNuovi(550, QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        // No setup handed over by an earlier test.
        mkzRegistroScriviStringa(gChiaveRegistro, voceSetupConsegnato(), QString());
    }
    void crea(const QString &percorso, const QByteArray &b)
    {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    void offri(bool ok, int64_t dimensione = setupTrappola.size())
    {
        ConsegnaSetup(setup, dimensione,
                      {[this, ok] {
                           ++domande;
                           return ok;
                       },
                       [this](const QString &c) {
                           aperte.append(c);
                           // The settings are already written when the folder opens.
                           int32_t v = 0;
                           mkzRegistroLeggiNumero(gChiaveRegistro, QStringLiteral("MatriciMinimoNonFissi"), v,
                                                  0);
                           salvateAllApertura = v == 7;
                           return apertura;
                       }})
            .offri();
    }
    QByteArray letto(const QString &percorso) const
    {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    double record550() const
    {
        RecordAggiornamenti r;
        r.leggi(clsListaFile(cartella.path()).FileAggiornamenti());
        return r.data(550);
    }

    QTemporaryDir cartella;
    QString setup, esecuzione;
    PrompterScriptatoInstallato prompter;
    int domande = 0;
    QStringList aperte;
    bool apertura = true;
    bool salvateAllApertura = false;
};

} // namespace

TEST_F(ConsegnaTest, TheRunNameIsTheStemWithAZeroBeforeTheExtension)
{
    EXPECT_EQ(ConsegnaSetup::nomeEsecuzione(QStringLiteral("/d/OmbracolinoCorvalindo2Setup.exe")),
              QStringLiteral("/d/OmbracolinoCorvalindo2Setup0.exe"));
    EXPECT_EQ(ConsegnaSetup::nomeEsecuzione(QStringLiteral("/d/Setup.run")), QStringLiteral("/d/Setup0.run"));
    EXPECT_EQ(ConsegnaSetup::nomeEsecuzione(QStringLiteral("/d/Setup")), QStringLiteral("/d/Setup0"));
}

TEST_F(ConsegnaTest, OkRenamesSavesTheSettingsAndShowsTheFolder)
{
    crea(setup, setupTrappola);
    gMatriciMinimoNonFissi = 7;
    offri(true);
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(QFile::exists(setup));
    EXPECT_EQ(letto(esecuzione), setupTrappola);
    EXPECT_EQ(aperte, QStringList{QFileInfo(setup).absolutePath()});
    EXPECT_TRUE(salvateAllApertura);
    EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList{ConsegnaSetup::testoIstruzioni(esecuzione)});
    EXPECT_EQ(prompter.prompter.domande().first().icona, Prompter::Informazione);
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("ESEGUITO"))));
}

// The setup a start handed over goes at the next one, whatever the user answers there: Annulla to a newer
// setup, OK to it, which then takes the run name, or no setup at all; while it is still that file. One
// written over since by another program stays, and so does a file no start handed over.
TEST_F(ConsegnaTest, TheSetupHandedOverGoesAtTheNextStartAndNoOtherFile)
{
    const QByteArray nuovo = setupTrappola + "# nuovo\n";
    const struct
    {
        const char *caso;
        bool setupPresente;
        bool ok;
        std::function<void()> prima;
        QByteArray restaAlNome; // empty: nothing at the run name
    } casi[] = {
        {"annulla", true, false, [] {}, {}},
        {"no setup", false, false, [] {}, {}},
        {"ok to a newer setup", true, true, [] {}, nuovo},
        {"the setup handed over written over by another program", false, false,
         [this] { crea(esecuzione, "di un altro"); }, "di un altro"},
        {"a file no start handed over", false, false,
         [this] {
             QFile::remove(esecuzione);
             crea(esecuzione, "di un altro");
         },
         "di un altro"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        QFile::remove(esecuzione);
        crea(setup, setupTrappola);
        offri(true);
        ASSERT_EQ(letto(esecuzione), setupTrappola);
        c.prima();
        if (c.setupPresente)
            crea(setup, nuovo);
        aperte.clear();
        prompter.prompter.azzera();
        offri(c.ok, nuovo.size());
        EXPECT_EQ(letto(esecuzione), c.restaAlNome);
        EXPECT_EQ(QFile::exists(esecuzione), !c.restaAlNome.isEmpty());
        EXPECT_EQ(QFile::exists(setup), c.setupPresente && !c.ok) << "a setup declined is offered again";
        EXPECT_EQ(aperte.size(), c.ok ? 1 : 0);
        QFile::remove(esecuzione);
    }
}

// A file at the run name that no start handed over (another program's, or one an earlier release left)
// is asked about on OK, with Salva con nome's question: Sì replaces it with the setup; No keeps it, and
// the setup keeps its download name, to be offered again.
TEST_F(ConsegnaTest, AFileNoStartHandedOverAtTheRunNameIsReplacedOnlyOnSi)
{
    for (const bool si : {true, false}) {
        SCOPED_TRACE(si ? "Sì" : "No");
        crea(setup, setupTrappola);
        crea(esecuzione, "vecchio");
        aperte.clear();
        prompter.prompter.azzera();
        prompter.prompter.rispondiMessaggio(si ? Prompter::Si : Prompter::No);
        offri(true);
        ASSERT_FALSE(prompter.prompter.testiMessaggi().isEmpty());
        EXPECT_EQ(prompter.prompter.testiMessaggi().first(), "Sostituire il file <" + esecuzione + "> ?");
        EXPECT_EQ(letto(esecuzione), si ? setupTrappola : QByteArray("vecchio"));
        EXPECT_EQ(QFile::exists(setup), !si);
        EXPECT_EQ(aperte.size(), si ? 1 : 0);
        QFile::remove(setup);
        QFile::remove(esecuzione);
    }
}

TEST_F(ConsegnaTest, AFailingOpenerKeepsTheFileAndSaysSo)
{
    crea(setup, setupTrappola);
    apertura = false;
    offri(true);
    EXPECT_TRUE(QFile::exists(esecuzione));
    ASSERT_EQ(prompter.prompter.domande().size(), 1);
    EXPECT_EQ(prompter.prompter.domande().first().testo,
              QStringLiteral("Errore!\r\nImpossibile eseguire il file di aggiornamento."));
    EXPECT_EQ(prompter.prompter.domande().first().icona, Prompter::Critico);
}

TEST_F(ConsegnaTest, ASetupOfTheWrongLengthIsDeletedAndFetchedAgain)
{
    for (int64_t annunciata : {int64_t(setupTrappola.size()) + 1, int64_t(-1)}) {
        crea(setup, setupTrappola);
        clsListaFile(cartella.path()).ScriviNuovi(550, QDateTime(QDate(2026, 12, 12), QTime(10, 0)));
        prompter.prompter.azzera();
        offri(true, annunciata);
        EXPECT_FALSE(QFile::exists(setup)) << annunciata;
        EXPECT_FALSE(QFile::exists(esecuzione)) << annunciata;
        EXPECT_EQ(record550(), 0) << annunciata;
        EXPECT_TRUE(aperte.isEmpty()) << annunciata;
        EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList{ConsegnaSetup::testoSetupDanneggiato()});
    }
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("ESEGUITO"))));
}
