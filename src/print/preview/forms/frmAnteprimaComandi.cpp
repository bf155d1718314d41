/*
 * Builds the preview dialog and answers its menus and toolbar. Menu items and toolbar buttons are
 * separate actions that run the same member functions, and they are kept by key in m_azioni, where
 * the zoom code finds the marks to set. The constructor installs the layout before the menu and
 * toolbar, which attach to it, and adds the view last so that it stands below them. Paging
 * commands read the page count from the document and pass a page number to the view. Zoom commands
 * record mode and percent in m_dati, hand them to the view and redo the marks of the Zoom menu.
 */
#include "print/preview/forms/frmAnteprima.h"

#include "core/Arrotonda.h"
#include "core/NumeroIniziale.h"
#include "core/Prompter.h"
#include "core/forms/SpazioSchermo.h"
#include "print/preview/forms/VPAnteprimaVista.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

// The preview's window, its menus and toolbar, and the commands that page and zoom through the report.

namespace {

// Slot 0 is a filler, so that a menu item's number, 1 to 7, is its index here and in
// m_zoomPercento: item 3 is 75.
constexpr std::array<int, 8> Percentuali = {0, 25, 50, 75, 100, 150, 200, 400};

// Toolbar pictures drawn here, so that they follow the window's palette.
QIcon icona(const QString &testo)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont f = painter.font();
    // One or two characters are drawn at 16 pixels; longer text such as "100%" drops to 11 to fit
    // the 32 pixel picture.
    f.setPixelSize(testo.size() > 2 ? 11 : 16);
    f.setBold(true);
    painter.setFont(f);
    painter.setPen(QColor(31, 95, 139));
    painter.drawText(p.rect(), Qt::AlignCenter, testo);
    return QIcon(p);
}

// A printer: its body, the paper coming out and the sheet going in.
QIcon iconaStampante()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(31, 95, 139), 2));
    painter.setBrush(Qt::white);
    painter.drawRect(9, 3, 14, 9);
    painter.setBrush(QColor(200, 215, 230));
    painter.drawRoundedRect(3, 11, 26, 12, 3, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(9, 19, 14, 10);
    return QIcon(p);
}

// Thumbnail pictures of the zoom modes: a few pages as outlined boxes.
QIcon iconaPagine(int colonne, int righe, bool larga)
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QColor(31, 95, 139));
    painter.setBrush(Qt::white);
    // The boxes share 26 pixels with a gap of 3 between them. Three columns give 26 / 3 - 2 = 6
    // pixels each, starting at 3, 12 and 21; two rows give 11, starting at 3 and 17. The wide box
    // ignores the column count, so it suits one column only: a second would start at 34, outside
    // the picture.
    const int w = larga ? 28 : 26 / colonne - 2, h = 26 / righe - 2;
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            painter.drawRect(3 + c * (w + 3), 3 + r * (h + 3), w, h);
    return QIcon(p);
}

} // namespace

frmAnteprima::frmAnteprima(QWidget *parent) : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    setWindowIcon(iconaPagine(1, 1, false));
    m_vista = new VPAnteprimaVista;
    // The view works on the document inside m_dati, the same one whose PageCount the paging
    // commands read.
    m_vista->setDocumento(&m_dati.vp);
    // Must exist before creaMenu and creaBarra, which both reach it through layout().
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 7, 7); // 60 twips from the left, 100 from right and bottom
    layout->setSpacing(2);
    creaMenu();
    creaBarra();
    layout->addWidget(m_vista, 1);
    // The opening state is width mode with 100 percent in reserve, for the Zoom button to apply.
    // It agrees with the button's first icon and with m_immagineZoom starting at 16, which is 12 +
    // item 4.
    m_dati.ModoZoom = VPAnteprimaVista::ModoLarghezza;
    m_dati.PercentualeZoom = 100;
    m_vista->setZoom(100);
    m_vista->setZoomMode(VPAnteprimaVista::ModoLarghezza);
    // Needs the menu already built. setChecked does not emit triggered, so this only sets the mark
    // and runs no zoom command.
    m_azioni.value(QStringLiteral("mnuZoomLarghezza"))->setChecked(true);
    resize(entroSchermo(*this, QSize(900, 700)));
    // Restored, the preview stands in the screen's area: Qt would centre it on its parent and let
    // the frame pass the area's edge.
    move(posizioneCentrata(*this));
}

// The view, the bars and the actions are child objects of the window, so Qt deletes them with it.
frmAnteprima::~frmAnteprima() = default;

