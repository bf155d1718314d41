#include "AzioniUtente.h"
#include "Assestamento.h"
#include "Guardiano.h"
#include "Raggiungibile.h"

#include "print/document/VPStampanti.h"
#include "print/preview/forms/frmAnteprima.h"
#include "support/SceltaNellElenco.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

QString senzaAcceleratori(QString testo)
{
    testo.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    testo.remove(QLatin1Char('&'));
    testo.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return testo;
}

QAction *voce(const QList<QAction *> &azioni, const QString &testo)
{
    for (QAction *a : azioni)
        if (a->isVisible() && senzaAcceleratori(a->text()) == testo)
            return a;
    return nullptr;
}

// The menu that popped up last, once it is on the screen; none when it never comes.
QMenu *menuAperto()
{
    QMenu *aperto = nullptr;
    attendiAssestamento(
        [&] {
            aperto = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return aperto && aperto->isVisible();
        },
        Guardiano::LimitePercorso);
    return aperto && aperto->isVisible() ? aperto : nullptr;
}

// A user scrolls a window's scrolling part to bring a control into sight before acting on it, as
// its scroll bars let them; the innermost area scrolls first.
void scorriFinoA(QWidget &controllo)
{
    for (QWidget *w = controllo.parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(w);
            area && area->widget() && area->widget()->isAncestorOf(&controllo))
            area->ensureWidgetVisible(&controllo, 0, 0);
}

// Where on a control a step acts, as the control is when the user acts: a window just shown may
// still be laying its controls out.
using Punto = std::function<QPoint(const QWidget &)>;

QPoint centro(const QWidget &controllo)
{
    return controllo.rect().center();
}

Punto fisso(QPoint dove)
{
    return [dove](const QWidget &) { return dove; };
}

// Notes the step and checks that the user could make it; the point of the control where the user
// acts, or none (after failing the test) when they could not.
std::optional<QPoint> passo(const char *azione, QWidget *controllo, const Punto &dove = centro)
{
    if (!controllo) {
        ADD_FAILURE() << azione << ": no such control";
        return std::nullopt;
    }
    scorriFinoA(*controllo);
    const QString nome = nomeControllo(*controllo);
    const std::string annotato = std::string(azione) + ' ' + nome.toStdString();
    Sentinella::annotaPasso(annotato);
    QString motivo = ostacolo(*controllo, dove(*controllo));
    // A real window system may be settling the window still (a size or place it held a moment
    // before, its controls not laid out yet): the user waits for it to settle before acting, however
    // long a loaded machine takes, and acts where the control is then. One that never settles fails
    // at the journey's bound, the step naming it and why.
    if (!motivo.isEmpty() && QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QPointer<QWidget> vivo(controllo);
        attendiAssestamento(
            [&] {
                motivo = vivo ? ostacolo(*controllo, dove(*controllo)) : QStringLiteral("it went away");
                Sentinella::annotaPasso(annotato +
                                        ", which the user cannot reach yet: " + motivo.toStdString());
                return motivo.isEmpty() || !vivo;
            },
            Guardiano::LimitePercorso);
        Sentinella::annotaPasso(annotato);
    }
    if (motivo.isEmpty())
        return dove(*controllo);
    ADD_FAILURE() << azione << " on " << qPrintable(nome)
                  << ", which the user cannot reach: " << qPrintable(motivo);
    return std::nullopt;
}

// A click gives the focus to a control that takes it by a click; the keys then go there.
void prendiFuoco(QWidget *controllo)
{
    controllo->setFocus(Qt::MouseFocusReason);
}

QPoint puntoVoce(QAbstractItemView *vista, const QModelIndex &indice)
{
    vista->scrollTo(indice);
    return vista->visualRect(indice).center();
}

} // namespace

namespace {

void clicDove(QWidget *controllo, const Punto &dove)
{
    if (const auto punto = passo("click", controllo, dove))
        QTest::mouseClick(controllo, Qt::LeftButton, {}, *punto);
}

} // namespace

void clicIn(QWidget *controllo, QPoint dove)
{
    clicDove(controllo, fisso(dove));
}

