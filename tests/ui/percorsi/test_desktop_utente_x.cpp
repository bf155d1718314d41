#include "Assestamento.h"
#include "AzioniUtente.h"
#include "DesktopX.h"
#include "DialoghiSulDesktop.h"
#include "Guardiano.h"
#include "OsservatoreX.h"

#include "core/forms/frmAbout.h"
#include "engine/forms/GrigliaPronostico.h"
#include "engine/forms/frmConfiguraSviluppo.h"
#include "engine/forms/frmPronostico.h"
#include "model/clsSistema.h"
#include "options/forms/frmOptions.h"

#include <QDialog>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

// A dialog dragged by its title bar half off the screen, and one dragged over the panel, stay where
// the user dropped them: the program does not take them back.
TEST_F(DesktopUtente, ADialogDraggedOffTheScreenOrOverThePanelStaysWhereTheUserDroppedIt)
{
    const bool pannelloSopra = m_area.top() > 0;
    struct Trascinamento
    {
        const char *dove;
        std::function<QPoint(const QRect &)> di;
    };
    const Trascinamento trascinamenti[] = {
        {"half off the screen's right edge", [](const QRect &) { return QPoint(400, 0); }},
        {"over the panel",
         [&](const QRect &c) {
             // Its title bar over the panel at the top; its lower part over the panel at the bottom.
             return pannelloSopra ? QPoint(0, 0 - c.top()) : QPoint(0, m_area.bottom() + 60 - c.bottom());
         }},
    };
    for (const Trascinamento &t : trascinamenti) {
        SCOPED_TRACE(t.dove);
        clsSistema sistema;
        frmPronostico pronostico;
        conDialogo(
            pronostico, [&] { pronostico.RunMe(sistema); },
            [&](QDialog &dialogo, const QRect &cornice) {
                const QPoint di = t.di(cornice);
                const std::optional<QRect> lasciata = trascina(dialogo, cornice, di);
                ASSERT_TRUE(lasciata) << "the window manager did not move it";
                ASSERT_FALSE(m_area.contains(*lasciata))
                    << "the drag left it within the area " << qPrintable(rettangolo(m_area)) << ": "
                    << qPrintable(rettangolo(*lasciata));
                EXPECT_EQ(scostamentiDurante(dialogo, *lasciata), QList<QRect>())
                    << "dropped at " << qPrintable(rettangolo(*lasciata)) << ", then moved";
            });
    }
}

// Dragging the frame's bottom edge makes the window taller, down over the panel if the user wants,
// and moves it nowhere: during the drag, after it, and once the program has had its time.
TEST_F(DesktopUtente, AResizeByTheFrameBottomEdgeDoesNotMoveTheWindow)
{
    frmOptions configurazione;
    conDialogo(
        configurazione, [&] { configurazione.exec(); },
        [&](QDialog &dialogo, QRect cornice) {
            // Room below it for the drag, as a user makes it first.
            if (cornice.bottom() > schermoX().bottom() - 40) {
                dialogo.move(dialogo.frameGeometry().x(), int(m_area.top() / dialogo.devicePixelRatioF()));
                const std::optional<QRect> spostata = corniceAssestata(dialogo);
                ASSERT_TRUE(spostata);
                cornice = *spostata;
            }
            const QPoint presa(cornice.center().x(), cornice.bottom() - 1);
            const int di = std::min(50, schermoX().bottom() - presa.y());
            const auto finestraX = uint32_t(dialogo.winId());
            m_osservatore.leggi();
            const qsizetype primaDelTrascinamento = m_osservatore.finestra(finestraX).spostamenti.size();
            m_osservatore.puntaA(presa);
            m_osservatore.premi();
            // A hand's steps: the program meets each change of size the window manager makes.
            for (int passo = 5; passo <= di; passo += 5) {
                m_osservatore.puntaA(presa + QPoint(0, passo));
                attendiAssestamento([] { return true; }, Guardiano::LimitePercorso);
            }
            m_osservatore.rilascia();
            const std::optional<QRect> lasciata = attendiCornice(
                dialogo, [&](const QRect &r) { return r.height() > cornice.height() + di / 2; });
            ASSERT_TRUE(lasciata) << "the window manager did not resize it";
            const QList<QRect> dopo = scostamentiDurante(dialogo, *lasciata);
            m_osservatore.leggi();
            QStringList spostata;
            const QList<QRect> cornici =
                m_osservatore.finestra(finestraX).spostamenti.mid(primaDelTrascinamento);
            for (const QRect &r : cornici)
                if (r.topLeft() != cornice.topLeft())
                    spostata << rettangolo(r);
            EXPECT_TRUE(spostata.isEmpty()) << "its frame, at " << qPrintable(rettangolo(cornice))
                                            << ", moved during or after the drag of its bottom edge to "
                                            << qPrintable(spostata.join(QLatin1String(", ")));
            EXPECT_EQ(lasciata->topLeft(), cornice.topLeft());
            EXPECT_EQ(dopo, QList<QRect>())
                << "resized to " << qPrintable(rettangolo(*lasciata)) << ", then moved";
        });
}

