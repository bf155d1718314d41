/*
 * Builds the toolbar, the shortcut bars and the central panel of system data, and places the
 * central panel's rule and background picture. Buttons do not decide for themselves whether they
 * are usable: most are stored in m_tastiBarra or m_ribbonComandi beside a command id, and the
 * state refresh copies that command's enabled state to them. Clicks go to the registry by id,
 * except for the shop tools, which open directly with an empty path. The panels must be built
 * before ImpostaBarre() hands them to the bars, and the labels registered here are the ones the
 * refresh later finds by name.
 */
#include "ui/main/frmMain.h"

#include "ui/main/BarraCollegamenti.h"
#include "ui/main/EtichettaACapo.h"
#include "ui/main/EtichettaAccorciata.h"
#include "ui/main/PannelloAssistente.h"
#include "ui/main/PulsanteRibbon.h"
#include "ui/main/logica/CalcoloStato.h"
#include "ui/main/logica/RegolaSfondo.h"
#include "ui/main/logica/TastiBarra.h"

#include "core/forms/Twips.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSvgWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One toolbar button. The key serves as its icon name, its text, its data and its object name, and
// it finds the command to run, so changing a key means changing the icon file and the command
// table with it.
struct TastoBarra
{
    const char *chiave;
    const char *suggerimento;
};

// The order here is the order on the toolbar. Tips may hold accented letters and are read as
// UTF-8, while keys are read as Latin-1 and should stay plain ASCII.
constexpr TastoBarra kBarraStrumenti[] = {
    {"Nuovo", "Nuovo sistema"},
    {"Apri", "Apri sistema da disco"},
    {"Salva", "Salva sistema su disco"},
    {"SalvaTutto", "Salva il sistema e le colonne"},
    {"Configura", "Configura lo sviluppo del sistema"},
    {"Calcola", "Calcola il numero colonne"},
    {"Sviluppa", "Sviluppa il sistema"},
    {"acc", "Accorpa le colonne in memoria"},
    {"Prospetto", "Stampa il prospetto del sistema"},
    {"ProspettoPiu", "Stampa prospetto e colonne del sistema"},
    {"Tabulato", "Stampa su tabulato le colonne"},
    {"Schedine", "Stampa le schedine del sistema"},
    {"Disco", "Salva le colonne su disco"},
    {"Debug", "Esegue il debug del sistema"},
    {"Spoglio", "Esegue lo spoglio delle colonne"},
    {"Analisi", "Esegue l'analisi delle colonne"},
    {"Storico", "Controlla la resa storica del sistema"},
    {"OmbracolinoUpdate", "Esegue il controllo automatico degli aggiornamenti"},
    {"Update", "Controlla aggiornamenti manuali"},
    {"Web", "Visita il nostro sito per aggiornamenti e novità"},
};

// Toolbar keys after which a gap groups the buttons.
bool gruppoFinisceDopo(const QString &chiave)
{
    // Two neighbouring keys may both end a group: Sviluppa and acc do, which leaves acc alone
    // between two gaps. The twenty buttons thus fall into groups of 4, 3, 1, 5, 4 and 3.
    return chiave == QLatin1String("SalvaTutto") || chiave == QLatin1String("Sviluppa") ||
           chiave == QLatin1String("acc") || chiave == QLatin1String("Disco") ||
           chiave == QLatin1String("Storico");
}

// Caption i belongs to button cmdCond i and to command i of comandiPulsantiCondizione(), so an
// entry added or moved here must be added or moved there too, and the size of m_cmdCond must
// match.
constexpr const char *kDidascalieCondizioni[] = {
    "Pronostico",
    "Colonne Filtro",
    "Filtro Archivio",
    "Pari e Dispari",
    "I & II Metà",
    "Consecutività",
    "Interruzioni",
    "Vortice PD",
    "Paralleli & Simmetrie",
    "Resti",
    "Somma Numeri",
    "Somma in Cifra",
    "Somma Percentuali",
    "Presenze su Posizione",
    "Posizioni Pari & Dispari",
    "Sequele & Gruppi",
    "Distanze",
    "Baricentro",
    "Superlink",
    "Recuperi",
    "Link recuperi",
};