void clic(QWidget *controllo)
{
    // A check box or a radio button answers on its box and caption, which may not reach the
    // middle of a wide control: it is clicked on its box.
    const bool aCasella = qobject_cast<QCheckBox *>(controllo) || qobject_cast<QRadioButton *>(controllo);
    clicDove(controllo,
             aCasella ? Punto([](const QWidget &c) { return QPoint(6, c.height() / 2); }) : centro);
}

void doppioClicIn(QWidget *controllo, QPoint dove)
{
    if (!passo("double click", controllo, fisso(dove)))
        return;
    // Qt's test double click has no first press of its own: the first click is sent apart.
    QTest::mouseClick(controllo, Qt::LeftButton, {}, dove);
    QTest::mouseDClick(controllo, Qt::LeftButton, {}, dove);
}

void digita(QWidget *controllo, const QString &testo)
{
    if (!passo("type", controllo))
        return;
    prendiFuoco(controllo);
    QTest::keyClicks(controllo, testo);
}

void tasto(QWidget *controllo, int tasto, Qt::KeyboardModifiers modificatori)
{
    if (!passo("key", controllo))
        return;
    if (!controllo->isWindow())
        prendiFuoco(controllo);
    QTest::keyClick(controllo, Qt::Key(tasto), modificatori);
}

void digitaNelFuoco(const QString &testo)
{
    QWidget *fuoco = QApplication::focusWidget();
    if (passo("type", fuoco))
        QTest::keyClicks(fuoco, testo);
}

void tastoNelFuoco(int tasto)
{
    QWidget *fuoco = QApplication::focusWidget();
    if (passo("key", fuoco))
        QTest::keyClick(fuoco, Qt::Key(tasto));
}

QString testoLetto(QLineEdit *casella)
{
    return passo("read", casella) ? casella->text() : QString();
}

QAbstractButton *pulsante(QWidget &finestra, const QString &testo)
{
    const auto pulsanti = finestra.findChildren<QAbstractButton *>();
    for (QAbstractButton *b : pulsanti)
        if (b->isVisible() && senzaAcceleratori(b->text()) == testo)
            return b;
    ADD_FAILURE() << "no button \"" << qPrintable(testo) << "\" in " << finestra.metaObject()->className();
    return nullptr;
}

void premi(QWidget &finestra, const QString &testo)
{
    if (QAbstractButton *b = pulsante(finestra, testo))
        clic(b);
}

void clicAzione(QWidget &finestra, QAction *azione)
{
    ASSERT_NE(azione, nullptr);
    const auto barre = finestra.findChildren<QToolBar *>();
    for (QToolBar *barra : barre)
        if (QWidget *tasto = barra->widgetForAction(azione)) {
            clic(tasto);
            return;
        }
    ADD_FAILURE() << "no toolbar button for " << qPrintable(azione->text());
}

void scegliIndice(QAbstractItemView *vista, const QModelIndex &indice)
{
    ASSERT_NE(vista, nullptr);
    ASSERT_TRUE(indice.isValid());
    clicIn(vista->viewport(), puntoVoce(vista, indice));
    EXPECT_EQ(vista->currentIndex(), indice) << qPrintable(indice.data().toString());
}

void scegliVoce(QAbstractItemView *vista, const QString &testo)
{
    ASSERT_NE(vista, nullptr);
    const QModelIndexList trovati =
        vista->model()->match(vista->model()->index(0, 0), Qt::DisplayRole, testo, 1, Qt::MatchExactly);
    ASSERT_FALSE(trovati.isEmpty()) << "no item " << qPrintable(testo);
    scegliIndice(vista, trovati.first());
}

void doppioClicVoce(QAbstractItemView *vista, const QModelIndex &indice)
{
    ASSERT_NE(vista, nullptr);
    ASSERT_TRUE(indice.isValid());
    doppioClicIn(vista->viewport(), puntoVoce(vista, indice));
}