// Each window opens at its place and size and stays there until the user moves it: no move and no
// resize of the window's own once the window manager has mapped it, Pronostico at a text scale of
// 1.33 among them; nor while the user works in it: Pronostico's numbers all put in play, two of them
// fixed (its longest counts line) and all taken out again, each tab of Configurazione chosen in turn
// and looked at. The window made room for all of that before it was shown.
TEST_F(DesktopUtente, NoWindowMovesOnceMappedWithoutTheUserMovingIt)
{
    clsSistema sistema;
    QList<QPointer<QWidget>> aperte;
    const auto guarda = [&](QDialog &dialogo, const QRect &cornice) {
        aperte << &dialogo;
        EXPECT_EQ(scostamentiDurante(dialogo, cornice), QList<QRect>())
            << qPrintable(dialogo.windowTitle()) << " framed at " << qPrintable(rettangolo(cornice));
    };
    // What the user's step brought is on the screen: the layouts have handled what it changed.
    const auto sulloSchermo = [] { attendiAssestamento([] { return true; }, Guardiano::LimitePercorso); };
    {
        frmPronostico pronostico;
        conDialogo(
            pronostico, [&] { pronostico.RunMe(sistema); },
            [&](QDialog &dialogo, const QRect &cornice) {
                clic(dialogo.findChild<QPushButton *>(QStringLiteral("cmdFunzioni2")));
                sulloSchermo();
                digita(dialogo.findChild<GrigliaPronostico *>(), QStringLiteral("0102"));
                sulloSchermo();
                clic(dialogo.findChild<QPushButton *>(QStringLiteral("cmdFunzioni3")));
                guarda(dialogo, cornice);
            });
    }
    {
        frmConfiguraSviluppo configura;
        conDialogo(
            configura, [&] { configura.RunMe(sistema); }, guarda);
    }
    {
        frmOptions configurazione;
        conDialogo(
            configurazione, [&] { configurazione.exec(); },
            [&](QDialog &dialogo, const QRect &cornice) {
                auto *schede = dialogo.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
                ASSERT_NE(schede, nullptr);
                for (int i = 0; i < schede->count(); ++i) {
                    scegliScheda(schede, schede->tabText(i));
                    sulloSchermo();
                }
                guarda(dialogo, cornice);
            });
    }
    {
        frmAbout informazioni;
        conDialogo(
            informazioni, [&] { informazioni.RunMe(); }, guarda);
    }
    m_osservatore.leggi();
    QStringList spostate;
    for (const OsservatoreX::Finestra &f : m_osservatore.finestre())
        if (f.mappature > 0 && !f.spostamenti.isEmpty()) {
            QStringList dove;
            for (const QRect &r : f.spostamenti)
                dove << rettangolo(r);
            spostate << QStringLiteral("window 0x%1 mapped with its frame %2, then %3")
                            .arg(f.id, 0, 16)
                            .arg(rettangolo(f.allaMappatura), dove.join(QLatin1String(", ")));
        }
    EXPECT_TRUE(spostate.isEmpty()) << qPrintable(spostate.join('\n'));
    EXPECT_EQ(aperte.size(), 4);
}

