#include "AzioneModale.h"

#include "archive/RecordEstrazione.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/avvio/ControlliAvvio.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The main window over an archive folder of its own holding two draws of 2020.
class ComandiArchivio : public testing::Test
{
protected:
    ComandiArchivio()
    {
        gPathDefault = cartella.path() + '/';
        gArchivioPath = cartella.path() + '/';
        gArchivioFiltroDa = 0;
        gArchivioFiltroA = 0;
        gArchivioCreato = false;
        QFile f(cartella.filePath(QStringLiteral("Estrazioni.dat")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        for (int k = 1; k <= 2; ++k) {
            RecordEstrazione r;
            r.Numero = k;
            r.Giorno = uint8_t(k);
            r.Mese = 1;
            r.Anno = 2020;
            r.Numeri = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0};
            f.write(r.codifica());
        }
    }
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
    std::unique_ptr<frmMain> m_finestra;
};

} // namespace

TEST_F(ComandiArchivio, AViewBuildsTheMissingStatisticsFirstThenOpens)
{
    frmMain &f = finestra(true);
    QString didascalia;
    AzioneModale vista(
        [&](QDialog &d) {
            didascalia = d.windowTitle();
            d.accept();
        },
        nullptr, "frmArchivioVideo");
    EXPECT_TRUE(f.registro().esegui(QStringLiteral("mnuArchiviAmbate")));
    EXPECT_EQ(didascalia, QStringLiteral("Archivio [NUMERI]"));
    EXPECT_TRUE(gArchivioCreato);
    EXPECT_TRUE(StatisticheComplete(gArchivioPath));
}

TEST_F(ComandiArchivio, WithoutTheArchiveTheCommandsAreDisabledButTheWeeklyData)
{
    frmMain &f = finestra(false);
    for (const char *id : {"mnuArchiviGestione", "mnuArchiviAmbi", "mnuArchiviNumerone", "mnuArchiviFiltro"})
        EXPECT_FALSE(f.registro().esegui(QLatin1String(id))) << id;
    EXPECT_TRUE(f.registro().azione(QStringLiteral("mnuProgettoDati"))->isEnabled());
}

TEST_F(ComandiArchivio, ANewSeasonRangeRebuildsTheStatistics)
{
    frmMain &f = finestra(true);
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
        QString numero;
        AzioneModale gestione([&](QDialog &d) {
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
    EXPECT_TRUE(anteprima.startsWith(QStringLiteral("TABELLONE ANALITICO - ")));
    EXPECT_TRUE(gArchivioCreato) << "the statistics were built first";
}

TEST_F(ComandiArchivio, TheForecastEditorOpensTheAnalysisWithItsForecast)
{
    frmMain &f = finestra(true);
    for (int n = 1; n <= 12; ++n)
        f.sistema().setPronostico(n, n <= 2 ? 2 : 1);
    QString riepilogo;
    AzioneModale pronostico([&](QDialog &d) {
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