// Makes an action owned by the window and files it under chiave; the caller still has to put it on
// a menu or bar. Keys must be unique, because a second insert would replace the first in m_azioni:
// menu keys start with "mnu", toolbar keys do not.
QAction *frmAnteprima::nuovaAzione(const QString &chiave, const QString &testo,
                                   void (frmAnteprima::*metodo)())
{
    auto *a = new QAction(testo, this);
    a->setObjectName(chiave);
    connect(a, &QAction::triggered, this, metodo);
    m_azioni.insert(chiave, a);
    return a;
}

void frmAnteprima::creaMenu()
{
    auto *barra = new QMenuBar(this);
    layout()->setMenuBar(barra);

    QMenu *file = barra->addMenu(QStringLiteral("&File"));
    QAction *stampa =
        nuovaAzione(QStringLiteral("mnuStampa"), QStringLiteral("&Stampa"), &frmAnteprima::StampaDocumento);
    // Only the menu's action carries the shortcut. Given to the toolbar's "Stampa" as well, Ctrl+P
    // would be ambiguous to Qt and trigger neither.
    stampa->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    file->addAction(stampa);
    file->addSeparator();
    file->addAction(nuovaAzione(QStringLiteral("mnuImpostaStampante"), QStringLiteral("&Imposta stampante"),
                                &frmAnteprima::ImpostaStampante));
    file->addAction(nuovaAzione(QStringLiteral("mnuImpostaPagina"), QStringLiteral("I&mposta pagina"),
                                &frmAnteprima::ImpostaPagina));
    file->addSeparator();
    file->addAction(nuovaAzione(QStringLiteral("mnuEsci"), QStringLiteral("&Esci"), &frmAnteprima::Chiudi));

    QMenu *vai = barra->addMenu(QStringLiteral("&Vai"));
    vai->addAction(nuovaAzione(QStringLiteral("mnuPaginaPrecedente"), QStringLiteral("Pagina &precedente"),
                               &frmAnteprima::PaginaPrecedente));
    vai->addAction(nuovaAzione(QStringLiteral("mnuPaginaSuccessiva"), QStringLiteral("Pagina &successiva"),
                               &frmAnteprima::PaginaSuccessiva));
    vai->addSeparator();
    vai->addAction(nuovaAzione(QStringLiteral("mnuPrimaPagina"), QStringLiteral("P&rima pagina"),
                               &frmAnteprima::PrimaPagina));
    vai->addAction(nuovaAzione(QStringLiteral("mnuUltimaPagina"), QStringLiteral("&Ultima pagina"),
                               &frmAnteprima::UltimaPagina));
    vai->addSeparator();
    vai->addAction(nuovaAzione(QStringLiteral("mnuTrovaPagina"), QStringLiteral("&Trova pagina..."),
                               &frmAnteprima::TrovaPagina));

    QMenu *zoom = barra->addMenu(QStringLiteral("&Zoom"));
    const std::array<std::pair<const char *, const char *>, 4> modi = {
        {{"mnuZoomLarghezza", "&Larghezza pagina"},
         {"mnuZoomPaginaIntera", "&Pagina intera"},
         {"mnuZoomDuePagine", "&Due pagine"},
         {"mnuZoomMiniature", "&Miniature"}}};
    // Paired with modi by position, so the two arrays must keep the same order.
    const std::array<void (frmAnteprima::*)(), 4> metodi = {
        &frmAnteprima::ZoomLarghezza, &frmAnteprima::ZoomPaginaIntera, &frmAnteprima::ZoomDuePagine,
        &frmAnteprima::ZoomMiniature};
    for (size_t i = 0; i < modi.size(); ++i) {
        QAction *a =
            nuovaAzione(QString::fromLatin1(modi[i].first), QString::fromLatin1(modi[i].second), metodi[i]);
        a->setCheckable(true);
        zoom->addAction(a);
    }
    zoom->addSeparator();
    for (int i = 1; i <= 7; ++i) {
        auto *a = new QAction(QStringLiteral("Zoom %1%").arg(Percentuali[size_t(i)]), this);
        a->setObjectName(QStringLiteral("mnuZoomPerc%1").arg(i));
        a->setCheckable(true);
        // These items bypass nuovaAzione because their command takes an argument; i is captured by
        // value, so each action keeps its own number.
        connect(a, &QAction::triggered, this, [this, i] { ZoomPercentuale(i); });
        m_azioni.insert(a->objectName(), a);
        m_zoomPercento[size_t(i)] = a;
        zoom->addAction(a);
    }
    // A checkable action toggles itself before our handler runs; the handler sets the marks.
    for (QAction *a : zoom->actions())
        connect(a, &QAction::triggered, a, [a] { a->setChecked(a->isChecked()); });
}