// The program's own start, as the desktop shows it: the splash's native window is made and mapped
// once, stays until the main window is there, and goes once.
TEST_F(DesktopUtente, TheSplashIsMappedOnceAtTheStart)
{
    QTemporaryDir radice;
    ASSERT_TRUE(radice.isValid());
    const QString configurazione = radice.filePath(QStringLiteral("configurazione"));
    // A first start would look for updates on the web.
    {
        QSettings impostazioni(configurazione + QStringLiteral("/Ombracolino/Corvalindo2.conf"),
                               QSettings::IniFormat);
        impostazioni.setValue(QStringLiteral("UpdateFlag"), 0);
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("CORVALINDO_HOME"), radice.filePath(QStringLiteral("dati")));
    ambiente.insert(QStringLiteral("HOME"), radice.filePath(QStringLiteral("casa")));
    ambiente.insert(QStringLiteral("XDG_CONFIG_HOME"), configurazione);
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), radice.filePath(QStringLiteral("desktop")));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("CORVALINDO_CHIUDI_DOPO_AVVIO"), QStringLiteral("1"));
    m_osservatore.leggi();
    const QList<uint32_t> prima = m_osservatore.finestre().keys();

    QProcess programma;
    programma.setProcessEnvironment(ambiente);
    programma.setProcessChannelMode(QProcess::MergedChannels);
    programma.start(QStringLiteral(CV_PROGRAMMA), {});
    ASSERT_TRUE(programma.waitForStarted(10000));
    const bool finito = programma.waitForFinished(int(Guardiano::LimitePercorso.count()));
    if (!finito)
        programma.kill();
    ASSERT_TRUE(finito) << "the program did not close by itself after its start:\n"
                        << programma.readAll().toStdString();
    EXPECT_EQ(programma.exitCode(), 0) << programma.readAll().toStdString();
    m_osservatore.leggi();

    // The splash is 7,500 x 3,750 twips: 500 x 250 of the screen's pixels at 96 dpi, a third more at
    // a text scale of 1.33.
    const QSize dimensioneSplash =
        desktopDelProgramma().puntiPerPollice == 128 ? QSize(667, 333) : QSize(500, 250);
    const auto dellaSplash = [&](const QSize &s) {
        return std::abs(s.width() - dimensioneSplash.width()) <= 1 &&
               std::abs(s.height() - dimensioneSplash.height()) <= 1;
    };
    QList<OsservatoreX::Finestra> splash;
    QList<OsservatoreX::Finestra> altre;
    for (const OsservatoreX::Finestra &f : m_osservatore.finestre())
        if (!prima.contains(f.id) && f.mappature > 0)
            (dellaSplash(f.creata) ? splash : altre) << f;
    int mappature = 0;
    int smappature = 0;
    for (const OsservatoreX::Finestra &f : std::as_const(splash)) {
        mappature += f.mappature;
        smappature += f.smappature;
    }
    EXPECT_EQ(splash.size(), 1) << "native windows of the splash that came on the screen";
    EXPECT_EQ(mappature, 1) << "times the splash came on the screen";
    ASSERT_EQ(smappature, 1) << "times the splash went from the screen";
    // The main window was on the screen when the splash went.
    const int vaVia = splash.front().ultimaSmappatura;
    EXPECT_TRUE(std::any_of(altre.cbegin(), altre.cend(), [&](const OsservatoreX::Finestra &f) {
        return f.primaMappatura < vaVia && (f.mappata || f.ultimaSmappatura > vaVia);
    })) << "the splash went before the main window came";
}

int main(int argc, char **argv)
{
    const DesktopX::Configurazione desktop = desktopDallaRigaDiComando(argc, argv);
    return eseguiTestSuDesktopX(argc, argv, desktop);
}
