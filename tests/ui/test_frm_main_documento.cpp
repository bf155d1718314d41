#include "AzioneModale.h"
#include "TestoIntero.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "ui/main/PannelloAssistente.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <string>

// What the main window tells of the system after the File commands: the assistant's texts and
// the condition buttons of the "Sistema" pane.

namespace {

class frmMainDocumento : public testing::Test
{
protected:
    frmMainDocumento()
    {
        gPathDefault = cartella.path() + '/';
        gRecenti = {};
        gStatusForm = 2;
        gArchivioPresente = false;
        finestra.show();
    }

    template <class T>
    T *controllo(const char *nome)
    {
        T *w = finestra.findChild<T *>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }
    void clic(const char *nome) { QTest::mouseClick(controllo<QToolButton>(nome), Qt::LeftButton); }
    void nuovo(const QString &nome)
    {
        p.prompter.rispondiTesto(nome);
        clic("tbNuovo");
    }
    void pronostico(int quanti)
    {
        for (int n = 1; n <= quanti; ++n)
            finestra.sistema().setPronostico(n, 1);
        finestra.AggiornaStato();
    }
    // Where the assistant's texts stand on its panel, one "name y height" a line, once the panel's
    // layout has settled; and each text that is taller than its label.
    std::string assistente()
    {
        for (int k = 0; k < 3; ++k)
            QApplication::processEvents();
        auto *pannello = controllo<QWidget>("panelAssistente");
        std::string righe;
        for (const char *nome : {"Label1", "lblStato", "lblCosaFareTitle", "lblCosafare", "lblPronostico"}) {
            auto *l = controllo<QLabel>(nome);
            const int alto = QFontMetrics(l->font())
                                 .boundingRect(QRect(0, 0, l->width(), 10000), Qt::TextWordWrap, l->text())
                                 .height();
            righe += std::string(nome) + ' ' + std::to_string(l->mapTo(pannello, QPoint()).y()) + ' ' +
                     std::to_string(l->height()) + (l->height() < alto ? " cut" : "") + '\n';
        }
        return righe;
    }
    std::string stato() { return controllo<QLabel>("lblStato")->text().toStdString(); }
    std::string cosaFare() { return controllo<QLabel>("lblCosafare")->text().toStdString(); }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

// The picture a condition button shows, as the user sees it.
QImage immagine(const QIcon &icona)
{
    return icona.pixmap(QSize(16, 16)).toImage();
}

} // namespace

// A system file keeps the counts of the last run but not whether it was a trial or a
// development: opened again, it is called neither, and "salvato" is said only while nothing has
// changed since it was opened or saved.
TEST_F(frmMainDocumento, TheAssistantOfAReopenedSystemSaysOnlyWhatItsFileTells)
{
    const std::string elaboratoSalvato = "Sistema elaborato e salvato, le colonne non sono in memoria.";
    const std::string elaborato = "Sistema elaborato, le colonne non sono in memoria.";
    const std::string consiglio =
        "Sviluppa il sistema per avere le colonne in memoria oppure modifica le condizioni.";
    const struct
    {
        const char *corsa; // the toolbar key that ran the engine
        const char *nome;
    } casi[] = {{"tbCalcola", "Solo in prova"}, {"tbSviluppa", "Sviluppato"}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.corsa);
        nuovo(QString::fromLatin1(c.nome));
        pronostico(10);
        clic(c.corsa);
        clic("tbSalva");
        const QString file = cartella.filePath(QString::fromLatin1(c.nome) + ".Cvs");
        ASSERT_TRUE(QFile::exists(file));

        p.prompter.rispondiFile(file);
        clic("tbApri");
        ASSERT_EQ(finestra.sistema().NomeSistema(), QString::fromLatin1(c.nome));
        EXPECT_EQ(stato(), elaboratoSalvato);
        EXPECT_EQ(cosaFare(), consiglio);
        EXPECT_TRUE(controllo<EtichettaLink>("lblSviluppa")->isVisible());

        // A comment changes the document, not its development.
        AzioneModale commento([](QDialog &d) {
            QTest::keyClicks(figlio<QPlainTextEdit>(d, "txtCommento"), QStringLiteral("da giocare"));
            QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
        });
        finestra.registro().azione("mnuProgettoCommento")->trigger();
        ASSERT_FALSE(finestra.sistema().Salvato());
        ASSERT_FALSE(finestra.sistema().ModificatoSviluppo());
        EXPECT_EQ(stato(), elaborato);
        EXPECT_EQ(cosaFare(), consiglio);

        clic("tbSalva");
        EXPECT_EQ(stato(), elaboratoSalvato);
    }
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join('|').toStdString();
}

// File > Nuovo clears at once the conditions of the system before: no button of the "Sistema"
// pane keeps their bold caption or their "set" picture while the new system has no forecast.
TEST_F(frmMainDocumento, ANewSystemLeavesNoConditionSetOnTheSistemaPane)
{
    const QImage libera = immagine(QIcon(":/main/condizione-libera.svg"));
    const QImage impostata = immagine(QIcon(":/main/condizione-impostata.svg"));
    ASSERT_NE(libera, impostata);
    auto *pari = controllo<PulsanteRibbon>("cmdCond3"); // "Pari e Dispari"
    auto *recuperi = controllo<PulsanteRibbon>("cmdCond19");

    nuovo("Con condizioni");
    pronostico(10);
    finestra.sistema().setCondAndPariPunti(1);
    finestra.sistema().setCondAndRecuperiMax(1, 2);
    finestra.AggiornaStato();
    ASSERT_EQ(immagine(pari->icon()), impostata);
    ASSERT_EQ(immagine(recuperi->icon()), impostata);

    p.prompter.rispondiMessaggio(Prompter::No); // the system before is not saved
    nuovo("Vuoto");
    ASSERT_EQ(finestra.sistema().NomeSistema(), "Vuoto");
    for (int i = 1; i <= 20; ++i) {
        auto *pulsante = controllo<PulsanteRibbon>(("cmdCond" + std::to_string(i)).c_str());
        EXPECT_FALSE(pulsante->isEnabled()) << i;
        EXPECT_FALSE(pulsante->font().bold()) << i;
        EXPECT_TRUE(immagine(pulsante->icon()) == libera) << i << " shows the set picture";
    }

    // A condition still set while the forecast is too short to develop shows set, greyed.
    finestra.sistema().setCondAndPariPunti(1);
    finestra.AggiornaStato();
    EXPECT_FALSE(pari->isEnabled());
    EXPECT_TRUE(immagine(pari->icon()) == impostata);
}

// The assistant's texts stand where File > Nuovo leaves them, each as tall as it reads, also when
// the desktop's type reaches the program after its window was built.
TEST_F(frmMainDocumento, TheAssistantStandsTheSameBeforeAndAfterFileNuovo)
{
    for (const double punti : {QApplication::font().pointSizeF(), 12.0}) {
        SCOPED_TRACE(punti);
        const CarattereApplicazione carattere(punti);
        const std::string prima = assistente();
        EXPECT_EQ(prima.find("cut"), std::string::npos) << prima;
        p.prompter.rispondiMessaggio(Prompter::No); // the system before is not saved
        nuovo(QStringLiteral("Nuovo"));
        ASSERT_EQ(finestra.sistema().NomeSistema(), QStringLiteral("Nuovo"));
        EXPECT_EQ(assistente(), prima);
        p.prompter.rispondiMessaggio(Prompter::No);
        nuovo(QStringLiteral("Altro"));
        ASSERT_EQ(finestra.sistema().NomeSistema(), QStringLiteral("Altro"));
        EXPECT_EQ(assistente(), prima);
    }
}
