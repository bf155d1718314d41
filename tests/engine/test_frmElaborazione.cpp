#include "core/CartellaDati.h"
#include "core/Colonna.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "engine/forms/frmElaborazione.h"
#include "model/clsSistema.h"
#include "support/FileSystemRistretto.h"
#include "support/ParteMancante.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <memory>

namespace {

void pronosticoDa1A(clsSistema &s, int ultimo)
{
    for (int n = 1; n <= 20; ++n)
        s.setPronostico(n, n <= ultimo ? 1 : 0);
}

bool mostraTesto(const QWidget &w, const QString &testo)
{
    const auto etichette = w.findChildren<QLabel *>();
    return std::any_of(etichette.begin(), etichette.end(),
                       [&](const QLabel *l) { return l->text() == testo; });
}

} // namespace

// Called as the main window calls it, the window runs the development to its end with nobody
// pressing anything, and the results are in the system.
TEST(frmElaborazione, UnoSviluppoArrivaInFondoSenzaChiedereNulla)
{
    PrompterScriptatoInstallato prompter;
    clsSistema s;
    pronosticoDa1A(s, 14);
    s.setCondAndIMetaPunti(1 << 7);
    frmElaborazione f;
    f.Elabora(2, s);
    EXPECT_EQ(s.ProspettoColonneIntegrali(), 1001);
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 120 * 4); // C(10,7) x C(4,3)
    EXPECT_TRUE(s.ColonneInMemoria());
    EXPECT_EQ(QFile(s.NomeFileColonne()).size(), (480 + 3) * 4);
    EXPECT_TRUE(mostraTesto(f, QStringLiteral("Sviluppo in Decine")));
    EXPECT_TRUE(mostraTesto(f, QStringLiteral("1.001")));
    EXPECT_TRUE(mostraTesto(f, QStringLiteral("480")));
    const auto pulsanti = f.findChildren<QPushButton *>();
    ASSERT_EQ(pulsanti.size(), 1);
    EXPECT_EQ(pulsanti[0]->text(), QStringLiteral("Chiudi"));
    EXPECT_TRUE(prompter.prompter.domande().isEmpty());
}

// In the window as the main window runs it, a system whose data folder has become read-only since
// its column file was named develops all the same: its columns go to the program's private folder.
TEST(frmElaborazione, UnaCartellaDatiDiventataDiSolaLetturaNonFermaLoSviluppo)
{
    std::unique_ptr<clsSistema> s;
    const auto prepara = [&] {
        s = std::make_unique<clsSistema>();
        pronosticoDa1A(*s, 12);
    };
    const auto prova = [&] {
        PrompterScriptatoInstallato prompter;
        frmElaborazione f;
        f.Elabora(2, *s);
        QByteArray dati;
        QDataStream flusso(&dati, QIODevice::WriteOnly);
        flusso << prompter.prompter.testiMessaggi() << s->ColonneInMemoria()
               << QFileInfo(s->NomeFileColonne()).absolutePath() << QFile(s->NomeFileColonne()).size()
               << cartellaTemporaneaPrivata();
        return dati;
    };
    const EsitoFiglio esito =
        inFileSystemRistretto(cartellaDati(), Ristrettezza::SolaLettura, 0, prepara, prova);
    if (esito.stato == EsitoFiglio::NonPossibile)
        SALTA_SENZA_PARTE("a file system of a process's own");
    ASSERT_EQ(esito.stato, EsitoFiglio::Riuscito);
    QStringList messaggi;
    bool colonneInMemoria = false;
    QString cartella, privata;
    qint64 dimensione = 0;
    QDataStream flusso(esito.dati);
    flusso >> messaggi >> colonneInMemoria >> cartella >> dimensione >> privata;
    EXPECT_EQ(messaggi, QStringList());
    EXPECT_TRUE(colonneInMemoria);
    EXPECT_EQ(cartella, privata);
    // The 66 columns of twelve numbers, and the trailer.
    EXPECT_EQ(dimensione, (66 + 3) * 4);
}

