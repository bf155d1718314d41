/*
 * Prints slips through the main window's menu actions, from the developed system or from a chosen
 * column file, and reads the resulting PDF back as text. stampaSuPdf queues the PDF name and sets
 * up the dialog handler before it runs the command, since both are used while the command is in
 * progress. The answer for a column file must be queued before that call, so that it is taken
 * ahead of the PDF name. Cancelling a long job and associating a mood are driven through menu
 * actions too.
 */
#include "AzioneModale.h"
#include "SchedineProva.h"

#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "print/document/VPStampanti.h"
#include "support/AvanzamentoSubito.h"
#include "support/SceltaNellElenco.h"
#include "support/TestoPdf.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Members are built in order and destroyed in reverse: the prompter is in place before the window
// is created and outlives it, and the folder goes last.
class SchedineDalMenu : public ::testing::Test
{
protected:
    SchedineDalMenu()
    {
        // The window member already exists when this body runs, so these settings reach only what
        // reads them afterwards. They are global, and setting them afresh keeps one test's values
        // out of the next.
        gPathDefault = cartella.path() + '/';
        gPathDefaultColonne = cartella.path() + '/';
        gRecenti = {};
        gStatusForm = 2;
        gArchivioPresente = false;
        gCostoColonna = 1;
        gValutaDecimali = 2;
        gCedolaRiepilogativa = 0;
        gDatiPersonaliAbbreviati = QStringLiteral("RicCentr");
        schedinaPrimoAvvio();
    }

    // A new user picks the PDF printer in the slip print dialog and prints every slip.
    void stampaSuPdf(const std::function<void()> &comando, const QString &pdf)
    {
        p.prompter.rispondiFile(pdf);
        AzioneModale a([](QDialog &d) {
            scegliNellElenco(*figlio<QComboBox>(d, "cboSKStampante"), stampantePdf());
            QTest::mouseClick(figlio<QPushButton>(d, "cmdStampa"), Qt::LeftButton);
        });
        comando();
    }

    QTemporaryDir cartella;
    PrompterScriptatoInstallato p;
    frmMain finestra;
};

} // namespace

TEST_F(SchedineDalMenu, ANewUserPrintsTheThreeSlipsOfTheSystemToPdfFromTheStampaMenu)
{
    finestra.show();
    for (int n = 1; n <= 9; ++n)
        finestra.sistema().setPronostico(n, 2);
    for (int n = 10; n <= 12; ++n)
        finestra.sistema().setPronostico(n, 1);
    finestra.AggiornaStato();
    QAction *schedine = finestra.registro().azione(QStringLiteral("mnuStampaSchedine"));
    // The action depends on the columns, not on the forecast: twelve numbers are set, yet it stays
    // disabled until the development command has run.
    EXPECT_FALSE(schedine->isEnabled()) << "no columns yet";
    ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo")));
    ASSERT_TRUE(schedine->isEnabled());
    EXPECT_TRUE(finestra.findChild<QToolButton *>(QStringLiteral("tbSchedine"))->isEnabled());

    const QString pdf = cartella.filePath(QStringLiteral("schedine.pdf"));
    stampaSuPdf([&] { schedine->trigger(); }, pdf);
    const QString testo = testoPdf(pdf);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(testo.contains(QStringLiteral("Ombracolino-1,00-SenzaNome-%1di3-RicCentr").arg(i)))
            << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("RIEPILOGO SISTEMA: SenzaNome"))) << testo.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("Numero schedine: 3"))) << testo.toStdString();
    // One form feed for each page: 3 slips + 1 summary = 4.
    EXPECT_EQ(testo.count(u'\f'), 4) << "three slips and the summary coupon";
    EXPECT_EQ(gImpostazioniSK[1].Device, stampantePdf()) << "the printer chosen stays with the slip type";
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty()) << p.prompter.testiMessaggi().join(u'|').toStdString();
}