void scegliScheda(QTabWidget *schede, const QString &testo)
{
    ASSERT_NE(schede, nullptr);
    QTabBar *linguette = schede->tabBar();
    for (int i = 0; i < linguette->count(); ++i)
        if (linguette->tabText(i) == testo) {
            clicIn(linguette, linguette->tabRect(i).center());
            EXPECT_EQ(schede->currentIndex(), i) << qPrintable(testo);
            return;
        }
    ADD_FAILURE() << "no tab " << qPrintable(testo);
}

void scrivi(QWidget *casella, const QString &testo)
{
    if (!passo("type", casella))
        return;
    prendiFuoco(casella);
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    // Typing over the selection replaces it in one edit, as a box that corrects an emptied
    // text at once (a share count back to 1) expects.
    if (testo.isEmpty())
        QTest::keyClick(casella, Qt::Key_Delete);
    QTest::keyClicks(casella, testo);
}

void menu(QMainWindow &finestra, const QStringList &voci)
{
    ASSERT_FALSE(voci.isEmpty());
    QMenuBar *barra = finestra.menuBar();
    QAction *prima = voce(barra->actions(), voci.first());
    ASSERT_NE(prima, nullptr) << qPrintable(voci.first());
    clicIn(barra, barra->actionGeometry(prima).center());
    for (qsizetype i = 1; i < voci.size(); ++i) {
        QMenu *aperto = menuAperto();
        ASSERT_NE(aperto, nullptr) << "menu not open before " << qPrintable(voci.at(i));
        QAction *a = voce(aperto->actions(), voci.at(i));
        ASSERT_NE(a, nullptr) << qPrintable(voci.at(i));
        ASSERT_TRUE(a->isEnabled()) << qPrintable(voci.at(i)) << " is disabled";
        const QPoint dove = aperto->actionGeometry(a).center();
        Sentinella::annotaPasso("menu " + voci.join(QStringLiteral(" > ")).toStdString());
        if (!passo("menu item", aperto, fisso(dove)))
            return;
        QTest::mouseMove(aperto, dove);
        // The last click runs the command; the windows it opens answer to the watchdog meanwhile.
        QTest::mouseClick(aperto, Qt::LeftButton, {}, dove);
    }
}

void menuDaTastiera(QWidget &finestra, const QString &lettere)
{
    ASSERT_FALSE(lettere.isEmpty());
    Sentinella::annotaPasso("menu keys Alt+" + lettere.toStdString());
    // The keys go to the window in front, which a desktop gives back to the window a dialog closed
    // over; offscreen nothing does, and the user's click on its title would.
    if (!finestra.isActiveWindow()) {
        finestra.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&finestra, int(Guardiano::LimitePercorso.count())))
            << "the window never came in front";
    }
    tasto(&finestra, lettere.at(0).toUpper().unicode(), Qt::AltModifier);
    for (qsizetype i = 1; i < lettere.size(); ++i) {
        QMenu *aperto = menuAperto();
        ASSERT_NE(aperto, nullptr) << "no menu open for the key " << lettere.at(i).toLatin1();
        // The last key runs the command; the windows it opens answer to the watchdog meanwhile.
        if (passo("key", aperto))
            QTest::keyClick(aperto, lettere.at(i).toLatin1());
    }
}

QStringList vociMenu(QMainWindow &finestra, const QString &voce)
{
    QMenuBar *barra = finestra.menuBar();
    QAction *azione = ::voce(barra->actions(), voce);
    if (!azione) {
        ADD_FAILURE() << "no menu " << qPrintable(voce);
        return {};
    }
    clicIn(barra, barra->actionGeometry(azione).center());
    QMenu *aperto = menuAperto();
    if (!aperto) {
        ADD_FAILURE() << "the menu " << qPrintable(voce) << " did not open";
        return {};
    }
    const QRect schermo = aperto->screen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(aperto->frameGeometry()))
        << "the menu " << qPrintable(voce) << " is " << aperto->width() << " x " << aperto->height() << " at "
        << aperto->x() << ", " << aperto->y() << " on a screen of " << schermo.width() << " x "
        << schermo.height();
    QStringList voci;
    const auto azioni = aperto->actions();
    for (const QAction *a : azioni)
        if (a->isVisible() && !a->isSeparator())
            voci << senzaAcceleratori(a->text());
    QTest::keyClick(aperto, Qt::Key_Escape);
    return voci;
}

