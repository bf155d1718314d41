#include "Assestamento.h"
#include "Guardiano.h"
#include "OgniFinestra.h"
#include "Sentinella.h"
#ifdef CV_DESKTOP_X
#include "DesktopX.h"
#endif

#include "model/clsSistema.h"
#include "ui/main/frmMain.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <chrono>
#include <ostream>

namespace {

// The desktop's type in points, which the program is given: the desktop's own on a desktop of the
// test's, else the one the test program is built for; 0 for the platform's.
int puntiCarattere()
{
#ifdef CV_DESKTOP_X
    return desktopDelProgramma().puntiCarattere;
#elif defined(CV_PUNTI_CARATTERE)
    return CV_PUNTI_CARATTERE;
#else
    return 0;
#endif
}

// The room a window has on the test's screen, the area a desktop panel of 32 pixels leaves on one of
// 800 x 600 (or on the monitor the program runs on): the common desktops' frame takes 10 pixels
// across and 40 down, title bar included. At a text scale the window's pixels are larger, and fewer
// fit: 790 x 528 at 96 dpi, 590 x 386 at 128 (600 x 426 less the frame).
QSize spazio(const LetturaSchermo &lettura)
{
    return lettura.areaInPixelQt().size() - QSize(10, 40);
}

// The menus' commands in groups, each run by a test of its own from the program's start, so that
// the groups run side by side: what each group's commands leave undone, run without a window, and
// the windows that only a button of another window opens, which the group must reach.
struct Gruppo
{
    const char *nome;
    QStringList prefissi;
    QStringList mai;
    QStringList senzaFinestra;
    QStringList raggiunte;
};

const Gruppo gruppi[] = {
    {"Archivi",
     {"mnuArchivi"},
     {},
     {},
     {"frmArchivioEstrazione", "frmImpostaPagina", "frmImpostaStampante", "frmArchivioGrafico",
      "frmOrdinamento", "frmArchivioFiltro", "frmArchivioCrea", "frmArchivioCreaAnalisi",
      "frmArchivioCreaSpia"}},
    {"ProgettoFileSviluppo",
     {"mnuProgetto", "mnuFile", "mnuHelp", "mnuSviluppo"},
     {},
     {"mnuFileApri", "mnuFileCambia", "mnuFileNuovo", "mnuHelpAggiornamenti", "mnuHelpMail", "mnuHelpManuale",
      "mnuHelpSito", "mnuHelpUpdate", "mnuProgettoQuote"},
     {"frmCercaColonna", "frmCopiaColonne", "frmGeneratore", "frmGeneratorePro", "frmArchivioCreaAnalisi"}},
    {"RicevitoriaStampaGestione",
     {"mnuRicevotoria", "mnuStampa", "mnuGestione"},
     {"mnuStampaCalvesa"},
     {"mnuStampaDisco"},
     {"frmMatriciFiltra", "frmMatriciAllinea", "frmRidottiCondizione", "frmAccorpamento"}},
    {"Strumenti",
     {"mnuStrumenti"},
     {"mnuStrumentiStampaCalvesa"},
     {"mnuStrumentiAzzeraContatori"},
     {"frmSommaFile", "frmAccorpamento", "frmVinciteGarantite", "frmAggiungiFisseMonitor",
      "frmAvanzamentoSchedine"}},
};

void PrintTo(const Gruppo &gruppo, std::ostream *os)
{
    *os << gruppo.nome;
}

// The program at the test program's type, on the test's screen or desktop.
class ProgrammaSulloSchermo : public ProgrammaOgniFinestra
{
protected:
    ProgrammaSulloSchermo() : ProgrammaOgniFinestra(puntiCarattere()) {}