void frmAnteprima::creaBarra()
{
    auto *barra = new QToolBar(this);
    barra->setIconSize(QSize(24, 24));
    // A dialog has no toolbar area of its own, so the bar is an ordinary widget at the top of the
    // layout. The cast relies on the constructor having installed a QVBoxLayout.
    static_cast<QVBoxLayout *>(layout())->addWidget(barra);
    struct Pulsante
    {
        const char *chiave, *suggerimento;
        void (frmAnteprima::*metodo)();
        QIcon icona;
        bool separatoreDopo;
    };
    // The rows stand in the order of the buttons, and the last field puts a separator after its
    // button. The printer drawn here is the fallback for icon themes that lack "document-print".
    const Pulsante pulsanti[] = {
        {"Stampa", "Stampa", &frmAnteprima::StampaDocumento,
         QIcon::fromTheme(QStringLiteral("document-print"), iconaStampante()), false},
        {"Chiudi", "Chiudi", &frmAnteprima::Chiudi, icona(QStringLiteral("✕")), false},
        {"Prima", "Vai alla prima pagina", &frmAnteprima::PrimaPagina, icona(QStringLiteral("|◀")), false},
        {"Indietro", "Pagina precedente", &frmAnteprima::PaginaPrecedente, icona(QStringLiteral("◀")), false},
        {"Vai", "Vai alla pagina", &frmAnteprima::TrovaPagina, icona(QStringLiteral("#")), false},
        {"Avanti", "Pagina seguente", &frmAnteprima::PaginaSuccessiva, icona(QStringLiteral("▶")), false},
        {"Ultima", "Vai all'ultima pagina", &frmAnteprima::UltimaPagina, icona(QStringLiteral("▶|")), true},
        {"ImpostaPG", "Imposta pagina", &frmAnteprima::ImpostaPagina, icona(QStringLiteral("▤")), false},
        {"ImpostaST", "Imposta stampante", &frmAnteprima::ImpostaStampante, icona(QStringLiteral("⚙")), true},
        {"Larghezza", "Visualizza la pagina ampliata in larghezza", &frmAnteprima::ZoomLarghezza,
         iconaPagine(1, 1, true), false},
        {"Intera", "Visualizza la pagina intera", &frmAnteprima::ZoomPaginaIntera, iconaPagine(1, 1, false),
         false},
        {"Due", "Visualizza due pagine", &frmAnteprima::ZoomDuePagine, iconaPagine(2, 1, false), false},
        {"Miniature", "Visualizza il numero massimo di pagine", &frmAnteprima::ZoomMiniature,
         iconaPagine(3, 2, false), false},
    };
    for (const Pulsante &p : pulsanti) {
        QAction *a = nuovaAzione(QString::fromLatin1(p.chiave), QString::fromUtf8(p.suggerimento), p.metodo);
        a->setToolTip(QString::fromUtf8(p.suggerimento));
        a->setIcon(p.icona);
        barra->addAction(a);
        if (p.separatoreDopo)
            barra->addSeparator();
    }
    QAction *zoom =
        nuovaAzione(QStringLiteral("Zoom"), QStringLiteral("Zoom pagina"), &frmAnteprima::ZoomPulsante);
    zoom->setToolTip(QStringLiteral("Zoom pagina"));
    zoom->setIcon(icona(QStringLiteral("100%")));
    // The button does not take ownership of its menu, hence the window as parent. Its items are
    // not checkable: the current percent is marked only in the Zoom menu of the menu bar.
    auto *menu = new QMenu(this);
    for (int i = 1; i <= 7; ++i) {
        auto *a = new QAction(QStringLiteral("Zoom %1%").arg(Percentuali[size_t(i)]), this);
        a->setObjectName(QStringLiteral("Zoom%1").arg(Percentuali[size_t(i)]));
        connect(a, &QAction::triggered, this, [this, i] { ZoomPercentuale(i); });
        m_azioni.insert(a->objectName(), a);
        menu->addAction(a);
    }
    m_pulsanteZoom = new QToolButton(this);
    m_pulsanteZoom->setDefaultAction(zoom);
    m_pulsanteZoom->setMenu(menu);
    // Splits the button in two: its face runs ZoomPulsante, its arrow opens the list of percents.
    m_pulsanteZoom->setPopupMode(QToolButton::MenuButtonPopup);
    barra->addWidget(m_pulsanteZoom);
}

void frmAnteprima::PrimaPagina()
{
    m_vista->setPreviewPage(1);
}

void frmAnteprima::UltimaPagina()
{
    // The count is read at each call, so it stays right after the report has been laid out again
    // with another number of pages.
    m_vista->setPreviewPage(m_dati.vp.PageCount());
}