void expectTestiQt(QWidget &dialogo, const QStringList &testi)
{
    QStringList mostrati;
    const auto etichette = dialogo.findChildren<QLabel *>();
    for (const QLabel *l : etichette)
        if (l->isVisible())
            mostrati << senzaAcceleratori(l->text());
    const auto pulsanti = dialogo.findChildren<QAbstractButton *>();
    for (const QAbstractButton *b : pulsanti)
        if (b->isVisible())
            mostrati << senzaAcceleratori(b->text());
    for (const QString &testo : testi)
        EXPECT_TRUE(mostrati.contains(testo))
            << qPrintable(descriviFinestra(dialogo)) << " does not say \"" << qPrintable(testo)
            << "\"; it shows: " << qPrintable(mostrati.join(QStringLiteral(" | ")));
}

void scegliFile(QWidget &dialogo, const QString &percorso)
{
    auto *file = qobject_cast<QFileDialog *>(&dialogo);
    ASSERT_NE(file, nullptr) << "not Qt's own file dialog";
    expectTestiQt(dialogo, {QStringLiteral("Nome del file:"), QStringLiteral("Cerca in:"),
                            file->acceptMode() == QFileDialog::AcceptSave ? QStringLiteral("Salva")
                                                                          : QStringLiteral("Apri"),
                            QStringLiteral("Annulla")});
    auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    scrivi(nome, percorso);
    tasto(nome, Qt::Key_Return);
}

namespace {

// The row of a file dialog's list of files that shows the name, once the list has it.
QModelIndex voceElencata(QAbstractItemView &elenco, const QString &nome)
{
    QModelIndex trovata;
    // The list is filled from a thread of its own, each new row an event. A name the list never shows
    // is failed by the caller, with what it shows.
    attendiAssestamento(
        [&] {
            const QModelIndex cartella = elenco.rootIndex();
            for (int r = 0; r < elenco.model()->rowCount(cartella) && !trovata.isValid(); ++r)
                if (const QModelIndex i = elenco.model()->index(r, 0, cartella); i.data().toString() == nome)
                    trovata = i;
            return trovata.isValid();
        },
        Guardiano::LimitePercorso);
    return trovata;
}

QStringList vociElencate(QAbstractItemView &elenco)
{
    QStringList voci;
    const QModelIndex cartella = elenco.rootIndex();
    for (int r = 0; r < elenco.model()->rowCount(cartella); ++r)
        voci << elenco.model()->index(r, 0, cartella).data().toString();
    return voci;
}

} // namespace

void scegliFileElencato(QWidget &dialogo, const QString &cartella, const QString &nome)
{
    auto *file = qobject_cast<QFileDialog *>(&dialogo);
    ASSERT_NE(file, nullptr) << "not Qt's own file dialog";
    expectTestiQt(dialogo,
                  {QStringLiteral("Nome del file:"), QStringLiteral("Apri"), QStringLiteral("Annulla")});
    auto *casella = dialogo.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (QDir(file->directory()) != QDir(cartella)) {
        scrivi(casella, cartella);
        tasto(casella, Qt::Key_Return);
    }
    // The list of files shows as a list or as a table of details, as the user last had it.
    QAbstractItemView *elenco = nullptr;
    for (const char *vista : {"listView", "treeView"})
        if (auto *v = dialogo.findChild<QAbstractItemView *>(QLatin1String(vista)); v && v->isVisible())
            elenco = v;
    ASSERT_NE(elenco, nullptr);
    const QModelIndex voce = voceElencata(*elenco, nome);
    if (!voce.isValid()) {
        ADD_FAILURE() << qPrintable(descriviFinestra(dialogo)) << " does not list " << qPrintable(nome)
                      << " in " << qPrintable(file->directory().path())
                      << "; it lists: " << qPrintable(vociElencate(*elenco).join(QStringLiteral(", ")));
        premi(dialogo, QStringLiteral("Annulla"));
        return;
    }
    scegliIndice(elenco, voce);
    premi(dialogo, QStringLiteral("Apri"));
}