    void SetUp() override
    {
#ifdef CV_DESKTOP_X
        if (!desktopXMancante().isEmpty())
            GTEST_SKIP() << "no desktop of the test's own: " << qPrintable(desktopXMancante());
        const DesktopX::Configurazione &desktop = desktopDelProgramma();
        ASSERT_EQ(QGuiApplication::screens().size(), desktop.monitori) << "the monitors the program finds";
        ASSERT_EQ(areaDiLavoroX().size(), desktop.monitor - QSize(0, 32))
            << "the program's monitor less the panel";
#endif
        ProgrammaOgniFinestra::SetUp();
    }
};

class OgniFinestra : public ProgrammaSulloSchermo, public testing::WithParamInterface<Gruppo>
{
};

QString rettangolo(const QRect &r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

// Every window of the program fits a screen of 800 x 600 with a panel, with its frame, at the
// desktop's type: every command of the menus, the shop tools each driven as far as its "Menu
// Stampa" and every window that opens from there, the options dialog, the previews of the
// reports, the windows behind other windows' buttons, the progress of the work, the slips'
// progress among it. Each stands within the screen's available area, shows its own OK, Annulla
// and Chiudi whole, keeps its frame while the test works in it (it took before it was shown the
// size of all it can show), and closes on Esc when it has an Annulla or a Chiudi, but for the merge's
// progress, which Esc leaves open. The windows that need the download service, which only the web
// gives, are left to their own tests.
TEST_P(OgniFinestra, EveryWindowFitsTheSmallestScreenAndCanBeLeft)
{
    // A busy machine slows a group many times over: the bound is for a group that is stuck.
    const Sentinella sentinella(std::chrono::minutes(5));
    const Gruppo &gruppo = GetParam();
    avvia();
    const GiroComandi giro = esegui(gruppo.prefissi);

    const QSize room = spazio(m_finestre.lettura());
    // Every window belongs on the screen the program runs on, within the area its panels leave,
    // with the frame the window system drew: the development's estimate alone runs out of sight,
    // and the development itself in sight.
    const LetturaSchermo &lettura = m_finestre.lettura();
    const QRect area = lettura.area();
    QStringList troppoGrandi, fuoriArea, pulsantiFuori, escNonChiude, escChiude, titoliTagliati,
        cambiateInUso;
    // The wait windows and the column tools' progress windows are as wide as their title in the title
    // bar's font, so that the title bar can show it whole.
    const QStringList finestreAttesa = {
        "frmArchivioCrea",     "frmArchivioCreaAnalisi", "frmArchivioCreaSpia",
        "frmMatriciAllinea",   "frmAccorpamento",        "frmSommaFile",
        "frmConfrontaColonna", "frmMischiaColonne",      "frmAggiungiFisseMonitor"};
    bool sviluppoInVista = false;
    for (const FinestreMisurate::Misura &m : m_finestre.misure()) {
        const bool sviluppo = m.classe == QLatin1String("frmElaborazione");
        sviluppoInVista = sviluppoInVista || (sviluppo && area.contains(m.cornice));
        const bool stimaFuoriVista = sviluppo && !lettura.schermi().intersects(m.cornice);
        if (m.dimensione.width() > room.width() || m.dimensione.height() > room.height())
            troppoGrandi << QStringLiteral("%1: %2 x %3")
                                .arg(m.finestra)
                                .arg(m.dimensione.width())
                                .arg(m.dimensione.height());
        if (m.cornice.isValid() && !area.contains(m.cornice) && !stimaFuoriVista)
            fuoriArea << m.finestra + QStringLiteral(": frame ") + rettangolo(m.cornice);
        if (m.senzaCornice)
            fuoriArea << m.finestra + QStringLiteral(": never framed by the window system");
        if (!m.pulsantiFuori.isEmpty())
            pulsantiFuori << m.finestra + QStringLiteral(": ") + m.pulsantiFuori.join(QStringLiteral(", "));
        if (finestreAttesa.contains(m.classe) && m.dimensione.width() < m.titolo)
            titoliTagliati << QStringLiteral("%1: title %2 wide in a window %3 wide")
                                  .arg(m.finestra)
                                  .arg(m.titolo)
                                  .arg(m.dimensione.width());
        if (m.escNonChiude)
            escNonChiude << m.finestra;
        if (m.escChiude)
            escChiude << m.finestra;
        if (!m.cambiataInUso.isEmpty())
            cambiateInUso << m.finestra + QStringLiteral(": frame ") + m.cambiataInUso;
    }
    const QString dove =
        configurazione() + QStringLiteral(", frames read as ") + QString::fromLatin1(lettura.descrizione());
    EXPECT_TRUE(troppoGrandi.isEmpty()) << "too large for the room of " << room.width() << " x "
                                        << room.height() << ", " << qPrintable(dove) << ":\n"
                                        << qPrintable(troppoGrandi.join('\n'));
    EXPECT_TRUE(fuoriArea.isEmpty()) << "outside the screen's available area " << qPrintable(rettangolo(area))
                                     << ", " << qPrintable(dove) << ":\n"
                                     << qPrintable(fuoriArea.join('\n'));
    EXPECT_TRUE(sviluppoInVista) << "the development's window was never seen within the area, "
                                 << qPrintable(dove);
    EXPECT_TRUE(pulsantiFuori.isEmpty()) << "buttons not whole in sight, " << qPrintable(dove) << ":\n"
                                         << qPrintable(pulsantiFuori.join('\n'));
    EXPECT_TRUE(titoliTagliati.isEmpty())
        << "wait windows narrower than their title, " << qPrintable(dove) << ":\n"
        << qPrintable(titoliTagliati.join('\n'));
    EXPECT_TRUE(escNonChiude.isEmpty()) << "Esc does not close, " << qPrintable(dove) << ":\n"
                                        << qPrintable(escNonChiude.join('\n'));
    EXPECT_TRUE(escChiude.isEmpty()) << "Esc closes, where it must leave the window open:\n"
                                     << qPrintable(escChiude.join('\n'));
    EXPECT_TRUE(cambiateInUso.isEmpty())
        << "moved or resized by the program while the user worked in it, " << qPrintable(dove) << ":\n"
        << qPrintable(cambiateInUso.join('\n'));

    // The windows that only a button of another window opens were reached.
    QStringList raggiunte;
    for (const FinestreMisurate::Misura &m : m_finestre.misure())
        raggiunte << m.classe << m.oggetto;
    QStringList mancate;
    for (const QString &classe : gruppo.raggiunte)
        if (!raggiunte.contains(classe))
            mancate << classe;
    EXPECT_TRUE(mancate.isEmpty()) << "never opened: " << qPrintable(mancate.join(QLatin1String(", ")));

    // Every command ran, and every one opened a window but those that only ask something, open a
    // page of the web or the manual, or write a file.
    QStringList mai;
    for (const QString &id : giro.comandi)
        if (!giro.eseguiti.contains(id))
            mai << id;
    EXPECT_EQ(mai, gruppo.mai) << "the terminal is not part of the program: its commands stay disabled";
    EXPECT_EQ(giro.senzaFinestra, gruppo.senzaFinestra);
}

INSTANTIATE_TEST_SUITE_P(Comandi, OgniFinestra, testing::ValuesIn(gruppi),
                         [](const testing::TestParamInfo<Gruppo> &g) { return std::string(g.param.nome); });

// The main window at the desktop's type lies whole within the area the panel leaves, its frame
// included, as the program opens it, maximised as at a first start or restored, once a forecast of all
// twenty numbers has filled its figures and once the system is developed: maximised, it stays so, and
// it shows its figures whole; so it does at the highest column price (99.999 with five decimals), whose
// cost is the widest figure the window shows.
struct StatoFinestra
{
    bool ingrandita;
    bool prezzoMassimo;
};

void PrintTo(const StatoFinestra &stato, std::ostream *os)
{
    *os << (stato.ingrandita ? "maximised" : "restored") << (stato.prezzoMassimo ? ", highest price" : "");
}

class FinestraPrincipale : public ProgrammaSulloSchermo, public testing::WithParamInterface<StatoFinestra>
{
};

TEST_P(FinestraPrincipale, LiesOnTheScreenBeforeAndAfterAForecastOfTwentyNumbers)
{
    const bool ingrandita = GetParam().ingrandita;
    const bool prezzoMassimo = GetParam().prezzoMassimo;
    {
        // Where the program keeps its settings.
        QSettings impostazioni(QSettings::defaultFormat(), QSettings::UserScope,
                               QStringLiteral("Ombracolino"), QStringLiteral("Corvalindo2"));
        impostazioni.setValue(QStringLiteral("StatusForm"), ingrandita ? 2 : 0);
        if (prezzoMassimo) {
            // Stored in hundredths, as Configurazione stores it.
            impostazioni.setValue(QStringLiteral("CostoColonna"), 9999900);
            impostazioni.setValue(QStringLiteral("ValutaDecimali"), 5);
        }
    }
    frmMain &finestra = apri();
    const LetturaSchermo &lettura = m_finestre.lettura();
    const auto sulloSchermo = [&](const char *quando) {
        std::optional<QRect> cornice;
        attendiAssestamento(
            [&] {
                cornice = lettura.cornice(finestra);
                return cornice && lettura.qtConcorda(finestra, *cornice) &&
                       finestra.windowHandle()->isExposed();
            },
            Guardiano::LimitePercorso);
        ASSERT_TRUE(cornice) << quando << ": never framed";
        // The offscreen platform draws no frame: around a maximised window the frame it reckons from
        // Qt's pixels at a text scale rounds one pixel past the area, and the window is what stands.
        const bool senzaCornice = ingrandita && QGuiApplication::platformName() != QLatin1String("xcb");
        const QRect occupato = senzaCornice ? finestra.geometry() : *cornice;
        EXPECT_TRUE(lettura.area().contains(occupato))
            << quando << ": " << (senzaCornice ? "window " : "frame ") << qPrintable(rettangolo(occupato))
            << ", beyond the area " << qPrintable(rettangolo(lettura.area())) << ", "
            << qPrintable(configurazione());
        EXPECT_EQ(finestra.isMaximized(), ingrandita) << quando;
    };
    sulloSchermo("as it opens");
    for (int n = 1; n <= 20; ++n)
        finestra.sistema().setPronostico(n, 1);
    finestra.AggiornaStato();
    sulloSchermo("after a forecast of twenty numbers");
    const auto cifreIntere = [&](const char *quando) {
        QStringList viste;
        for (const char *cifra : {"lblIntegrali", "lblCondizionate", "lblRidotte", "lblAcc", "lblCosto"}) {
            const auto *etichetta = finestra.findChild<QLabel *>(QLatin1String(cifra));
            if (!etichetta || !etichetta->isVisible() || etichetta->text().isEmpty())
                continue;
            viste << etichetta->text();
            EXPECT_GE(etichetta->contentsRect().width(),
                      etichetta->fontMetrics().horizontalAdvance(etichetta->text()))
                << quando << ": " << cifra << " shows \"" << qPrintable(etichetta->text()) << "\" cut";
        }
        return viste;
    };
    EXPECT_EQ(cifreIntere("after the forecast"), (QStringList{"184.756", "184.756"}));
    // Developed, the system shows its columns and its cost too.
    ASSERT_TRUE(finestra.registro().esegui(QStringLiteral("mnuSviluppoSviluppo")));
    sulloSchermo("after the development");
    EXPECT_EQ(cifreIntere("after the development"),
              (QStringList{"184.756", "184.756", "0", "184.756",
                           prezzoMassimo ? "18.475.415.244,00000" : "184.756,00"}));
}

INSTANTIATE_TEST_SUITE_P(Stati, FinestraPrincipale,
                         testing::Values(StatoFinestra{true, false}, StatoFinestra{false, false},
                                         StatoFinestra{true, true}, StatoFinestra{false, true}),
                         [](const testing::TestParamInfo<StatoFinestra> &i) {
                             return std::string(i.param.ingrandita ? "Ingrandita" : "Ripristinata") +
                                    (i.param.prezzoMassimo ? "AlPrezzoMassimo" : "");
                         });

#ifdef CV_DESKTOP_X
int main(int argc, char **argv)
{
    const DesktopX::Configurazione desktop = desktopDallaRigaDiComando(argc, argv);
    return eseguiTestSuDesktopX(argc, argv, desktop);
}
#endif
