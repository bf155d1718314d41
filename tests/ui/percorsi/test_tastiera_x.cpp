#include "Assestamento.h"
#include "DesktopX.h"
#include "OsservatoreX.h"
#include "Percorso.h"
#include "ProprietaX.h"

#include "support/LimiteAttesa.h"

#include "ui/main/frmMain.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

// Key symbols of the X keyboard map.
constexpr xcb_keysym_t simboloP = 0x0070;
constexpr xcb_keysym_t simboloEsc = 0xff1b;
constexpr xcb_keysym_t simboloF3 = 0xffc0;

// A user's fresh starts, each with Progetto > Pronostico > OK: a keyboard lost there was lost at
// random, after about one start in two.
constexpr int avvii = 10;

// How long the program may take to read a key once the X server has it, however loaded the machine:
// only a program that stopped reading reaches it.
constexpr auto attesa = LimiteAttesa;

xcb_window_t fuocoX()
{
    xcb_connection_t *connessione = connessioneQtX();
    const std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> risposta(
        xcb_get_input_focus_reply(connessione, xcb_get_input_focus(connessione), nullptr), &std::free);
    return risposta ? risposta->focus : xcb_window_t(XCB_NONE);
}

xcb_keycode_t codiceTasto(xcb_keysym_t simbolo)
{
    xcb_connection_t *connessione = connessioneQtX();
    const xcb_setup_t *setup = xcb_get_setup(connessione);
    const int quanti = setup->max_keycode - setup->min_keycode + 1;
    const std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> mappa(
        xcb_get_keyboard_mapping_reply(
            connessione, xcb_get_keyboard_mapping(connessione, setup->min_keycode, uint8_t(quanti)), nullptr),
        &std::free);
    if (!mappa)
        return 0;
    const xcb_keysym_t *simboli = xcb_get_keyboard_mapping_keysyms(mappa.get());
    const int perTasto = mappa->keysyms_per_keycode;
    for (int codice = 0; codice < quanti; ++codice)
        for (int i = 0; i < perTasto; ++i)
            if (simboli[codice * perTasto + i] == simbolo)
                return xcb_keycode_t(setup->min_keycode + codice);
    return 0;
}

// The marks the test sends after each key it types, as the program reads them from the X server:
// once a mark has come, the program has read the key sent before it too.
class SegniLetti : public QAbstractNativeEventFilter
{
public:
    SegniLetti() : m_segno(atomoX(connessioneQtX(), "CV_SEGNO_TASTIERA"))
    {
        qApp->installNativeEventFilter(this);
    }
    ~SegniLetti() override { qApp->removeNativeEventFilter(this); }
    SegniLetti(const SegniLetti &) = delete;
    SegniLetti &operator=(const SegniLetti &) = delete;

    xcb_atom_t segno() const { return m_segno; }
    uint32_t letti() const { return m_letti; }

    bool nativeEventFilter(const QByteArray &tipo, void *messaggio, qintptr *) override
    {
        const auto *evento = static_cast<const xcb_generic_event_t *>(messaggio);
        if (tipo == "xcb_generic_event_t" && (evento->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *segno = static_cast<const xcb_client_message_event_t *>(messaggio);
            if (segno->type == m_segno)
                m_letti = std::max(m_letti, segno->data.data32[0]);
        }
        return false;
    }

private:
    xcb_atom_t m_segno;
    uint32_t m_letti = 0;
};

// A key pressed and released on the keyboard, with the modifiers held: the X server takes it to the
// window that has its input focus, whichever that is, as it takes what the user types, and the
// program reads it from the X server as it reads the user's keys. Returns once the program has read
// it and handled what it brought; false when it never does.
bool tastoX(xcb_keysym_t simbolo, uint16_t modificatori = 0)
{
    static SegniLetti segni;
    static uint32_t inviati = 0;
    xcb_connection_t *connessione = connessioneQtX();
    const xcb_keycode_t codice = codiceTasto(simbolo);
    EXPECT_NE(codice, 0) << "no key for the symbol " << simbolo << " in the X keyboard map";
    const xcb_window_t radice = xcb_setup_roots_iterator(xcb_get_setup(connessione)).data->root;
    const xcb_window_t fuoco = fuocoX();
    for (const auto &[tipo, maschera] : {std::pair{XCB_KEY_PRESS, XCB_EVENT_MASK_KEY_PRESS},
                                         std::pair{XCB_KEY_RELEASE, XCB_EVENT_MASK_KEY_RELEASE}}) {
        xcb_key_press_event_t evento = {};
        evento.response_type = uint8_t(tipo);
        evento.detail = codice;
        evento.time = XCB_CURRENT_TIME;
        evento.root = radice;
        evento.event = fuoco;
        evento.child = XCB_NONE;
        evento.state = modificatori;
        evento.same_screen = 1;
        xcb_send_event(connessione, 1, XCB_SEND_EVENT_DEST_ITEM_FOCUS, maschera,
                       reinterpret_cast<const char *>(&evento));
    }
    // The mark follows the key to the window that has the focus, a window of the program's.
    xcb_client_message_event_t segno = {};
    segno.response_type = XCB_CLIENT_MESSAGE;
    segno.format = 32;
    segno.window = fuoco;
    segno.type = segni.segno();
    segno.data.data32[0] = ++inviati;
    xcb_send_event(connessione, 0, fuoco, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&segno));
    xcb_flush(connessione);
    const uint32_t atteso = inviati;
    return attendiAssestamento([&] { return segni.letti() >= atteso; }, attesa);
}

