#include "DesktopX.h"
#include "DialoghiSulDesktop.h"
#include "ProprietaX.h"

#include "core/forms/PrompterQt.h"
#include "shop/automatic/forms/frmBancoStampa.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QInputDialog>
#include <QLayout>
#include <QList>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

// A title as the window manager draws it in the title bar over the program's windows, read from the
// screen as a user's eyes read it.

namespace {

// The title bar over the window framed at `cornice`, as the X server shows it.
QImage barraDelTitoloX(const QWidget &finestra, const QRect &cornice)
{
    xcb_connection_t *x = connessioneQtX();
    const std::vector<uint32_t> bordi = valoriX(x, xcb_window_t(finestra.winId()), "_NET_FRAME_EXTENTS");
    if (!x || bordi.size() != 4 || bordi[2] == 0)
        return {};
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_get_image_cookie_t richiesta =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, radice, int16_t(cornice.x()), int16_t(cornice.y()),
                      uint16_t(cornice.width()), uint16_t(bordi[2]), ~0u);
    const std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> immagine(
        xcb_get_image_reply(x, richiesta, nullptr), &std::free);
    // The test's desktop has 24 bits of colour, which the server hands as 32 a pixel.
    if (!immagine || immagine->depth != 24 ||
        xcb_get_image_data_length(immagine.get()) != cornice.width() * int(bordi[2]) * 4)
        return {};
    return QImage(xcb_get_image_data(immagine.get()), cornice.width(), int(bordi[2]), QImage::Format_RGB32)
        .copy();
}

// What the bar shows besides its background, column by column from the left: the icon, the title
// and the buttons, without the room between them. The background is the column the bar shows most.
QList<QByteArray> disegnatoSullaBarra(const QImage &barra)
{
    QList<QByteArray> colonne;
    QHash<QByteArray, int> volte;
    for (int x = 0; x < barra.width(); ++x) {
        QByteArray colonna;
        for (int y = 0; y < barra.height(); ++y) {
            const QRgb punto = barra.pixel(x, y);
            colonna.append(reinterpret_cast<const char *>(&punto), sizeof(punto));
        }
        ++volte[colonna];
        colonne.append(colonna);
    }
    QByteArray sfondo;
    for (auto i = volte.cbegin(); i != volte.cend(); ++i)
        if (i.value() > volte.value(sfondo))
            sfondo = i.key();
    colonne.removeAll(sfondo);
    return colonne;
}

// The title bar over the window framed at `propria` and over the same window made far wider, where
// nothing can be cut, as the X server shows them.
struct BarreDelTitolo
{
    QImage propria;
    std::optional<QRect> corniceLarga;
    QImage larga;
};

BarreDelTitolo barreDelTitolo(QWidget &finestra, const QRect &propria)
{
    BarreDelTitolo barre;
    barre.propria = barraDelTitoloX(finestra, propria);
    // A window that its layout holds at its size is let go for the wider one.
    if (finestra.layout())
        finestra.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    finestra.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    finestra.resize(finestra.width() + 300, finestra.height());
    // Read once the window manager has brought it whole on the screen again.
    barre.corniceLarga = attendiCornice(finestra, [&](const QRect &r) {
        return r.width() >= propria.width() + 250 && schermoX().contains(r);
    });
    if (barre.corniceLarga)
        barre.corniceLarga = corniceAssestata(finestra);
    if (barre.corniceLarga)
        barre.larga = barraDelTitoloX(finestra, *barre.corniceLarga);
    return barre;
}

} // namespace

// A question whose line is shorter than its title ("Stampa Cedole" asks for a number of copies) opens
// wide enough for the window manager to draw its title whole beside the bar's icon and buttons: the
// bar shows just what it shows over the same box made far wider, where nothing can be cut.
TEST_F(DesktopUtente, AShortQuestionShowsItsWholeTitleInTheTitleBar)
{
    bool vista = false;
    // The box is made inside the question: it is read once on the screen, framed and made active.
    std::optional<QRect> propria, larga;
    QImage barraPropria, barraLarga;
    QTimer cerca;
    QObject::connect(&cerca, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (vista || !box || !box->isVisible())
            return;
        vista = true;
        cerca.stop();
        propria = corniceAssestata(*box);
        if (propria && attivata(*box)) {
            // The pointer away from the buttons, which light up under it.
            m_osservatore.puntaA(m_area.bottomRight());
            propria = corniceAssestata(*box);
            if (propria) {
                const BarreDelTitolo barre = barreDelTitolo(*box, *propria);
                barraPropria = barre.propria;
                larga = barre.corniceLarga;
                barraLarga = barre.larga;
            }
        }
        box->reject();
    });
    cerca.start(10);
    PrompterQt prompter;
    prompter.inputBox(QStringLiteral("Inserire il numero copie:"), QStringLiteral("Stampa Cedole"),
                      QStringLiteral("1"));
    ASSERT_TRUE(vista) << "the question never came on the screen";
    ASSERT_TRUE(propria) << "the question was never framed and made active by the window manager";
    ASSERT_TRUE(larga && larga->width() >= propria->width() + 250) << "the question could not be widened";
    ASSERT_FALSE(barraPropria.isNull()) << "the title bar could not be read from the screen";
    ASSERT_FALSE(barraLarga.isNull()) << "the widened title bar could not be read from the screen";
    EXPECT_TRUE(disegnatoSullaBarra(barraPropria) == disegnatoSullaBarra(barraLarga))
        << "the title bar of the question, " << propria->width()
        << " pixels wide with its frame, does not show the title as the bar " << larga->width()
        << " pixels wide shows it: the window manager cut it";
}

// The shop's print menu (Ricevitoria > Sistemi da Banco > Genera, and Ridotti Automatici), whose buttons
// alone would leave it narrower than its title "Menu Stampa", opens wide enough for the window manager
// to draw that title whole.
TEST_F(DesktopUtente, TheShopsPrintMenuShowsItsWholeTitleInTheTitleBar)
{
    frmBancoStampa menu;
    std::optional<QRect> larga;
    QRect propria;
    QImage barraPropria, barraLarga;
    conDialogo(
        menu, [&] { menu.exec(); },
        [&](QDialog &d, const QRect &cornice) {
            // The pointer away from the buttons, which light up under it.
            m_osservatore.puntaA(m_area.bottomRight());
            propria = corniceAssestata(d).value_or(cornice);
            const BarreDelTitolo barre = barreDelTitolo(d, propria);
            barraPropria = barre.propria;
            larga = barre.corniceLarga;
            barraLarga = barre.larga;
        });
    ASSERT_TRUE(larga && larga->width() >= propria.width() + 250) << "the menu could not be widened";
    ASSERT_FALSE(barraPropria.isNull()) << "the title bar could not be read from the screen";
    ASSERT_FALSE(barraLarga.isNull()) << "the widened title bar could not be read from the screen";
    EXPECT_TRUE(disegnatoSullaBarra(barraPropria) == disegnatoSullaBarra(barraLarga))
        << "the title bar of the menu, " << propria.width()
        << " pixels wide with its frame, does not show the title as the bar " << larga->width()
        << " pixels wide shows it: the window manager cut it";
}
