#include "AzioneModale.h"

#include "archive/forms/frmArchivioCrea.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ControlliAvvio.h"
#include "core/avvio/SequenzaAvvio.h"
#include "support/AmbienteAvvioQuieto.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A start-up whose statistics rebuild is the program's own window.
class AmbienteNuovaInstallazione final : public AmbienteAvvioQuieto
{
public:
    void creaArchivio() override { frmArchivioCrea().RunMe(); }
};

} // namespace

// A new installation keeps no draws yet. Its first start leaves an empty archive behind, so the
// archive manager opens, on the first draw of the game, for the user to type the draws in; and
// no start after it reports the archive missing.
TEST(PrimoAvvio, AnEmptyDataFolderGetsAnArchiveThatTheManagerOpensOnItsSeedDraw)
{
    QTemporaryDir dati;
    const QString archivio = dati.filePath("Archivio/Estrazioni.dat");
    gArchivioCreato = false;
    gArchivioFiltroDa = 0;
    gArchivioFiltroA = 0;
    PrompterScriptatoInstallato p;
    AmbienteNuovaInstallazione ambiente;
    ASSERT_EQ(SequenzaAvvio(ambiente, dati.path()).esegui(), SequenzaAvvio::Prosegui);
    EXPECT_TRUE(p.prompter.domande().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
    EXPECT_TRUE(QFileInfo(archivio).isFile());
    EXPECT_EQ(QFileInfo(archivio).size(), 0);
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_TRUE(gArchivioCreato) << "the statistics of no draw are built";
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));

    frmMain finestra;
    finestra.show();
    finestra.AutoStart();
    QAction *gestione = finestra.registro().azione(QStringLiteral("mnuArchiviGestione"));
    ASSERT_TRUE(gestione->isEnabled());
    QStringList visti;
    {
        AzioneModale manager([&](QDialog &d) {
            QTRY_COMPARE(figlio<QLabel>(d, "lblNumero")->text(), QStringLiteral("1"));
            visti << figlio<QLabel>(d, "lblData")->text();
            auto *griglia = figlio<QTableWidget>(d, "Griglia");
            for (int c = 0; c < griglia->columnCount(); ++c)
                visti << griglia->item(1, c)->text();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        gestione->trigger();
    }
    EXPECT_EQ(visti, QStringList({QLocale().toString(QDate(2013, 1, 21), QLocale::LongFormat) + " 12:00", "3",
                                  "4", "5", "8", "9", "13", "15", "16", "17", "20", "10"}));
    EXPECT_EQ(QFileInfo(archivio).size(), 61) << "the seed draw stays in the file";

    p.prompter.azzera();
    ASSERT_EQ(SequenzaAvvio(ambiente, dati.path()).esegui(), SequenzaAvvio::Prosegui);
    EXPECT_TRUE(p.prompter.domande().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
    EXPECT_TRUE(gArchivioPresente);
    EXPECT_EQ(QFileInfo(archivio).size(), 61) << "the start leaves an archive alone";
}