void frmAnteprima::PaginaPrecedente()
{
    if (m_vista->PreviewPage() != 1)
        m_vista->setPreviewPage(m_vista->PreviewPage() - 1);
}

void frmAnteprima::PaginaSuccessiva()
{
    if (m_vista->PreviewPage() != m_dati.vp.PageCount())
        m_vista->setPreviewPage(m_vista->PreviewPage() + 1);
}

void frmAnteprima::TrovaPagina()
{
    const QString risposta = Prompter::get().inputBox(QStringLiteral("Digitare il numero di pagina"),
                                                      QString(), QString::number(m_vista->PreviewPage()));
    const double v = NumeroIniziale(risposta);
    // Answers out of range are ignored without a message. The test comes before the rounding, so
    // with 12 pages a value of 12.4 is refused, not taken as 12.
    if (v >= 0 && v <= m_dati.vp.PageCount())
        m_vista->setPreviewPage(int(ArrotondaPari(v)));
}

// Modes and percents exclude one another, but no action group enforces it: each zoom command
// clears all eleven marks here, then sets its own.
void frmAnteprima::azzeraMenuZoom()
{
    for (const char *chiave :
         {"mnuZoomLarghezza", "mnuZoomPaginaIntera", "mnuZoomDuePagine", "mnuZoomMiniature"})
        m_azioni.value(QString::fromLatin1(chiave))->setChecked(false);
    for (int i = 1; i <= 7; ++i)
        m_zoomPercento[size_t(i)]->setChecked(false);
}

// voce must be a key already in m_azioni, since the result is used unchecked. PercentualeZoom is
// left alone, so after 150 percent and then the whole page, the Zoom button goes back to 150.
void frmAnteprima::modoZoom(int modo, const QString &voce)
{
    m_dati.ModoZoom = modo;
    m_vista->setZoomMode(modo);
    azzeraMenuZoom();
    // Also needed when the current mode is picked again: Qt has just unchecked that item, and this
    // puts the mark back.
    m_azioni.value(voce)->setChecked(true);
}

void frmAnteprima::ZoomLarghezza()
{
    modoZoom(VPAnteprimaVista::ModoLarghezza, QStringLiteral("mnuZoomLarghezza"));
}

void frmAnteprima::ZoomPaginaIntera()
{
    modoZoom(VPAnteprimaVista::ModoPaginaIntera, QStringLiteral("mnuZoomPaginaIntera"));
}

void frmAnteprima::ZoomDuePagine()
{
    modoZoom(VPAnteprimaVista::ModoDuePagine, QStringLiteral("mnuZoomDuePagine"));
}

void frmAnteprima::ZoomMiniature()
{
    modoZoom(VPAnteprimaVista::ModoMiniature, QStringLiteral("mnuZoomMiniature"));
}

void frmAnteprima::ZoomPercentuale(int indice)
{
    // Keeps out slot 0, whose action pointer is null, and anything past the end of the two arrays.
    if (indice < 1 || indice > 7)
        return;
    azzeraMenuZoom();
    m_dati.PercentualeZoom = Percentuali[size_t(indice)];
    m_zoomPercento[size_t(indice)]->setChecked(true);
    m_dati.ModoZoom = VPAnteprimaVista::ModoPercento;
    // Item 3, for instance, gives picture 15, the icon "75%" and a mark on mnuZoomPerc3.
    m_immagineZoom = 12 + indice;
    m_pulsanteZoom->defaultAction()->setIcon(icona(QStringLiteral("%1%").arg(m_dati.PercentualeZoom)));
    // The percent goes to the view before the mode, so that the view already has the new value
    // when it is switched to percent mode.
    m_vista->setZoom(m_dati.PercentualeZoom);
    m_vista->setZoomMode(VPAnteprimaVista::ModoPercento);
}

// Returns to the last percent chosen, whatever mode is showing. The icon needs no change, as
// ZoomPercentuale set it when the percent was picked.
void frmAnteprima::ZoomPulsante()
{
    m_dati.ModoZoom = VPAnteprimaVista::ModoPercento;
    m_vista->setZoom(m_dati.PercentualeZoom);
    m_vista->setZoomMode(VPAnteprimaVista::ModoPercento);
    azzeraMenuZoom();
    // The mark is found by value, as only the percent is stored: 100 marks item 4. A percent
    // outside the table would leave the menu with no mark.
    for (int i = 1; i <= 7; ++i)
        if (Percentuali[size_t(i)] == m_dati.PercentualeZoom)
            m_zoomPercento[size_t(i)]->setChecked(true);
}