TEST_F(SchedineDalMenu, TheToolsMenuPrintsTheSlipsOfAChosenFile)
{
    const QString file = cartella.filePath(QStringLiteral("Scelto.Cvc"));
    scriviColonne(file, {colonnaProva(1), colonnaProva(2)});
    QAction *strumenti = finestra.registro().azione(QStringLiteral("mnuStrumentiStampaSchedine"));
    ASSERT_TRUE(strumenti->isEnabled());
    // No answer is queued, so the picker comes back empty and the command ends after that single
    // question.
    strumenti->trigger();
    ASSERT_EQ(p.prompter.domande().size(), 1) << "no file chosen, nothing more";
    EXPECT_EQ(p.prompter.domande()[0].titolo, QStringLiteral("Selezionare il file colonne..."));

    const QString pdf = cartella.filePath(QStringLiteral("scelto.pdf"));
    p.prompter.rispondiFile(file);
    stampaSuPdf([&] { strumenti->trigger(); }, pdf);
    const QString testo = testoPdf(pdf);
    // The name in the slip text is that of the file, Scelto.Cvc without its extension, and 2di2
    // marks the second slip of two.
    EXPECT_TRUE(testo.contains(QStringLiteral("Ombracolino-1,00-Scelto-2di2-RicCentr")))
        << testo.toStdString();
}

TEST_F(SchedineDalMenu, ALongJobShowsItsProgressAndItsCancelDropsThePrint)
{
    const QString file = cartella.filePath(QStringLiteral("Lungo.Cvc"));
    std::vector<Colonna> colonne;
    // k % 20 + 1 cycles through 1 to 20: k = 19 gives 20 and k = 20 gives 1 again. The repeats
    // make a long file without 20000 different columns.
    for (int k = 0; k < 20000; ++k)
        colonne.push_back(colonnaProva(k % 20 + 1));
    scriviColonne(file, colonne);
    const QString pdf = cartella.filePath(QStringLiteral("lungo.pdf"));
    p.prompter.rispondiFile(file);
    const AvanzamentoSubito subito;
    // The user presses "Annulla" as soon as the progress shows.
    bool annullata = false;
    QTimer sorveglia;
    sorveglia.setInterval(5);
    // The progress dialog opens inside the blocking print command, so a timer has to catch it. The
    // timer keeps ticking after the click, and annullata prevents a second one.
    QObject::connect(&sorveglia, &QTimer::timeout, [&] {
        auto *avanzamento = finestra.findChild<QProgressDialog *>(QStringLiteral("frmAvanzamentoSchedine"));
        if (annullata || !avanzamento || !avanzamento->isVisible())
            return;
        annullata = true;
        // QProgressDialog has a single push button, its cancel button, so no name is needed.
        QTest::mouseClick(avanzamento->findChild<QPushButton *>(), Qt::LeftButton);
    });
    sorveglia.start();
    stampaSuPdf([&] { finestra.registro().azione(QStringLiteral("mnuStrumentiStampaSchedine"))->trigger(); },
                pdf);
    EXPECT_TRUE(annullata) << "the progress showed";
    EXPECT_FALSE(QFile::exists(pdf)) << "a cancelled job leaves no file";
    EXPECT_TRUE(p.prompter.testiMessaggi().isEmpty());
}

TEST_F(SchedineDalMenu, TheProjectMenuAssociatesAMoodAndShowsItChecked)
{
    for (int n = 1; n <= 10; ++n)
        finestra.sistema().setPronostico(n, 1);
    finestra.AggiornaStato();
    QAction *umore = finestra.registro().azione(QStringLiteral("mnuProgettoUmore"));
    ASSERT_TRUE(umore->isEnabled());
    EXPECT_FALSE(umore->isChecked());
    AzioneModale a([](QDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Associa Umore"));
        // The index chosen is the value the system stores, as the check for 5 after the dialog
        // shows.
        figlio<QComboBox>(d, "cboSegno")->setCurrentIndex(5);
        QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
    });
    umore->trigger();
    EXPECT_EQ(finestra.sistema().Umore(), 5);
    EXPECT_TRUE(umore->isChecked());
    EXPECT_FALSE(finestra.sistema().Salvato());
}