// The archive filter reads the draws of the archive's history in every run the program starts:
// the count estimate, the trial and the development.
TEST(frmElaborazione, IlFiltroArchivioLeggeLoStoricoInOgniCorsa)
{
    QTemporaryDir archivio;
    gArchivioPath = archivio.path() + QLatin1Char('/');
    QFile storico(QDir(archivio.path()).filePath(QStringLiteral("Storico.dat")));
    ASSERT_TRUE(storico.open(QIODevice::WriteOnly));
    for (Colonna estrazione : {colonnaDaParole(0x3FF, 0), colonnaDaParole(0, 0x3FF)}) {
        QByteArray record(36, '\x7F');
        qToLittleEndian(primaParola(estrazione), record.data());
        qToLittleEndian(secondaParola(estrazione), record.data() + 2);
        storico.write(record);
    }
    storico.close();

    // Of the 1,001 columns of 1..14, those sharing at most six numbers with the draw 1..10.
    const int accettate = 210;
    for (int modo : {0, 1, 2}) {
        PrompterScriptatoInstallato prompter;
        clsSistema s;
        pronosticoDa1A(s, 14);
        s.setCondAndFiltroArchivioPunti(0x7F);
        frmElaborazione f;
        f.Elabora(modo, s);
        EXPECT_TRUE(prompter.prompter.domande().isEmpty()) << modo;
        if (modo == 0) {
            // A random sample: near the true count, far from every column.
            EXPECT_GT(s.PrevisioneColonneCondizionate(), 0) << modo;
            EXPECT_LT(s.PrevisioneColonneCondizionate(), 500) << modo;
        } else {
            EXPECT_EQ(s.ProspettoColonneCondizionate(), accettate) << modo;
        }
    }
    gArchivioPath.clear();
}

TEST(frmElaborazione, LaStimaCorreFuoriSchermoESiChiudeDaSola)
{
    clsSistema s;
    pronosticoDa1A(s, 20);
    frmElaborazione f;
    f.Elabora(0, s);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(s.PrevisioneColonneIntegrali(), 184756);
    EXPECT_EQ(s.PrevisioneColonneCondizionate(), 184756);
    EXPECT_FALSE(s.ModificatoPrevisioni());
}

TEST(frmElaborazione, IlPulsanteAnnullaFermaLoSviluppoAlProssimoControllo)
{
    clsSistema s;
    pronosticoDa1A(s, 20);
    frmElaborazione f;
    f.premiStop(); // pressed before the first test point
    f.Elabora(2, s);
    EXPECT_FALSE(QFile::exists(s.NomeFileColonne()));
    EXPECT_TRUE(s.ModificatoSviluppo());
    EXPECT_EQ(s.ProspettoColonneCondizionate(), 0);
}

TEST(frmElaborazione, DopoLaFineLaPrimaPressioneChiudeEUndiciAnnullaNascondono)
{
    frmElaborazione f;
    f.show();
    f.concluso();
    f.premiStop();
    EXPECT_FALSE(f.isVisible());

    frmElaborazione g;
    g.show();
    for (int i = 0; i < 10; ++i)
        g.premiStop();
    EXPECT_TRUE(g.isVisible());
    EXPECT_TRUE(g.annullato());
    g.premiStop();
    EXPECT_FALSE(g.isVisible());
}

// The optimisation's caption goes when the step ends, also when a stop ended it.
TEST(frmElaborazione, LaDidascaliaDellOttimizzazioneSiCancellaAllaFine)
{
    frmElaborazione f;
    f.mostraDidascaliaOttimizzazione(QStringLiteral("Ottimizzazione ridotto in corso..."));
    f.mostraBattitoOttimizzazione(40);
    const auto barre = f.findChildren<QProgressBar *>();
    const auto conDidascalia = [&](const QString &testo) {
        return std::count_if(barre.begin(), barre.end(),
                             [&](const QProgressBar *b) { return b->format() == testo; });
    };
    EXPECT_EQ(conDidascalia(QStringLiteral("Ottimizzazione ridotto in corso...")), 1);
    f.mostraDidascaliaOttimizzazione(QString());
    EXPECT_EQ(conDidascalia(QStringLiteral("Ottimizzazione ridotto in corso...")), 0);
}
