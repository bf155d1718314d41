/*
 * Runs tables of cases against three start-up services: whether the archive has to be built, which
 * message an update check ends in, and which slip type is the default. Callbacks stand in for the
 * build and the update check, and a scripted prompter records the message, so each case fixes the
 * outcome beforehand. The archive and slip tests pass their input through program-wide globals,
 * which they set before each call.
 */
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ServiziAvvio.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ArchivioPronto, BuildsOnlyWhenNotMarkedBuiltOrAFileIsMissing)
{
    QTemporaryDir dir;
    gArchivioPath = dir.path() + '/';
    const QStringList nomi = {"Ambate.dat", "Ambi.dat",    "Pari.dat",     "Dispari.dat", "Cons.dat",
                              "Somma.dat",  "Storico.dat", "StoricoN.dat", "Numerone.dat"};
    const struct
    {
        bool creato, completi, costruzioneRiesce;
        int costruzioni;
        bool pronto;
    } casi[] = {
        {true, true, false, 0, true}, {true, false, true, 1, true},   {true, false, false, 1, false},
        {false, true, true, 1, true}, {false, true, false, 1, false},
    };
    for (const auto &c : casi) {
        // An earlier round may have removed a file, so all nine are created again. They stay
        // empty: being present is enough to count as complete.
        for (const QString &n : nomi) {
            QFile f(gArchivioPath + n);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        if (!c.completi)
            QFile::remove(gArchivioPath + "Numerone.dat");
        gArchivioCreato = c.creato;
        int costruzioni = 0;
        // After a build the flag alone decides the result: in the second case Numerone.dat is
        // still missing once the callback has run, yet true is expected.
        EXPECT_EQ(ArchivioPronto([&] {
                      ++costruzioni;
                      gArchivioCreato = c.costruzioneRiesce;
                  }),
                  c.pronto);
        EXPECT_EQ(costruzioni, c.costruzioni) << c.creato << c.completi;
    }
}

TEST(AggiornaDaWeb, TellsHowTheCheckWent)
{
    const struct
    {
        EsitoAggiornamento esito;
        const char *testo;
        Prompter::Icona icona;
    } casi[] = {
        {{2, 1}, "Riavviare il programma per applicare gli aggiornamenti scaricati.", Prompter::Informazione},
        {{3, 2}, "Riavviare il programma per applicare gli aggiornamenti scaricati.", Prompter::Informazione},
        {{2, 0}, "Nessun aggiornamento scaricato.", Prompter::Informazione},
        {{1, 0}, "Nessun aggiornamento disponibile.\r\n\r\n", Prompter::Informazione},
        {{0, 0},
         "Impossibile effettuare gli aggiornamenti.\r\n\r\nVerificare di essere connessi ad Internet e "
         "configurare "
         "il servizio dal menù 'Strumenti > Configurazione'.",
         Prompter::Critico},
    };
    for (const auto &c : casi) {
        // A new prompter each round starts with no questions, so the size check also guards the
        // reads at index 0.
        PrompterScriptatoInstallato p;
        AggiornaDaWeb([&] { return c.esito; });
        ASSERT_EQ(p.prompter.domande().size(), 1);
        EXPECT_EQ(p.prompter.domande()[0].testo, QString::fromUtf8(c.testo));
        EXPECT_EQ(p.prompter.domande()[0].icona, c.icona);
        EXPECT_EQ(p.prompter.domande()[0].titolo, "Ombracolino Update");
    }
}

TEST(SchedinaPredefinita, IsTheFlaggedSlipTypeOrTheFirst)
{
    gImpostazioniSK[1].Predefinito = false;
    EXPECT_EQ(SchedinaPredefinita(), 1);
    gImpostazioniSK[1].Predefinito = true;
    EXPECT_EQ(SchedinaPredefinita(), 1);
}
