#include "DesktopX.h"
#include "DialoghiSulDesktop.h"

#include "support/AvanzamentoSubito.h"

#include "archive/RecordEstrazione.h"
#include "archive/forms/frmArchivioCrea.h"
#include "core/Globali.h"
#include "core/forms/frmAbout.h"
#include "engine/forms/frmElaborazione.h"
#include "model/clsSistema.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

namespace {

qreal scala()
{
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// A rectangle of the X screen's pixels in Qt's, as Qt scales each monitor from its own corner.
QRect inPixelQt(const QRect &x, const QRect &monitor)
{
    const QPoint angolo = monitor.topLeft();
    return {angolo + (QPointF(x.topLeft() - angolo) / scala()).toPoint(),
            (QSizeF(x.size()) / scala()).toSize()};
}

// What of a frame the user cannot reach, where it does not lie within the area.
QString fuoriPortata(const QRect &cornice, const QRect &area)
{
    QStringList dove;
    if (cornice.top() < area.top())
        dove << QStringLiteral(
            "its title bar lies under the panel or above the screen, where it cannot be grabbed");
    if (cornice.bottom() > area.bottom())
        dove << QStringLiteral("its bottom edge, and the buttons along it, lie under the panel or past the "
                               "screen's bottom");
    if (cornice.left() < area.left() || cornice.right() > area.right())
        dove << QStringLiteral("one of its sides lies past the monitor's edge");
    return dove.join(QStringLiteral("; "));
}

// How far one middle stands from another, as a user would say it.
QString discosto(const QPoint &scarto)
{
    return QStringLiteral("%1 px %2 and %3 px %4")
        .arg(std::abs(scarto.x()))
        .arg(scarto.x() < 0 ? QStringLiteral("left of") : QStringLiteral("right of"))
        .arg(std::abs(scarto.y()))
        .arg(scarto.y() < 0 ? QStringLiteral("above") : QStringLiteral("below"));
}

// A dialog as the program's are: its own size, its OK at the bottom.
class Dialogo : public QDialog
{
public:
    explicit Dialogo(QSize dimensione, QWidget *genitore = nullptr) : QDialog(genitore)
    {
        setWindowTitle(QStringLiteral("Prova"));
        auto *pulsanti = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        auto *layout = new QVBoxLayout(this);
        layout->addStretch();
        layout->addWidget(pulsanti);
        resize(dimensione);
    }
};

// A window the user works in, as the main window is, on a monitor of the desktop, framed and
// active: the window the program's dialogs belong over. In the middle of the area, or moved from
// there by the user. Maximised, as the main window often is, its frame is all title bar.
class FinestraDiLavoro : public QWidget
{
public:
    explicit FinestraDiLavoro(int monitor, bool ingrandita = false, QPoint dalMezzo = {})
    {
        setWindowTitle(QStringLiteral("Finestra di lavoro"));
        const QRect area = inPixelQt(areaDiLavoroX(monitor), monitorX().value(monitor));
        resize(480, 360);
        move(area.center() - QPoint(240, 190) + dalMezzo);
        if (ingrandita)
            setWindowState(Qt::WindowMaximized);
        show();
        activateWindow();
        m_cornice = corniceAssestata(*this);
        if (m_cornice)
            m_attiva = attivata(*this);
    }

    // Its frame, once framed and made active by the window manager.
    std::optional<QRect> cornice() const { return m_attiva ? m_cornice : std::nullopt; }

private:
    std::optional<QRect> m_cornice;
    bool m_attiva = false;
};

// Draws in an archive of the test's own, which the statistics are rebuilt from.
void archivioDiEstrazioni(const QTemporaryDir &cartella, int quante)
{
    gArchivioPath = cartella.path() + QLatin1Char('/');
    gArchivioFiltroDa = 0;
    gArchivioFiltroA = 0;
    QFile f(cartella.filePath(QStringLiteral("Estrazioni.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (int k = 1; k <= quante; ++k) {
        RecordEstrazione r;
        r.Numero = k;
        r.Giorno = uint8_t(1 + k % 28);
        r.Mese = uint8_t(1 + k % 12);
        r.Anno = int16_t(2000 + k / 300);
        for (int i = 1; i <= 10; ++i)
            r.Numeri[std::size_t(i)] = uint8_t(1 + (i * 2 + k) % 20);
        r.Numeri[RecordEstrazione::Numerone] = uint8_t(1 + k % 20);
        f.write(r.codifica());
    }
}

} // namespace

// A window the program asks for near a corner of the area, partly outside it, is shown with its
// whole frame within the area, title bar and borders included, moved no more than it takes: its
// frame touches that corner. A window, not a dialog: the window manager itself keeps a dialog within
// the area, but lets a window stand where the program puts it.
TEST_F(DesktopUtente, AWindowAskedForNearACornerIsShownWithItsWholeFrameWithinTheArea)
{
    const QRect areaQt = inPixelQt(m_area, monitorX().value(0));
    struct Angolo
    {
        const char *dove;
        std::function<QPoint(const QSize &)> chiesta;
        std::function<QPoint(const QRect &)> angolo;
    };
    const Angolo angoli[] = {
        {"the area's bottom-right corner",
         [&](const QSize &d) { return areaQt.bottomRight() - QPoint(d.width(), d.height()) + QPoint(1, 1); },
         [](const QRect &r) { return r.bottomRight(); }},
        {"the area's top-left corner, above and left of it",
         [&](const QSize &) { return areaQt.topLeft() - QPoint(20, 20); },
         [](const QRect &r) { return r.topLeft(); }},
    };
    // Framed as the program's windows are: the one the user works in is on the screen already.
    const FinestraDiLavoro lavoro(0);
    ASSERT_TRUE(lavoro.cornice()) << "the window the user works in was never framed and made active";
    for (const Angolo &a : angoli) {
        SCOPED_TRACE(a.dove);
        QWidget finestra;
        finestra.setWindowTitle(QStringLiteral("Prova"));
        finestra.resize(320, 200);
        finestra.move(a.chiesta(finestra.size()));
        finestra.show();
        const std::optional<QRect> cornice = corniceAssestata(finestra);
        ASSERT_TRUE(cornice) << "never framed by the window manager";
        EXPECT_TRUE(m_area.contains(*cornice))
            << "a window the program asked for near " << a.dove << " is not whole in the area "
            << qPrintable(rettangolo(m_area)) << ": with its frame at " << qPrintable(rettangolo(*cornice))
            << ", " << qPrintable(fuoriPortata(*cornice, m_area));
        EXPECT_LE((a.angolo(*cornice) - a.angolo(m_area)).manhattanLength(), 3)
            << "moved further than it takes to lie in the area: its frame at "
            << qPrintable(rettangolo(*cornice)) << ", the area " << qPrintable(rettangolo(m_area));
    }
}

// A dialog near the bottom of the area that the program makes taller reaches the panel's strip, or
// the screen's bottom, and comes back within the area, higher up, whole and as tall as the program
// made it.
TEST_F(DesktopUtente, ADialogTheProgramMakesTallerComesBackWithinTheArea)
{
    const QRect areaQt = inPixelQt(m_area, monitorX().value(0));
    Dialogo dialogo(QSize(320, 200));
    dialogo.move(areaQt.left() + 40, areaQt.bottom() - 300);
    conDialogo(
        dialogo, [&] { dialogo.exec(); },
        [&](QDialog &, const QRect &prima) {
            ASSERT_TRUE(m_area.contains(prima)) << qPrintable(rettangolo(prima));
            const int crescita = m_area.bottom() - prima.bottom() + 60;
            dialogo.resize(dialogo.width(), dialogo.height() + int(crescita / scala()) + 1);
            const std::optional<QRect> dopo = corniceAssestata(dialogo);
            ASSERT_TRUE(dopo) << "never framed again once made taller";
            EXPECT_GE(dopo->height(), prima.height() + crescita - 2) << qPrintable(rettangolo(*dopo));
            EXPECT_TRUE(m_area.contains(*dopo))
                << "a dialog the program made taller, from " << qPrintable(rettangolo(prima)) << " to "
                << qPrintable(rettangolo(*dopo)) << ", is not whole in the area "
                << qPrintable(rettangolo(m_area)) << ": " << qPrintable(fuoriPortata(*dopo, m_area));
        });
}

// On each monitor, a dialog opens centred over the window it was asked from, by the frames the
// window manager drew around both, to within the pixel or two the text scale rounds; and on that
// window's monitor, where the user works. The window may be maximised, as the main window often is.
// The print preview, which the program itself centres in the area of its owner's monitor, is asked
// from the maximised window, whose frame is that area.
TEST_F(DesktopUtente, ADialogOpensCentredOverItsOwnerByItsFrame)
{
    for (int monitor = 0; monitor < monitorX().size(); ++monitor) {
        for (const bool ingrandita : {false, true}) {
            SCOPED_TRACE(monitor == 0 ? "on the main monitor" : "on the second monitor");
            SCOPED_TRACE(ingrandita ? "over a maximised window" : "over a window");
            const QRect area = areaDiLavoroX(monitor);
            FinestraDiLavoro lavoro(monitor, ingrandita);
            const std::optional<QRect> sotto = lavoro.cornice();
            ASSERT_TRUE(sotto) << "the window the dialog is asked from was never framed and made active";
            const auto centrata = [&](QDialog &dialogo, const QRect &cornice) {
                const QPoint scarto = cornice.center() - sotto->center();
                EXPECT_TRUE(std::abs(scarto.x()) <= 2 && std::abs(scarto.y()) <= 2)
                    << qPrintable(dialogo.windowTitle()) << ", asked from a window whose frame is at "
                    << qPrintable(rettangolo(*sotto)) << ", opens with its frame at "
                    << qPrintable(rettangolo(cornice)) << ": its middle stands "
                    << qPrintable(discosto(scarto)) << " the window's";
                EXPECT_TRUE(area.contains(cornice))
                    << qPrintable(dialogo.windowTitle())
                    << " opens away from the monitor of the window it was asked from, whose area is "
                    << qPrintable(rettangolo(area)) << ": its frame at " << qPrintable(rettangolo(cornice));
            };
            frmAbout informazioni(&lavoro);
            conDialogo(
                informazioni, [&] { informazioni.RunMe(); }, centrata);
            if (ingrandita) {
                frmAnteprima anteprima(&lavoro);
                conDialogo(
                    anteprima,
                    [&] { anteprima.RunMeProspettoTabelleEstrazione(QStringLiteral("Estrazione N. 1"), {}); },
                    centrata);
            }
        }
    }
}

// The development's window (Sviluppo sistema, Elaborazione in prova, Condizioni LINK) opens centred
// over the main window by their frames, wherever the user moved it on either monitor, moved only as
// far as it takes to lie whole in the area of that monitor.
TEST_F(DesktopUtente, TheDevelopmentOpensCentredOverTheWindowItWasAskedFromMovedAwayFromTheMiddle)
{
    clsSistema sistema;
    for (int n = 1; n <= 12; ++n)
        sistema.setPronostico(n, 1);
    const struct
    {
        const char *dove;
        QPoint dalMezzo;
    } posti[] = {{"moved up and left", QPoint(-150, -90)}, {"moved down and right", QPoint(150, 80)}};
    for (int monitor = 0; monitor < monitorX().size(); ++monitor) {
        for (const auto &p : posti) {
            SCOPED_TRACE(monitor == 0 ? "on the main monitor" : "on the second monitor");
            SCOPED_TRACE(p.dove);
            const QRect area = areaDiLavoroX(monitor);
            FinestraDiLavoro lavoro(monitor, false, p.dalMezzo);
            const std::optional<QRect> sotto = lavoro.cornice();
            ASSERT_TRUE(sotto) << "the window the development is asked from was never framed and made active";
            frmElaborazione sviluppo(&lavoro);
            conDialogo(
                sviluppo, [&] { sviluppo.Elabora(1, sistema); },
                [&](QDialog &dialogo, const QRect &cornice) {
                    // Centred over the window, then pushed back into the area by as little as it takes.
                    QRect attesa(QPoint(), cornice.size());
                    attesa.moveCenter(sotto->center());
                    attesa.moveLeft(
                        std::clamp(attesa.left(), area.left(), area.right() + 1 - attesa.width()));
                    attesa.moveTop(std::clamp(attesa.top(), area.top(), area.bottom() + 1 - attesa.height()));
                    const QPoint scarto = cornice.topLeft() - attesa.topLeft();
                    EXPECT_TRUE(std::abs(scarto.x()) <= 2 && std::abs(scarto.y()) <= 2)
                        << qPrintable(dialogo.windowTitle()) << ", asked from a window whose frame is at "
                        << qPrintable(rettangolo(*sotto)) << " in the area " << qPrintable(rettangolo(area))
                        << ", opens with its frame at " << qPrintable(rettangolo(cornice)) << ", not at "
                        << qPrintable(rettangolo(attesa)) << ": its corner stands "
                        << qPrintable(discosto(scarto)) << " where it belongs";
                    EXPECT_TRUE(area.contains(cornice)) << qPrintable(rettangolo(cornice));
                });
        }
    }
}

// The wait while the statistics are rebuilt, with no window to stand over (as at the start): its
// window is made at its own size and opens centred, by its frame, on the monitor of the program's
// window in front.
TEST_F(DesktopUtente, TheWaitWindowOpensAtItsOwnSizeOnTheMonitorOfTheWindowInFront)
{
    const AvanzamentoSubito subito;
    QTemporaryDir archivio;
    ASSERT_TRUE(archivio.isValid());
    archivioDiEstrazioni(archivio, 2000);
    for (int monitor = 0; monitor < monitorX().size(); ++monitor) {
        SCOPED_TRACE(monitor == 0 ? "on the main monitor" : "on the second monitor");
        const QRect area = areaDiLavoroX(monitor);
        FinestraDiLavoro lavoro(monitor);
        ASSERT_TRUE(lavoro.cornice()) << "the window in front was never framed and made active";
        frmArchivioCrea attesa;
        QSize propria;
        std::optional<QRect> cornice;
        bool vista = false;
        // Measured once on the screen, while it is still at work.
        QTimer guarda;
        QObject::connect(&guarda, &QTimer::timeout, [&] {
            if (vista || !attesa.isVisible())
                return;
            vista = true;
            cornice = corniceAssestata(attesa);
            propria = attesa.size();
        });
        guarda.start(0);
        EXPECT_TRUE(attesa.RunMe());
        guarda.stop();
        ASSERT_TRUE(vista) << "the wait window never came on the screen";
        ASSERT_TRUE(cornice) << "the wait window was never framed while it was on the screen";
        const QPoint scarto = cornice->center() - area.center();
        EXPECT_TRUE(std::abs(scarto.x()) <= 2 && std::abs(scarto.y()) <= 2)
            << "the wait window opens with its frame at " << qPrintable(rettangolo(*cornice))
            << ", its middle " << qPrintable(discosto(scarto)) << " the middle of the area "
            << qPrintable(rettangolo(area)) << " of the monitor of the window in front";
        m_osservatore.leggi();
        const QSize fatta = m_osservatore.finestra(uint32_t(attesa.winId())).creata;
        const QSize attesaX = (QSizeF(propria) * scala()).toSize();
        EXPECT_LE((QPoint(fatta.width(), fatta.height()) - QPoint(attesaX.width(), attesaX.height()))
                      .manhattanLength(),
                  2)
            << "the wait window was made " << fatta.width() << " x " << fatta.height()
            << " on the screen, then shown at its own size of " << attesaX.width() << " x "
            << attesaX.height();
    }
}
