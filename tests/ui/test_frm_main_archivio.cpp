/*
 * Runs the archive commands of the main window by their action names and checks the dialogs they
 * open, the globals they change and the files they leave. A command that opens a modal dialog does
 * not return until the dialog closes, so an AzioneModale is armed first and its callback does the
 * user's part from inside. The fixture points the program's globals at a temporary folder before
 * the window is built, and builds the window on the first call of finestra(). The last two tests
 * work on a read-only disk: one callback prepares the statistics while writing is possible, a
 * second runs the commands and returns what it saw as bytes, which the test then decodes and
 * compares.
 */
#include "AzioneModale.h"

#include "archive/RecordEstrazione.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ControlliAvvio.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// The main window over an archive folder of its own holding two draws of 2020.
class ComandiArchivio : public testing::Test
{
protected:
    // The globals outlive a test, so they are set again here, before finestra() builds a window
    // that could read them. gArchivioCreato starts false on purpose: where a test later finds it
    // true, a command run by that test has set it.
    ComandiArchivio()
    {
        gPathDefault = cartella.path() + '/';
        gArchivioPath = cartella.path() + '/';
        gArchivioFiltroDa = 0;
        gArchivioFiltroA = 0;
        gArchivioCreato = false;
        scriviArchivio();
    }
    // Opening with WriteOnly truncates the file, so calling this again gives the same two records
    // rather than four. The read-only tests rely on that when they write the archive once more
    // during their preparation.
    void scriviArchivio()
    {
        QFile f(cartella.filePath(QStringLiteral("Estrazioni.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The counter gives both the number and the day: draw 1 is of 1 January 2020 and draw 2 of
        // 2 January 2020. The manager is later expected to show "2", the last draw written here.
        for (int k = 1; k <= 2; ++k) {
            RecordEstrazione r;
            r.Numero = k;
            r.Giorno = uint8_t(k);
            r.Mese = 1;
            r.Anno = 2020;
            // Slots 1 to 10 hold their own index as the number drawn, and slots 0 and 11 hold
            // zero.
            r.Numeri = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
            f.write(r.codifica());
        }
    }
    // Returns the raw bytes, so that a comparison before and after a command notices a change
    // anywhere in the file, not just in the count of draws. The result is empty when the file
    // cannot be opened.
    QByteArray archivio() const
    {
        QFile f(cartella.filePath(QStringLiteral("Estrazioni.dat")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Opens Ritardi e Frequenze > Numeri and closes it; its title, or nothing when it did not open.
    QString vistaNumeri(frmMain &f)
    {
        QString titolo;
        // Armed before esegui(), because the callback has to run while that call is still waiting
        // on the dialog. The title is copied out there, and accept() is what lets the command
        // return. If the dialog never appears, titolo stays empty and the caller's comparison
        // fails.
        AzioneModale vista(
            [&](QDialog &d) {
                titolo = d.windowTitle();
                d.accept();
            },
            nullptr, "frmArchivioVideo");
        EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuArchiviAmbate")));
        return titolo;
    }
    // The order matters: the flag is set before the window is built, and AggiornaStato() then
    // brings the commands into line with it. The window is built once and kept, so a later call
    // with another value just refreshes the existing one.
    frmMain &finestra(bool presente)
    {
        gArchivioPresente = presente;
        if (!m_finestra)
            m_finestra = std::make_unique<frmMain>();
        m_finestra->AggiornaStato();
        return *m_finestra;
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    // Declared last, so it is destroyed first, while the temporary folder and the other members
    // still exist. It is a pointer because the window must not be built before the constructor
    // body has set the globals.
    std::unique_ptr<frmMain> m_finestra;
};

} // namespace

// No statistics exist at the start, as the constructor writes just the draws. Opening the view
// therefore has to build them on its own, and both the flag and the files in the folder are
// checked afterwards.
TEST_F(ComandiArchivio, AViewBuildsTheMissingStatisticsFirstThenOpens)
{
    frmMain &f = finestra(true);
    EXPECT_EQ(vistaNumeri(f), QStringLiteral("Archivio [NUMERI]"));
    EXPECT_TRUE(gArchivioCreato);
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));
}

TEST_F(ComandiArchivio, WithoutTheArchiveTheCommandsAreDisabledButTheWeeklyData)
{
    frmMain &f = finestra(false);
    // esegui() returns false for a disabled command, so no dialog opens and no AzioneModale is
    // needed here. The id is printed on failure to tell which of the four was still enabled.
    for (const char *id : {"mnuArchiviGestione", "mnuArchiviAmbi", "mnuArchiviNumerone", "mnuArchiviFiltro"})
        EXPECT_FALSE(f.registro().esegui(QLatin1String(id))) << id;
    EXPECT_TRUE(f.registro().azione(QStringLiteral("mnuProgettoDati"))->isEnabled());
}

TEST_F(ComandiArchivio, ANewSeasonRangeRebuildsTheStatistics)
{
    frmMain &f = finestra(true);
    // The entry at index 5 stands for the season 2018, which is the value expected in
    // gArchivioFiltroDa after OK. The constructor left that global at 0, so finding 2018 shows
    // that the choice was stored.
    AzioneModale filtro([](QDialog &d) {
        QTest::mouseClick(figlio<QCheckBox>(d, "chkDaA0"), Qt::LeftButton);
        figlio<QComboBox>(d, "cboDaA0")->setCurrentIndex(5);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuArchiviFiltro")));
    EXPECT_EQ(gArchivioFiltroDa, 2018);
    EXPECT_TRUE(gArchivioCreato);
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));
}

TEST_F(ComandiArchivio, TheManagerAndTheWeeklyDataOpenFromTheirMenu)
{
    frmMain &f = finestra(true);
    {
        // Each dialog has a block of its own, so the first AzioneModale is gone before the second
        // is armed.
        QString numero;
        AzioneModale gestione([&](QDialog &d) {
            // Waits for the label instead of reading it at once, since it may be filled after the
            // dialog is shown. The text is then copied out because the label does not outlive the
            // dialog.
            QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("2"));
            numero = figlio<QLabel>(d, "lblNumero")->text();
            d.reject();
        });
        EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuArchiviGestione")));
        EXPECT_EQ(numero, QStringLiteral("2"));
    }
    {
        AzioneModale dati([](QDialog &d) {
            figlio<QLineEdit>(d, "txtPicchettoDesc")->setText(QStringLiteral("Caldi"));
            QTest::mouseClick(figlio<QPushButton>(d, "cmdSalva"), Qt::LeftButton);
        });
        EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuProgettoDati")));
        // Saving has to reach two places: the global gDati and the system held by the window. A
        // change that updates just one of them fails here.
        EXPECT_EQ(gDati.PicchettoDescrizione(1), QStringLiteral("Caldi"));
        EXPECT_EQ(f.sistema().DatiPicchettoDescrizione(1), QStringLiteral("Caldi"));
    }
}

TEST_F(ComandiArchivio, TheAnalysesAndTheReportsOpenFromTheirMenu)
{
    frmMain &f = finestra(true);
    const std::pair<const char *, const char *> analisi[] = {{"mnuArchiviSpia", "Numeri Spia"},
                                                             {"mnuArchiviAnalisi", "Analisi"}};
    for (const auto &[voce, titolo] : analisi) {
        // Declared inside the loop so that it starts empty for each command; a title left from the
        // first could otherwise hide a second dialog that never opened.
        QString visto;
        AzioneModale azione([&](QDialog &d) {
            visto = d.windowTitle();
            d.reject();
        });
        EXPECT_TRUE(f.registro().esegui(QLatin1String(voce)));
        EXPECT_EQ(visto, QLatin1String(titolo));
    }
    QString anteprima;
    AzioneModale rapporto(
        [&](QDialog &d) {
            anteprima = d.windowTitle();
            d.reject();
        },
        nullptr, "frmAnteprima");
    EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuArchiviTabelloni")));
    // Just the start of the title is compared; what follows the dash is left free.
    EXPECT_TRUE(anteprima.startsWith(QStringLiteral("TABELLONE ANALITICO - ")));
    EXPECT_TRUE(gArchivioCreato) << "the statistics were built first";
}

TEST_F(ComandiArchivio, TheForecastEditorOpensTheAnalysisWithItsForecast)
{
    frmMain &f = finestra(true);
    // Numbers 1 and 2 get the value 2 and numbers 3 to 12 the value 1, which the analysis reports
    // as 12 numbers with 2 fixed. The 45 columns agree with columns of ten numbers: the two fixed
    // ones plus eight of the other ten, and there are 45 ways to choose those eight.
    for (int n = 1; n <= 12; ++n)
        f.sistema().setPronostico(n, n <= 2 ? 2 : 1);
    QString riepilogo;
    AzioneModale pronostico([&](QDialog &d) {
        // Armed while the editor is still open, and given d, the dialog it opens over. The
        // analysis must be closed first: the click on cmdFunzioni4 returns after that, and then
        // the editor itself is rejected.
        AzioneModale analisi(
            [&](QDialog &a) {
                riepilogo = a.findChild<QGroupBox *>(QStringLiteral("fraGriglia"))->title();
                a.reject();
            },
            &d, "frmArchivioAnalisi");
        QTest::mouseClick(figlio<QPushButton>(d, "cmdFunzioni4"), Qt::LeftButton);
        d.reject();
    });
    EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuProgettoPronostico")));
    EXPECT_EQ(riepilogo, QStringLiteral("12 Numeri (2 Fissi) - 45 colonne"));
}

// The archive on a disk that has become read-only since its statistics were built: the manager says so
// as it opens; a draw typed in it all the same is refused on OK with the reason and stays in the
// window, and once the window is left the archive on disk is as it was, and Ritardi e Frequenze and
// the season filter still work on it.
TEST_F(ComandiArchivio, ADrawARefusingDiskTurnsDownStaysInTheManagerAndTheArchiveStaysOn)
{
    // The first callback runs while the folder can be written, the second once it is read-only.
    // What the second one learns comes back in esito.dati, so it is serialised there instead of
    // being left in captured variables.
    const EsitoFiglio esito = inFileSystemRistretto(
        cartella.path(), Ristrettezza::SolaLettura, 0,
        [&] {
            // The statistics built while the disk could take them: a view that had to build them
            // again would be refused, and say so.
            scriviArchivio();
            vistaNumeri(finestra(true));
            // Drops messages from the preparation, so that the list compared below holds just
            // those of the read-only run.
            p.prompter.azzera();
        },
        [&] {
            frmMain &f = finestra(true);
            const QByteArray prima = archivio();
            bool aperta = false;
            QString numero;
            AzioneModale gestione([&](QDialog &d) {
                QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("2"));
                AzioneModale editor(
                    [](QDialog &e) {
                        auto *casella = figlio<QLineEdit>(e, "txtEstrazione0");
                        // Selecting the text first makes the typed 11 replace what the box holds
                        // instead of being added to it.
                        casella->selectAll();
                        QTest::keyClicks(casella, QStringLiteral("11"));
                        QTest::mouseClick(figlio<QPushButton>(e, "cmdOK"), Qt::LeftButton);
                    },
                    &d);
                QTest::mouseClick(figlio<QPushButton>(d, "cmdAggiungi"), Qt::LeftButton);
                // The editor's OK hands the draw to the manager; this second OK is the one that
                // tries to write the file. Visibility and number are read before Annulla, because
                // after it the window is closed whatever the refusal did. The expected number is
                // 3: the two draws on disk plus the one typed.
                QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
                aperta = d.isVisible();
                numero = figlio<QLabel>(d, "lblNumero")->text();
                QTest::mouseClick(figlio<QPushButton>(d, "cmdAnnulla"), Qt::LeftButton);
            });
            EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuArchiviGestione")));
            // Taken before the view is opened. The count streamed last is taken after it, so equal
            // sizes mean that neither the view nor AggiornaStato() added a message.
            const QStringList messaggi = p.prompter.testiMessaggi();
            const QString vista = vistaNumeri(f);
            // As any later command leaves it.
            f.AggiornaStato();
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << messaggi << aperta << numero << (archivio() == prima) << vista
                   << f.registro().azione(QStringLiteral("mnuArchiviFiltro"))->isEnabled()
                   << p.prompter.testiMessaggi().size();
            return dati;
        });
    // Tested before the assertion below, so that a system unable to provide such a disk skips the
    // test rather than failing it.
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QStringList messaggi;
    bool aperta = false, intatto = false, filtro = false;
    QString numero, vista;
    qsizetype dopo = 0;
    QDataStream flusso(esito.dati);
    // QDataStream stores no field names or types here, so this order and these widths must match
    // the writing side exactly. A field added there has to be added here at the same position.
    flusso >> messaggi >> aperta >> numero >> intatto >> vista >> filtro >> dopo;
    const QString file = cartella.filePath(QStringLiteral("Estrazioni.dat"));
    EXPECT_EQ(
        messaggi,
        (QStringList{"L'archivio estrazioni <" + file +
                         "> non può essere aggiornato.\r\n\r\nIl disco è di sola lettura.\r\n\r\nLe "
                         "estrazioni si possono consultare e stampare, ma le modifiche non potranno essere "
                         "salvate finché non sarà possibile scrivere il file.",
                     "Attenzione! Impossibile aggiornare l'archivio estrazioni <" + file +
                         ">.\r\n\r\nIl disco è di sola lettura.\r\n\r\nLe modifiche restano nella "
                         "finestra: premere OK per riprovare a salvarle, Annulla per abbandonarle."}));
    EXPECT_TRUE(aperta) << "the manager closed on the refusal";
    EXPECT_EQ(numero, QStringLiteral("3")) << "the draw typed is no longer shown";
    EXPECT_TRUE(intatto);
    EXPECT_EQ(vista, QStringLiteral("Archivio [NUMERI]"));
    EXPECT_TRUE(filtro) << "Filtro archivio is disabled";
    EXPECT_EQ(dopo, messaggi.size()) << "the view told something";
}

// The archive folder on a disk that has become read-only since its statistics were built: Filtro
// archivio says at once that the statistics of other seasons could not be written there, and why,
// without opening its window; the seasons stay as they were, and so do the statistics that Ritardi e
// Frequenze shows.
TEST_F(ComandiArchivio, TheSeasonFilterOfAnArchiveThatCannotBeUpdatedSaysWhyAndKeepsTheSeasons)
{
    const EsitoFiglio esito = inFileSystemRistretto(
        cartella.path(), Ristrettezza::SolaLettura, 0,
        [&] {
            scriviArchivio();
            vistaNumeri(finestra(true));
            p.prompter.azzera();
        },
        [&] {
            frmMain &f = finestra(true);
            // A user who finds the window changes the first season and confirms.
            bool aperta = false;
            // A polling timer plays the user because the window is expected not to open. If it
            // did, the timer would find it, change the season and confirm, and both aperta and the
            // season values would show it. With no modal dialog up, the cast gives null and the
            // tick does nothing; aperta also keeps it from acting twice.
            QTimer utente;
            QObject::connect(&utente, &QTimer::timeout, [&] {
                auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (!d || !d->inherits("frmArchivioFiltro") || aperta)
                    return;
                aperta = true;
                QTest::mouseClick(figlio<QCheckBox>(*d, "chkDaA0"), Qt::LeftButton);
                figlio<QComboBox>(*d, "cboDaA0")->setCurrentIndex(5);
                QTest::mouseClick(figlio<QPushButton>(*d, "cmdOK"), Qt::LeftButton);
            });
            utente.start(5);
            f.registro().esegui(QStringLiteral("mnuArchiviFiltro"));
            // Stopped before the view opens its own modal dialog, as the simulated user has no
            // part in that step.
            utente.stop();
            const QStringList messaggi = p.prompter.testiMessaggi();
            const QString vista = vistaNumeri(f);
            QByteArray dati;
            QDataStream flusso(&dati, QIODevice::WriteOnly);
            flusso << messaggi << aperta << gArchivioFiltroDa << gArchivioFiltroA << vista
                   << p.prompter.testiMessaggi().size();
            return dati;
        });
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QStringList messaggi;
    bool aperta = false;
    int32_t da = -1, a = -1;
    QString vista;
    qsizetype dopo = 0;
    QDataStream flusso(esito.dati);
    // The two seasons are read as int32_t, so the globals written on the other side must stay four
    // bytes wide or the fields after them would shift.
    flusso >> messaggi >> aperta >> da >> a >> vista >> dopo;
    EXPECT_EQ(messaggi,
              QStringList{"Il filtro archivio non può essere cambiato: le statistiche di altre stagioni "
                          "non potrebbero essere scritte nella cartella <" +
                          cartella.path() +
                          ">.\r\n\r\nIl disco è di sola lettura.\r\n\r\nLe statistiche "
                          "restano quelle delle stagioni impostate finché non sarà possibile "
                          "scrivere nella cartella."});
    EXPECT_FALSE(aperta) << "the season window opened";
    // Zero is what the constructor set for both ends of the range, so the refused command has left
    // them alone.
    EXPECT_EQ(da, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(vista, QStringLiteral("Archivio [NUMERI]"));
    EXPECT_EQ(dopo, messaggi.size()) << "the view told something";
}
