#include "../print/FileColonneProva.h"
#include "../print/ProfiliProva.h"

#include "core/PrompterScriptato.h"
#include "model/clsSistema.h"
#include "print/document/VPCostanti.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/forms/VPAnteprimaVista.h"
#include "print/preview/forms/frmAnteprima.h"
#include "shop/crossword/clsCruciverba.h"
#include "ui/main/RegistroAzioni.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPageSize>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads what the next preview shows once it is on screen, then closes it.
class SullAnteprima
{
public:
    explicit SullAnteprima(std::function<void(frmAnteprima &)> leggi) : m_leggi(std::move(leggi))
    {
        QTimer::singleShot(0, &m_vita, [this] { prova(); });
    }
    ~SullAnteprima() { EXPECT_TRUE(m_aperta) << "no preview was opened"; }
    SullAnteprima(const SullAnteprima &) = delete;
    SullAnteprima &operator=(const SullAnteprima &) = delete;

private:
    void prova()
    {
        auto *f = qobject_cast<frmAnteprima *>(QApplication::activeModalWidget());
        if (!f || !f->isVisible()) {
            QTimer::singleShot(10, &m_vita, [this] { prova(); });
            return;
        }
        m_aperta = true;
        m_leggi(*f);
        f->Chiudi();
    }
    std::function<void(frmAnteprima &)> m_leggi;
    bool m_aperta = false;
    // The looking ends with the object: a preview that never came leaves no look for the next test's.
    QObject m_vita;
};

QStringList testi(const VPDocumento &vp)
{
    QStringList t;
    for (int p = 1; p <= vp.PageCount(); ++p)
        t += testiPagina(vp, p);
    return t;
}

} // namespace

// Both report commands, from the menu and from the toolbar, open the preview of the system
// report through the program's own wiring, the second one with the system's columns.
TEST(frmMainProspetto, BothReportCommandsOpenThePreview)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    gStatusForm = 2;
    for (int p = 1; p <= 2; ++p)
        profiloPredefinito(p);
    PrompterScriptatoInstallato prompter;
    frmMain finestra;
    clsSistema &s = finestra.sistema();
    s.setNomeSistema(QStringLiteral("Prova"));
    for (int n = 1; n <= 10; ++n)
        s.setPronostico(n, 1);
    finestra.AggiornaStato();
    // Without columns in memory, only the report alone can be asked for.
    EXPECT_TRUE(finestra.registro().azione(QStringLiteral("mnuStampaProspetto"))->isEnabled());
    EXPECT_FALSE(finestra.registro().azione(QStringLiteral("mnuStampaProspettoColonne"))->isEnabled());
    {
        SullAnteprima leggi([](frmAnteprima &f) {
            EXPECT_EQ(f.dati().ProfiloStampa, 1);
            EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("Prova (Anteprima)")));
            const QStringList t = testi(f.dati().vp);
            EXPECT_TRUE(t.contains(QStringLiteral("NUMERI IN GIOCO")));
            EXPECT_FALSE(t.contains(QStringLiteral("COLONNE DEL SISTEMA")));
        });
        ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuStampaProspetto")));
    }

    scriviFileColonne(s.NomeFileColonne(), {colonnaProva(1)}, 0);
    s.setColonneInMemoria(true);
    finestra.AggiornaStato();
    auto *pulsante = finestra.findChild<QToolButton *>(QStringLiteral("tbProspettoPiu"));
    ASSERT_NE(pulsante, nullptr);
    ASSERT_TRUE(pulsante->isEnabled());
    {
        SullAnteprima leggi([](frmAnteprima &f) {
            EXPECT_EQ(f.dati().ProfiloStampa, 2);
            EXPECT_TRUE(testi(f.dati().vp).contains(QStringLiteral("COLONNE DEL SISTEMA")));
        });
        QTest::mouseClick(pulsante, Qt::LeftButton);
    }
    EXPECT_TRUE(prompter.prompter.testiMessaggi().isEmpty())
        << prompter.prompter.testiMessaggi().join(u'\n').toStdString();
}