void stampaSuPdf(QWidget &dialogo, const QString &percorso)
{
    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
    ASSERT_NE(stampanti, nullptr) << "not Qt's print dialog";
    expectTestiQt(dialogo, {QStringLiteral("Nome:"), QStringLiteral("Stampa"), QStringLiteral("Annulla")});
    // The PDF output is the last entry, after the printers the system has.
    tasto(stampanti, Qt::Key_End);
    scrivi(dialogo.findChild<QLineEdit *>(QStringLiteral("filename")), percorso);
    auto *pulsanti = dialogo.findChild<QDialogButtonBox *>();
    ASSERT_NE(pulsanti, nullptr);
    clic(pulsanti->button(QDialogButtonBox::Ok));
}

namespace {

// Fails when, while a dialog is open, another window shows over it; a list dropped from one of its
// boxes, or a tip, is part of it.
class VegliaSopra : public QObject
{
public:
    explicit VegliaSopra(QWidget &dialogo) : m_dialogo(&dialogo) { qApp->installEventFilter(this); }
    ~VegliaSopra() override { qApp->removeEventFilter(this); }
    VegliaSopra(const VegliaSopra &) = delete;
    VegliaSopra &operator=(const VegliaSopra &) = delete;

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        auto *finestra = qobject_cast<QWidget *>(oggetto);
        if (evento->type() == QEvent::Show && m_dialogo && m_dialogo->isVisible() && finestra &&
            finestra->isWindow() && finestra != m_dialogo && finestra->windowType() != Qt::ToolTip &&
            finestra->windowType() != Qt::Popup)
            ADD_FAILURE() << "the slip dialog is covered by " << qPrintable(descriviFinestra(*finestra));
        return false;
    }

private:
    QPointer<QWidget> m_dialogo;
};

} // namespace

void schedineSuPdf(QWidget &dialogo, Guardiano &guardiano, const QString &percorso, SceltaStampante scelta)
{
    // A progress window made before the question shows itself over it as soon as its delay
    // runs out: none may be waiting while the dialog is open, and none may show over it.
    const auto progressi = QApplication::allWidgets();
    for (QWidget *w : progressi)
        if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isWindow() && !p->isVisible())
            ADD_FAILURE() << "a progress window waits to show over the slip dialog: "
                          << qPrintable(descriviFinestra(*p));
    std::optional<VegliaSopra> veglia(std::in_place, dialogo);
    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("cboSKStampante"));
    ASSERT_NE(stampanti, nullptr) << "not the slip print dialog";
    if (scelta == SceltaStampante::PdfScelto && passo("pick", stampanti))
        scegliNellElenco(*stampanti, stampantePdf());
    EXPECT_EQ(stampanti->currentText(), stampantePdf())
        << (scelta == SceltaStampante::ComeProposta ? "the slip printer the program proposes" : "");
    guardiano.atteso("QFileDialog", [percorso](QWidget &file) { scegliFile(file, percorso); });
    // The job's own windows, the file's question first, come over the dialog, which stays open
    // until the job is done.
    veglia.reset();
    premi(dialogo, QStringLiteral("Stampa"));
}

void anteprimaSuPdf(QWidget &anteprima, Guardiano &guardiano, const QString &percorso)
{
    auto *vista = qobject_cast<frmAnteprima *>(&anteprima);
    ASSERT_NE(vista, nullptr) << "not the print preview";
    guardiano.atteso("QMessageBox", [](QWidget &avviso) {
        EXPECT_EQ(static_cast<QMessageBox &>(avviso).text(),
                  QStringLiteral("Nessun sistema di stampa è in funzione su questo computer: la stampa va su "
                                 "file PDF."));
        premi(avviso, QStringLiteral("OK"));
    });
    guardiano.atteso("QFileDialog", [percorso](QWidget &file) { scegliFile(file, percorso); });
    clicAzione(*vista, vista->azione(QStringLiteral("Stampa")));
    clicAzione(*vista, vista->azione(QStringLiteral("Chiudi")));
}