QMenu *menuMostrato()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    return menu && menu->isVisible() ? menu : nullptr;
}

QString nomeFinestraX(xcb_window_t finestra)
{
    const auto finestre = QApplication::topLevelWidgets();
    for (const QWidget *w : finestre)
        if (w->windowHandle() && xcb_window_t(w->windowHandle()->winId()) == finestra)
            return QStringLiteral("%1 (\"%2\")")
                .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
    return QStringLiteral("0x%1, no window of the program").arg(finestra, 0, 16);
}

// Every time the X server maps a development window of the program, as a window manager or any other
// client of the display learns it: each is watched, on a connection of the test's own, from the
// moment the program shows it, before the program can ask for it to be mapped.
class MappatureSviluppo : public QObject
{
public:
    explicit MappatureSviluppo(const QByteArray &display)
        : m_connessione(xcb_connect(display.constData(), nullptr))
    {
        qApp->installEventFilter(this);
    }
    ~MappatureSviluppo() override
    {
        qApp->removeEventFilter(this);
        xcb_disconnect(m_connessione);
    }
    MappatureSviluppo(const MappatureSviluppo &) = delete;
    MappatureSviluppo &operator=(const MappatureSviluppo &) = delete;

    // How many times they were mapped so far, once the X server has handled all the program asked.
    int mappature()
    {
        xcb_connection_t *programma = connessioneQtX();
        std::free(xcb_get_input_focus_reply(programma, xcb_get_input_focus(programma), nullptr));
        std::free(xcb_get_input_focus_reply(m_connessione, xcb_get_input_focus(m_connessione), nullptr));
        while (xcb_generic_event_t *evento = xcb_poll_for_event(m_connessione)) {
            if ((evento->response_type & 0x7f) == XCB_MAP_NOTIFY)
                ++m_mappature;
            std::free(evento);
        }
        return m_mappature;
    }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::Show && oggetto->inherits("frmElaborazione")) {
            const auto finestra = xcb_window_t(static_cast<QWidget *>(oggetto)->winId());
            const uint32_t eventi = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
            std::free(xcb_request_check(
                m_connessione,
                xcb_change_window_attributes_checked(m_connessione, finestra, XCB_CW_EVENT_MASK, &eventi)));
        }
        return false;
    }

private:
    xcb_connection_t *m_connessione;
    int m_mappature = 0;
};

// The program on a desktop of the test's own, at the desktop's type.
class TastieraX : public Percorso
{
protected:
    void SetUp() override
    {
        if (!desktopXMancante().isEmpty())
            GTEST_SKIP() << "no desktop of the test's own: " << qPrintable(desktopXMancante());
        if (const int punti = desktopDelProgramma().puntiCarattere; punti > 0) {
            QFont carattere = QApplication::font();
            carattere.setPointSize(punti);
            QApplication::setFont(carattere);
        }
        m_mappature = std::make_unique<MappatureSviluppo>(qgetenv("DISPLAY"));
        Percorso::SetUp();
    }

    // Where the keyboard is once the program and the window manager have done all they had to (the
    // focus given to a window just mapped, or back to the window below one that closed): empty when
    // it is on the window, otherwise where it is.
    QString tastieraAltrove(const QWidget &finestra)
    {
        attendiAssestamento([] { return true; }, attesa);
        xcb_connection_t *programma = connessioneQtX();
        std::free(xcb_get_input_focus_reply(programma, xcb_get_input_focus(programma), nullptr));
        m_osservatore.attendiGestore();
        const xcb_window_t fuoco = fuocoX();
        if (fuoco == xcb_window_t(finestra.windowHandle()->winId()))
            return {};
        const QWidget *attiva = QApplication::activeWindow();
        return QStringLiteral("the X input focus is on %1, Qt's active window is %2")
            .arg(nomeFinestraX(fuoco),
                 attiva ? QString::fromLatin1(attiva->metaObject()->className()) : QStringLiteral("none"));
    }