// The panel comes back without a parent, to be placed in a bar later. Its layout is a QVBoxLayout
// by contract: costruisciPannelli() adds buttons through it and casts to that type for the closing
// stretch.
QWidget *pannello(const QString &nome)
{
    auto *p = new QWidget;
    p->setObjectName(nome);
    auto *colonna = new QVBoxLayout(p);
    colonna->setContentsMargins(4, 4, 4, 4);
    colonna->setSpacing(2);
    return p;
}

} // namespace

void frmMain::costruisciBarraStrumenti()
{
    m_toolbar = addToolBar(QStringLiteral("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    // A button runs the command of its key and is usable exactly when that command's item is.
    for (const TastoBarra &t : kBarraStrumenti) {
        const QString chiave = QLatin1String(t.chiave);
        QAction *a = m_toolbar->addAction(QIcon(QStringLiteral(":/main/tb-%1.svg").arg(chiave)), chiave);
        // The click handler below reads the key from here, so the visible text could change
        // without breaking the command.
        a->setData(chiave);
        a->setToolTip(QString::fromUtf8(t.suggerimento));
        // The button widget exists only once the action has been added, and it takes a name of its
        // own, such as tbNuovo for the key Nuovo.
        m_toolbar->widgetForAction(a)->setObjectName(QStringLiteral("tb") + chiave);
        // AggiornaStato() walks this list to give each button the enabled state of its command.
        m_tastiBarra.append({a, comandiBarraStrumenti().value(chiave)});
        if (gruppoFinisceDopo(chiave))
            m_toolbar->addSeparator();
    }
    // One connection serves all the buttons, and the action's data tells which was clicked. The
    // commands run through esegui(), so a disabled item does nothing here either.
    connect(m_toolbar, &QToolBar::actionTriggered, this, [this](QAction *tasto) {
        eseguiTastoBarra(tasto->data().toString(), [this](const QString &id) { m_registro.esegui(id); });
    });
}

void frmMain::collegaRibbon(PulsanteRibbon *pulsante, const QString &idComando)
{
    // The id is captured by value, as the connection outlives the caller's string.
    connect(pulsante, &PulsanteRibbon::comando, this, [this, idComando] { m_registro.esegui(idComando); });
}

void frmMain::costruisciPannelli()
{
    // Expects a panel that already has its layout, so each panel is created before its first
    // button.
    auto ribbon = [this](QWidget *su, const QString &nome, const QString &testo, const QString &icona) {
        auto *p = new PulsanteRibbon(nome, testo, su);
        p->setIcon(QIcon(QStringLiteral(":/main/") + icona + QStringLiteral(".svg")));
        su->layout()->addWidget(p);
        return p;
    };
    // A button that runs a menu command is usable exactly when that menu item is.
    auto ribbonComando = [this, ribbon](QWidget *su, const QString &nome, const QString &testo,
                                        const QString &comando, const QString &icona) {
        PulsanteRibbon *p = ribbon(su, nome, testo, icona);
        collegaRibbon(p, comando);
        m_ribbonComandi.append({p, comando});
        return p;
    };
    // A shop-tool button opens its tool empty and mirrors the tool's Ricevitoria item.
    auto ribbonStrumento = [this, ribbon](const QString &nome, const QString &testo, const QString &voce,
                                          const QString &icona, std::function<void()> apri) {
        PulsanteRibbon *p = ribbon(m_panelRicevitoria, nome, testo, icona);
        connect(p, &PulsanteRibbon::comando, this, std::move(apri));
        m_ribbonComandi.append({p, voce});
    };

    m_panelDati = pannello(QStringLiteral("panelDati"));
    ribbonComando(m_panelDati, QStringLiteral("cmdDatiSettimanali"), QStringLiteral("Dati Settimanali"),
                  QStringLiteral("mnuProgettoDati"), QStringLiteral("rb-dati"));
    ribbonComando(m_panelDati, QStringLiteral("cmdGestioneArchivi"), QStringLiteral("Gestione Archivi"),
                  QStringLiteral("mnuArchiviGestione"), QStringLiteral("rb-archivi"));

    m_panelCond = pannello(QStringLiteral("panelCond"));
    // These are connected by hand instead of through ribbonComando: their state comes from
    // StatoPulsante(), which also takes the mark, and listing them in m_ribbonComandi would have
    // the refresh set their enabled state twice. The icon given here is just the starting one.
    for (size_t i = 0; i < m_cmdCond.size(); ++i) {
        m_cmdCond[i] =
            ribbon(m_panelCond, QStringLiteral("cmdCond%1").arg(i),
                   QString::fromUtf8(kDidascalieCondizioni[i]), QStringLiteral("condizione-libera"));
        collegaRibbon(m_cmdCond[i], QLatin1String(comandiPulsantiCondizione()[i]));
    }

    m_panelRicevitoria = pannello(QStringLiteral("panelRicevitoria"));
    ribbonStrumento(QStringLiteral("cmdRidotti"), QStringLiteral("Ridotti Immediati"),
                    QStringLiteral("mnuRicevotoriaRidottiImmediati"), QStringLiteral("rb-ridotti"),
                    [this] { ApriRidotti({}); });
    ribbonStrumento(QStringLiteral("cmdBanco0"), QStringLiteral("Sistemi da Banco"),
                    QStringLiteral("mnuRicevotoriaBanco"), QStringLiteral("rb-banco"),
                    [this] { ApriBanco(1, {}); });
    ribbonStrumento(QStringLiteral("cmdAutomatici"), QStringLiteral("Ridotti Automatici"),
                    QStringLiteral("mnuRicevotoriaRidottiAutomatici"), QStringLiteral("rb-automatici"),
                    [this] { ApriRAuto({}); });
    ribbonStrumento(QStringLiteral("cmdCruciverba"), QStringLiteral("Cruciverba & Figure"),
                    QStringLiteral("mnuRicevotoriaCruciverba"), QStringLiteral("rb-cruciverba"),
                    [this] { ApriCruciverba({}); });

    // Created without a parent, like the panels, and passed to the right bar by ImpostaBarre().
    m_assistente = new PannelloAssistente;
    connect(m_assistente, &PannelloAssistente::linkCliccato, this, &frmMain::suLinkAssistente);

    m_panelInfo = pannello(QStringLiteral("panelInfo"));
    ribbonComando(m_panelInfo, QStringLiteral("cmdManuale"), QStringLiteral("Manuale d'uso"),
                  QStringLiteral("mnuHelpManuale"), QStringLiteral("rb-manuale"));
    ribbonComando(m_panelInfo, QStringLiteral("cmdSito"), QStringLiteral("Sito Web Ombracolino"),
                  QStringLiteral("mnuHelpSito"), QStringLiteral("tb-Web"));
    ribbonComando(m_panelInfo, QStringLiteral("cmdAggiornamenti"), QStringLiteral("Aggiornamenti manuali"),
                  QStringLiteral("mnuHelpAggiornamenti"), QStringLiteral("tb-Update"));
    ribbonComando(m_panelInfo, QStringLiteral("cmdOmbracolinoUpdate"), QStringLiteral("Ombracolino Update"),
                  QStringLiteral("mnuHelpUpdate"), QStringLiteral("tb-OmbracolinoUpdate"));
    // The stretch must follow the last button: it takes the spare height and keeps the buttons
    // together at the top.
    for (QWidget *p : {m_panelDati, m_panelCond, m_panelRicevitoria, m_panelInfo})
        static_cast<QVBoxLayout *>(p->layout())->addStretch(1);

    m_barLeft = new BarraCollegamenti(QStringLiteral("barLeft"));
    m_barRight = new BarraCollegamenti(QStringLiteral("barRight"));
    for (auto [barra, area] :
         {std::pair{m_barLeft, Qt::LeftDockWidgetArea}, std::pair{m_barRight, Qt::RightDockWidgetArea}}) {
        auto *dock = new QDockWidget(this);
        dock->setObjectName(barra->objectName() + QStringLiteral("Dock"));
        // The docks can be neither moved, floated nor closed, and the empty title widget replaces
        // the usual title bar, so only the shortcut bar itself is seen.
        dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
        dock->setTitleBarWidget(new QWidget(dock));
        dock->setWidget(barra);
        barra->setLarghezzaMinima(pixelDaTwips(2900, this));
        addDockWidget(area, dock);
    }
}

void frmMain::ImpostaBarre()
{
    // The groups are added once; every later call brings both bars back to their first open
    // group, which is all a rebuild would show.
    if (m_barLeft->count() == 0) {
        // The panels are single widgets made once by costruisciPannelli(), which must have run by
        // now; adding them again would put the same widget into two groups.
        m_barLeft->aggiungiGruppo(QStringLiteral("DATI"), QStringLiteral("Dati"), QStringLiteral("dati"),
                                  m_panelDati);
        m_barLeft->aggiungiGruppo(QStringLiteral("SISTEMA"), QStringLiteral("Sistema"),
                                  QStringLiteral("sistema"), m_panelCond);
        m_barLeft->aggiungiGruppo(QStringLiteral("RICEVITORIA"), QStringLiteral("Ricevitoria"),
                                  QStringLiteral("ricevitoria"), m_panelRicevitoria);
        m_barRight->aggiungiGruppo(QStringLiteral("ASSISTENTE"), QStringLiteral("Assistente On Line"),
                                   QStringLiteral("assistente"), m_assistente);
        m_barRight->aggiungiGruppo(QStringLiteral("INFO"), QStringLiteral("Help && Update"),
                                   QStringLiteral("info"), m_panelInfo);
    }
    // AggiornaDati() comes through here as well, so a change of the general data also brings the
    // user back to these two groups.
    m_barLeft->apriGruppo(QStringLiteral("SISTEMA"));
    m_barRight->apriGruppo(QStringLiteral("ASSISTENTE"));
}

void frmMain::costruisciDatiSistema()
{
    m_centro = new QWidget(this);
    m_centro->setObjectName(QStringLiteral("centro"));
    m_centro->setAutoFillBackground(true);
    m_centro->setStyleSheet(QStringLiteral("#centro { background: #ffffff; }"));
    setCentralWidget(m_centro);

    // Row 0 holds the header, row 1 the gap for the rule, row 2 the title, rows 3 to 8 the six
    // data lines, and row 9 takes the spare height. Column 0 is for descriptions and column 1 for
    // figures, both with least widths set by riservaCifre(), while column 2 takes the spare width.
    auto *griglia = new QGridLayout(m_centro);
    auto *logo = new QSvgWidget(QStringLiteral(":/main/corvalindo.svg"), m_centro);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setFixedSize(48, 48);
    auto *marchio = new QSvgWidget(QStringLiteral(":/main/corvalindo-file.svg"), m_centro);
    marchio->setObjectName(QStringLiteral("Image2"));
    marchio->setFixedSize(48, 48);
    m_versione = new EtichettaACapo(QString(), m_centro);
    m_versione->setObjectName(QStringLiteral("lblVersione"));
    m_versione->setStyleSheet(QStringLiteral("color: #5a6470;"));
    auto *testata = new QHBoxLayout;
    testata->addWidget(logo);
    testata->addWidget(m_versione);
    testata->addStretch(1);
    testata->addWidget(marchio);
    griglia->addLayout(testata, 0, 0, 1, 3);

    m_linea = new QFrame(m_centro);
    m_linea->setObjectName(QStringLiteral("lblLinea"));
    m_linea->setFrameShape(QFrame::HLine);
    m_linea->setStyleSheet(QStringLiteral("color: #e0a526;"));
    // The rule is placed by the resize rule, outside the layout: it follows the window's width
    // and never asks the window to grow.
    griglia->setRowMinimumHeight(1, 12);

    // Entering a label in m_etichette is what lets applicaEtichette() reach it; its name must
    // equal the key used in StatoFinestra.
    auto registra = [this](QLabel *l, const QString &nome) {
        l->setObjectName(nome);
        m_etichette.insert(nome, l);
        return l;
    };
    auto etichetta = [this, registra](const QString &nome, const QString &testo) {
        return registra(new EtichettaACapo(testo, m_centro), nome);
    };
    QLabel *titolo = etichetta(QStringLiteral("lblDatiSistema"), QStringLiteral("Dati Sistema"));
    titolo->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1f3f7a;"));
    griglia->addWidget(titolo, 2, 0, 1, 3);
    const std::pair<const char *, const char *> coppie[] = {
        {"lblDescNome", "lblNome"}, {"lblDescI", "lblIntegrali"}, {"lblDescC", "lblCondizionate"},
        {"lblDescR", "lblRidotte"}, {"lblDescAcc", "lblAcc"},     {"lblDescCo", "lblCosto"},
    };
    const char *descrizioni[] = {"Nome:",
                                 "Colonne integrali:",
                                 "Colonne condizionate:",
                                 "Colonne ridotte:",
                                 "Colonne accorpate:",
                                 "Costo sistema:"};
    for (int i = 0; i < 6; ++i) {
        // Kept in a list so that riservaCifre() can reserve the widest of them, including those
        // hidden at the moment.
        m_descrizioni << etichetta(QLatin1String(coppie[i].first), QString::fromUtf8(descrizioni[i]));
        griglia->addWidget(m_descrizioni.constLast(), 3 + i, 0);
        // A value takes the rest of the row. A name is cut to it, and never widens the window; a
        // figure is shown whole, and the row takes its width. The figures' bold type is their font,
        // which the window fits to its screen (adattaAlloSchermo).
        QLabel *valore = i == 0 ? new EtichettaAccorciata(m_centro) : new QLabel(m_centro);
        // Without this QLabel guesses the format, and a system name that looks like markup would
        // be rendered instead of shown as typed.
        valore->setTextFormat(Qt::PlainText);
        registra(valore, QLatin1String(coppie[i].second));
        // The name may take its bold from a style sheet, because its type is never refitted. On a
        // figure, a style sheet font would win over the setFont() calls of adattaAlloSchermo().
        // Rows 1 to 4 are the counts and row 5 the cost, which is fitted separately.
        if (i == 0)
            valore->setStyleSheet(QStringLiteral("font-weight: bold;"));
        else if (i < 5)
            m_conteggi << valore;
        else
            m_costo = valore;
        griglia->addWidget(valore, 3 + i, 1, 1, 2);
    }
    griglia->setRowStretch(9, 1);
    griglia->setColumnStretch(2, 1);

    m_sfondo = new QSvgWidget(QStringLiteral(":/main/sfondo.svg"), m_centro);
    m_sfondo->setObjectName(QStringLiteral("imgSfondo"));
    m_sfondo->setFixedSize(220, 160);
    // The picture shares its parent with the labels and lies outside the layout, so it has to go
    // to the bottom of the stack or it could cover them.
    m_sfondo->lower();
    // Installed last, because the filter uses m_linea, m_versione and m_sfondo without checking
    // them.
    m_centro->installEventFilter(this);
}

bool frmMain::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The positions depend on the size of the central area, which can change without the main
    // window changing, so its own resize is watched.
    if (oggetto == m_centro && evento->type() == QEvent::Resize) {
        // The rule is 7000 twips shorter than the whole window: 5000 twips long at the opening
        // width of 12000. In a window narrower than 7000 the length stays at zero instead of
        // turning negative.
        const int larghezzaLinea = std::max(0, width() - pixelDaTwips(7000, this));
        m_linea->setGeometry(m_versione->x(), m_versione->geometry().bottom() + 8, larghezzaLinea, 3);
        const auto posto = posizioneSfondo(m_centro->size(), larghezzaLinea, m_sfondo->size(),
                                           [this](double twips) { return pixelDaTwips(twips, this); });
        // With no room the picture is hidden and keeps its old position; it is placed anew at the
        // first resize that gives it room.
        m_sfondo->setVisible(posto.has_value());
        if (posto)
            m_sfondo->move(*posto);
    }
    // The resize is observed, not consumed: the central widget still has to receive it to lay out
    // its contents.
    return QMainWindow::eventFilter(oggetto, evento);
}