// The crossword tool's two print buttons open the preview through the existing entry points;
// the builders the main window registers at start-up draw the report and the coupons of a grid
// and of a figure, so the preview never answers that the report is not available.
TEST(frmMainProspetto, CrosswordReportsAndCouponsAreRegistered)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    profiloPredefinito(1);
    PrompterScriptatoInstallato prompter;
    frmMain finestra;
    clsCruciverba griglia;
    griglia.setFigura(1);
    griglia.setNumeriOrizzontale(10);
    griglia.setNumeriVerticale(10);
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            griglia.setNumeri(r, c, (r + c) % 20 + 1);
    griglia.setQuote(2);
    clsCruciverba euro;
    euro.setFigura(2);
    for (int k = 1; k <= 124; ++k)
        euro.setNumeri(k, 1, (k - 1) % 20 + 1);
    euro.setQuote(1);
    const struct
    {
        clsCruciverba &documento;
        bool cedole;
        const char *atteso;
    } casi[] = {
        {griglia, false, "CRUCIVERBA 10 X 10 di"},
        {griglia, true, "CRUCIVERBA Corvalindo 10 X 10 di"},
        {euro, false, "EURO MAGICO di"},
        {euro, true, "EURO MAGICO Corvalindo di"},
    };
    for (const auto &k : casi) {
        SullAnteprima leggi([&k](frmAnteprima &f) {
            const QString t = testi(f.dati().vp).join(u'|');
            EXPECT_TRUE(t.contains(QLatin1String(k.atteso))) << t.toStdString();
        });
        frmAnteprima anteprima(&finestra);
        if (k.cedole)
            anteprima.RunMeProspettoCruciverbaCedole(k.documento);
        else
            anteprima.RunMeProspettoCruciverba(k.documento);
    }
    EXPECT_TRUE(prompter.prompter.testiMessaggi().isEmpty())
        << prompter.prompter.testiMessaggi().join(u'\n').toStdString();
}

// The figure's coupons leave no room for the figure on A5 landscape: the preview of a report refused
// on its paper tells why as it opens and goes on saying it where the pages would be, with no page of a
// half-built report; Ctrl+P there says why nothing can be printed, rather than do nothing.
TEST(frmMainProspetto, AReportRefusedOnItsPaperSaysWhyInThePreviewAndOnCtrlP)
{
    QTemporaryDir cartella;
    gPathDefault = cartella.path() + '/';
    profiloPredefinito(1);
    gImpostazioniVP[1].PaperSize = QPageSize::A5;
    gImpostazioniVP[1].Orientation = VP::Orizzontale;
    PrompterScriptatoInstallato prompter;
    frmMain finestra;
    clsCruciverba euro;
    euro.setFigura(2);
    for (int k = 1; k <= 124; ++k)
        euro.setNumeri(k, 1, (k - 1) % 20 + 1);
    euro.setQuote(3);
    const QString motivo = QStringLiteral("La pagina non ha spazio per lo schema del sistema.");
    QString avviso;
    int pagine = -1;
    QStringList primaDiStampare;
    {
        SullAnteprima leggi([&](frmAnteprima &f) {
            pagine = f.dati().vp.PageCount();
            auto *etichetta = f.vista()->findChild<QLabel *>(QStringLiteral("avvisoAnteprima"));
            if (etichetta && etichetta->isVisible())
                avviso = etichetta->text();
            primaDiStampare = prompter.prompter.testiMessaggi();
            QApplication::setActiveWindow(&f);
            QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
        });
        frmAnteprima anteprima(&finestra);
        anteprima.RunMeProspettoCruciverbaCedole(euro);
    }
    EXPECT_EQ(primaDiStampare, QStringList{motivo});
    EXPECT_EQ(pagine, 0);
    EXPECT_EQ(avviso, QStringLiteral("Impossibile mostrare il documento.\n\n") + motivo);
    EXPECT_EQ(prompter.prompter.testiMessaggi(),
              (QStringList{motivo, QStringLiteral("Impossibile stampare il documento.\r\n\r\n") + motivo}));
}