    // Alt+P, typed on the keyboard once the window manager has given the main window back its input
    // focus, opens the Progetto menu, and Esc closes it. Empty when it did, or what the user met, as
    // soon as a key does not reach the main window.
    QString altPApreProgetto()
    {
        frmMain &principale = finestra();
        if (const QString altrove = tastieraAltrove(principale); !altrove.isEmpty())
            return QStringLiteral("what the user types does not reach the main window: ") + altrove;
        const QList<QAction *> menu = principale.menuBar()->actions();
        const auto progetto = std::find_if(menu.cbegin(), menu.cend(), [](const QAction *a) {
            return a->text() == QLatin1String("&Progetto");
        });
        if (progetto == menu.cend())
            return QStringLiteral("the menu bar has no Progetto");
        if (!tastoX(simboloP, XCB_MOD_MASK_1))
            return QStringLiteral("the program never read Alt+P, typed on the keyboard");
        QMenu *aperta = menuMostrato();
        if (aperta != (*progetto)->menu()) {
            const QWidget *attiva = QApplication::activeWindow();
            if (aperta)
                aperta->close();
            return QStringLiteral("what the user types does not reach the main window: Alt+P, typed on the "
                                  "keyboard there, opened %1; Qt's active window is %2")
                .arg(aperta ? QStringLiteral("another menu") : QStringLiteral("nothing"),
                     attiva ? QString::fromLatin1(attiva->metaObject()->className())
                            : QStringLiteral("none"));
        }
        if (!tastoX(simboloEsc))
            return QStringLiteral("the program never read Esc, typed on the keyboard");
        if (menuMostrato()) {
            aperta->close();
            return QStringLiteral("Esc, typed on the keyboard, left the Progetto menu open");
        }
        return {};
    }

    OsservatoreX m_osservatore;
    std::unique_ptr<MappatureSviluppo> m_mappature;
};

} // namespace

// After Progetto > Pronostico > OK the program counts the columns out of sight: nothing of it comes
// on the screen, and the keyboard is the main window's again, a menu letter typed on the keyboard
// opening its menu, in every one of a series of fresh starts.
TEST_F(TastieraX, AfterPronosticoOkTheKeyboardReachesTheMainWindow)
{
    for (int avvio = 1; avvio <= avvii; ++avvio) {
        nuovoSistema(QStringLiteral("Tastiera"));
        digitaPronostico(12);
        ASSERT_EQ(m_mappature->mappature(), 0)
            << "start " << avvio << ": the development's window came on the screen to count the columns";
        const QString fallimento = altPApreProgetto();
        ASSERT_TRUE(fallimento.isEmpty()) << "start " << avvio << " of " << avvii
                                          << ", after Progetto > Pronostico > OK: " << qPrintable(fallimento);
        // The program asks whether to save the system before it closes.
        guardiano.attesoTitolo(QStringLiteral("Ombracolino Corvalindo"),
                               [](QWidget &m) { premi(m, QStringLiteral("No")); });
        if (avvio < avvii)
            ASSERT_NO_FATAL_FAILURE(riavvia());
        else
            esci();
    }
}

// A dialog opened and closed from the keyboard gives it back to the main window: F3 opens
// Configurazione, which has the keyboard, Esc closes it, and a menu letter then opens its menu.
TEST_F(TastieraX, ADialogClosedFromTheKeyboardGivesItBackToTheMainWindow)
{
    QString configurazioneAltrove = QStringLiteral("Configurazione never came");
    bool chiusa = false;
    guardiano.atteso("frmOptions", [&](QWidget &configurazione) {
        configurazioneAltrove = tastieraAltrove(configurazione);
        if (!configurazioneAltrove.isEmpty())
            return;
        const QPointer<QWidget> viva(&configurazione);
        chiusa = tastoX(simboloEsc) && (!viva || !viva->isVisible());
    });
    const QString principaleAltrove = tastieraAltrove(finestra());
    ASSERT_TRUE(principaleAltrove.isEmpty())
        << "what the user types does not reach the main window: " << qPrintable(principaleAltrove);
    ASSERT_TRUE(tastoX(simboloF3)) << "the program never read F3, typed on the keyboard";
    guardiano.attendi();
    ASSERT_TRUE(configurazioneAltrove.isEmpty())
        << "what the user types does not reach Configurazione, opened with F3: "
        << qPrintable(configurazioneAltrove);
    EXPECT_TRUE(chiusa) << "Esc, typed on the keyboard, left Configurazione open";
    const QString fallimento = altPApreProgetto();
    EXPECT_TRUE(fallimento.isEmpty()) << "after Configurazione closed: " << qPrintable(fallimento);
}

int main(int argc, char **argv)
{
    const DesktopX::Configurazione desktop = desktopDallaRigaDiComando(argc, argv);
    return eseguiTestSuDesktopX(argc, argv, desktop);
}
