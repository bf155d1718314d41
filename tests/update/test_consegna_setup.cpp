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
    crea(esecuzione, "vecchio");
    gMatriciMinimoNonFissi = 7;
    offri(true);
    EXPECT_EQ(domande, 1);
    EXPECT_FALSE(QFile::exists(setup));
    QFile f(esecuzione);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), setupTrappola) << "the old run-name file is replaced";
    EXPECT_EQ(aperte, QStringList{QFileInfo(setup).absolutePath()});
    EXPECT_TRUE(salvateAllApertura);
    EXPECT_EQ(prompter.prompter.testiMessaggi(), QStringList{ConsegnaSetup::testoIstruzioni(esecuzione)});
    EXPECT_EQ(prompter.prompter.domande().first().icona, Prompter::Informazione);
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("ESEGUITO"))));
}

TEST_F(ConsegnaTest, AnnullaOrNoSetupClearsAnOldRunNameFile)
{
    const struct
    {
        const char *caso;
        bool setupPresente;
        int domande;
    } casi[] = {{"annulla", true, 1}, {"no setup", false, 0}};
    for (const auto &c : casi) {
        QFile::remove(setup);
        if (c.setupPresente)
            crea(setup, setupTrappola);
        crea(esecuzione, "vecchio");
        domande = 0;
        offri(false);
        EXPECT_EQ(domande, c.domande) << c.caso;
        EXPECT_FALSE(QFile::exists(esecuzione)) << c.caso;
        EXPECT_EQ(QFile::exists(setup), c.setupPresente)
            << c.caso << ": the setup is offered again next time";
        EXPECT_TRUE(aperte.isEmpty()) << c.caso;
        EXPECT_TRUE(prompter.prompter.domande().isEmpty()) << c.caso;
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
