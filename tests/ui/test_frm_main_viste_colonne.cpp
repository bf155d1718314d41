/*
 * Runs the main window's column commands by name and checks the caption and first content of the
 * dialog that opens. The fixture writes twelve columns to a file, copies it to the system's own
 * column file and marks the system as holding columns in memory. One test views the system's
 * columns, with its forecast; the other views a file picked through the scripted prompter. The
 * dialogs are modal, so a handler set up beforehand reads them and closes them while the command
 * is still running.
 */
#include "AzioneModale.h"
#include "CartellaProva.h"
#include "FileProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

using FileProva::colonna;

namespace {

class MainVisteColonne : public CartellaProva
{
protected:
    // The window is a member, so it already exists when this body sets the globals and fills the
    // system; AggiornaStato comes last to bring it up to date.
    MainVisteColonne()
    {
        gPathDefaultColonne = m_cartella.path() + '/';
        gStatusForm = 2;
        // As the settings load leaves the one slip type.
        gImpostazioniSK[1].Predefinito = true;
        gImpostazioniSK[1].ColonnePerSchedina = 1;
        // Adds one number from 11 to 20 to the fixed nine: i = 0 gives 11, i = 9 gives 20, i = 10
        // gives 11 again. No column gets 10.
        for (int i = 0; i < 12; ++i)
            m_colonne.push_back(colonna({1, 2, 3, 4, 5, 6, 7, 8, 9}) | bitNumero(11 + i % 10));
        m_file = file("origine.Cvc", m_colonne, FileProva::codaProva(0x03FF03FF, 12));
        clsSistema &s = finestra.sistema();
        s.setNomeSistema(QStringLiteral("Prova"));
        s.setPronostico(10, 1);
        FileProva::scrivi(s.NomeFileColonne(), FileProva::leggi(m_file));
        s.setColonneInMemoria(true);
        s.setModificatoSviluppo(false);
        finestra.AggiornaStato();
    }

    // The window's caption and what it shows first, read when it opens; then Esc.
    QString apri(const QString &comando, const std::function<QString(QDialog &)> &leggi)
    {
        QString visto;
        AzioneModale azione([&](QDialog &d) {
            visto = d.windowTitle() + QStringLiteral(": ") + leggi(d);
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        // EXPECT rather than ASSERT, which needs a void function. If no dialog opens, visto stays
        // empty and the caller's comparison fails.
        EXPECT_TRUE(finestra.registro().esegui(comando)) << comando.toStdString();
        return visto;
    }

    std::vector<Colonna> m_colonne;
    QString m_file;
    // Declared before the window, so the prompter is installed when the window is built and goes
    // only after it is destroyed.
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

// The row of number 10, which no column holds.
QString rigaDelDieci(QDialog &d)
{
    auto *l = d.findChild<QTreeWidget *>(QStringLiteral("lstDistribuzione"));
    const QList<QTreeWidgetItem *> trovate = l->findItems(QStringLiteral("10"), Qt::MatchExactly);
    if (trovate.isEmpty())
        return QStringLiteral("nessuna");
    return trovate[0]->text(1) +
           (trovate[0]->foreground(0).color() == QColor(Qt::red) ? QStringLiteral(" rossa") : QString());
}

QString schede(QDialog &d)
{
    // Labels count from 0, so these are the first and the tenth slip on show.
    return d.findChild<QLabel *>(QStringLiteral("lblSchedina0"))->text() + QLatin1Char('-') +
           d.findChild<QLabel *>(QStringLiteral("lblSchedina9"))->text();
}

} // namespace

TEST_F(MainVisteColonne, TheSystemsColumnsAreAnalysedAndViewedWithItsNameAndForecast)
{
    auto *analisi = finestra.findChild<QToolButton *>(QStringLiteral("tbAnalisi"));
    ASSERT_NE(analisi, nullptr);
    EXPECT_TRUE(analisi->isEnabled());
    // 10 is in the forecast and in no column: a red row.
    EXPECT_EQ(apri(QStringLiteral("mnuGestioneAnalisi"), rigaDelDieci),
              QStringLiteral("Analisi delle colonne del sistema [Prova]: 0 rossa"));
    // Twelve columns at two per slip fill six slips, so the tenth label is empty; at one per slip
    // there are twelve and it reads 10.
    gImpostazioniSK[1].ColonnePerSchedina = 2;
    EXPECT_EQ(apri(QStringLiteral("mnuStampaVideo"), schede),
              QStringLiteral("Colonne del sistema [Prova]: 1-"));
    gImpostazioniSK[1].ColonnePerSchedina = 1;
    EXPECT_EQ(apri(QStringLiteral("mnuStampaVideo"), schede),
              QStringLiteral("Colonne del sistema [Prova]: 1-10"));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
    // Without columns in memory the system's views stop before opening anything.
    finestra.sistema().setColonneInMemoria(false);
    finestra.AggiornaStato();
    EXPECT_FALSE(analisi->isEnabled());
    EXPECT_FALSE(finestra.registro().esegui(QStringLiteral("mnuGestioneAnalisi")));
    EXPECT_FALSE(finestra.registro().esegui(QStringLiteral("mnuStampaVideo")));
    EXPECT_TRUE(p.prompter.domande().isEmpty());
}

TEST_F(MainVisteColonne, APickedFileIsAnalysedAndViewedWithoutForecast)
{
    p.prompter.rispondiFile(m_file);
    EXPECT_EQ(apri(QStringLiteral("mnuStrumentiGestioneAnalisi"), rigaDelDieci),
              QStringLiteral("Analisi delle colonne [origine]: nessuna"));
    p.prompter.rispondiFile(m_file);
    EXPECT_EQ(apri(QStringLiteral("mnuStrumentiStampaVideo"), schede),
              QStringLiteral("Colonne del file [origine]: 1-10"));
    // Checked before the cancelled picker below, which would be recorded as a further question.
    ASSERT_EQ(p.prompter.domande().size(), 2);
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Selezionare il file colonne..."));
    EXPECT_EQ(p.prompter.domande()[1].titolo, QStringLiteral("Selezionare il file colonne..."));
    // A cancelled picker opens nothing.
    EXPECT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStrumentiStampaVideo")));
    // The reader returns nothing, so only the title and the separator are compared.
    EXPECT_EQ(apri(QStringLiteral("mnuStrumentiVerifica"), [](QDialog &) { return QString(); }),
              QStringLiteral("Verifica ridotto: "));
}
