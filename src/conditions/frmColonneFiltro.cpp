/*
 * Edits a board of filter columns, one position at a time, on a private copy that reaches the
 * system only when the dialog is accepted. RunMe loads the copy into m_quadro; grid and selector
 * edits are written to it at once, while toolbar commands change it and then call MostraColonna to
 * redraw everything from it. m_quadro is therefore the one source of truth, and the controls
 * merely reflect its current position. The copied columns live in gAppuntiColonne, outside the
 * window.
 */
#include "conditions/frmColonneFiltro.h"

#include "conditions/ControlliQuadro.h"
#include "conditions/frmCancellaColonna.h"
#include "conditions/frmCercaColonna.h"
#include "conditions/frmCopiaColonne.h"
#include "conditions/frmPunteggiUguali.h"
#include "conditions/logica/TrasferimentoColonne.h"
#include "core/Globali.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/SpazioSchermo.h"
#include "engine/forms/FinestraDialogo.h"
#include "engine/forms/GrigliaPronostico.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The selectors' frames as designed, at the least.
constexpr int larghezzaSelettore = 152;
} // namespace

frmColonneFiltro::frmColonneFiltro(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    // The toolbar must exist before the layout below takes it as its menu bar, and its actions
    // before aggiornaToolbar looks them up.
    costruisciToolbar();

    m_cornice = new QGroupBox(this);
    m_cornice->setObjectName(QStringLiteral("fraPronostico"));
    // The grid works on m_editor, which MostraColonna fills and colonnaDallaGriglia reads, so the
    // two methods need not ask the grid for its states.
    m_griglia = new GrigliaPronostico(m_editor, m_cornice);
    connect(m_griglia, &GrigliaPronostico::statiCambiati, this, &frmColonneFiltro::colonnaDallaGriglia);
    auto *funzioni =
        pulsanteImmagine("cmdFunzioni", "svuota-colonna", QStringLiteral("Svuota la colonna"), m_cornice);
    connect(funzioni, &QPushButton::clicked, this, &frmColonneFiltro::SvuotaColonna);
    auto *sinistra = new QVBoxLayout(m_cornice);
    sinistra->addWidget(m_griglia);
    sinistra->addWidget(funzioni, 0, Qt::AlignLeft);
    sinistra->addStretch();

    m_presenza = selettoreQuadro(this, "MkzPuntiP", 10);
    m_consecutivita = selettoreQuadro(this, "MkzPuntiC", 10);
    // Mouse and keyboard changes lead to the same slot, so the current position is up to date
    // before any command moves away from it.
    connect(m_presenza, &MkzPunti::Click, this, &frmColonneFiltro::presenzaDalSelettore);
    connect(m_presenza, &MkzPunti::KeyPress, this, &frmColonneFiltro::presenzaDalSelettore);
    connect(m_consecutivita, &MkzPunti::Click, this, &frmColonneFiltro::consecutivitaDalSelettore);
    connect(m_consecutivita, &MkzPunti::KeyPress, this, &frmColonneFiltro::consecutivitaDalSelettore);
    m_presenze =
        corniceSelettore(QStringLiteral("Presenza:"), "fraPresenze", m_presenza, larghezzaSelettore, this);
    m_consecutivi = corniceSelettore(QStringLiteral("Consecutività:"), "fraConsecutivi", m_consecutivita,
                                     larghezzaSelettore, this);

    // The columns are widgets of their own, not nested rows, so that a frame that changes its
    // margins is measured anew all the way up to the window.
    auto *contenuto = new QWidget(this);
    auto *destra = new QWidget(contenuto);
    auto *colonna = new QVBoxLayout(destra);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(m_presenze);
    colonna->addWidget(m_consecutivi);
    auto *corpo = new QHBoxLayout(contenuto);
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(m_cornice, 0, Qt::AlignTop);
    corpo->addWidget(destra);
    m_area = new AreaScorrevole(contenuto, this);
    auto *layout = new QVBoxLayout(this);
    // As a menu bar the toolbar sits above the contents, outside the layout's margins.
    layout->setMenuBar(m_toolbar);
    layout->addWidget(m_area);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), false));
    // The window keeps to the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmColonneFiltro::adattaAlloSpazio()
{
    // The selectors widen with the play's size and keep it whatever the screen: where the window
    // is wider than the room it has, their frames and the grid's give up half of the margins at
    // their sides, and what still does not fit scrolls above OK and Annulla.
    if (!m_compatta && eccessoSulloSchermo(*this).width() > 0) {
        // The flag lets the margins be halved only once. Without it a second call could halve them
        // again, taking 8 to 4 and then to 2.
        m_compatta = true;
        for (QGroupBox *cornice : {m_cornice, m_presenze, m_consecutivi}) {
            QMargins margini = cornice->layout()->contentsMargins();
            margini.setLeft(margini.left() / 2);
            margini.setRight(margini.right() / 2);
            cornice->layout()->setContentsMargins(margini);
            rimisura(cornice);
        }
    }
    // A selector's frame is at least as wide as it was designed, and never narrower than its
    // selector, which scrolls rather than being cut.
    for (QGroupBox *cornice : {m_presenze, m_consecutivi}) {
        // The minimum is worked out after the margins may have shrunk, because the frame's size
        // hint includes them. With a hint of 140 the frame keeps 152, with 200 it takes 200.
        cornice->setMinimumWidth(std::max(larghezzaSelettore, cornice->minimumSizeHint().width()));
        rimisura(cornice);
    }
    // This comes last, so that the fit to the screen is worked out on the final widths of the
    // frames.
    adattaAlloSchermo(*this, {m_area});
}

// Creates a toolbar action whose key serves as text, object name, icon name and lookup key in
// m_azioni: "Copia" takes its picture from tb-Copia.svg. A null comando leaves the action
// unconnected.
QAction *frmColonneFiltro::azione(const char *chiave, const QString &suggerimento, const QKeySequence &tasto,
                                  void (frmColonneFiltro::*comando)())
{
    const QString nome = QLatin1String(chiave);
    QAction *a = m_toolbar->addAction(QIcon(QStringLiteral(":/conditions/tb-%1.svg").arg(nome)), nome);
    a->setObjectName(nome);
    a->setToolTip(suggerimento);
    a->setShortcut(tasto);
    // The window sees its keys before the control that has the focus.
    a->setShortcutContext(Qt::WindowShortcut);
    if (comando)
        connect(a, &QAction::triggered, this, comando);
    // aggiornaToolbar and setAnalisiArchivio find actions by this name and use the pointer
    // directly. A key renamed in costruisciToolbar has to be renamed there as well, since the
    // lookup of an unknown one yields null.
    m_azioni.insert(nome, a);
    return a;
}

void frmColonneFiltro::costruisciToolbar()
{
    m_toolbar = new QToolBar(QStringLiteral("Toolbar1"), this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(24, 24));
    const auto ctrl = [](Qt::Key k) { return QKeySequence(Qt::CTRL | k); };
    // The keypad modifier ties this shortcut, and the plus below, to the numeric keypad's keys.
    azione("Indietro", QStringLiteral("Precedente"), QKeySequence(Qt::KeypadModifier | Qt::Key_Minus),
           &frmColonneFiltro::Indietro);
    azione("Avanti", QStringLiteral("Successivo"), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus),
           &frmColonneFiltro::Avanti);
    azione("Trova", QStringLiteral("Vai alla colonna..."), QKeySequence(Qt::Key_F3),
           &frmColonneFiltro::Trova);
    azione("Cancella", QStringLiteral("Cancella quadro"), QKeySequence(Qt::Key_F12),
           &frmColonneFiltro::Cancella);
    m_toolbar->addSeparator();
    azione("Copia", QStringLiteral("Copia colonne"), ctrl(Qt::Key_C), &frmColonneFiltro::Copia);
    azione("Incolla", QStringLiteral("Incolla"), ctrl(Qt::Key_V), &frmColonneFiltro::Incolla);
    azione("Inserisci", QStringLiteral("Inserisci"), ctrl(Qt::Key_I), &frmColonneFiltro::Inserisci);
    azione("Rimuovi", QStringLiteral("Rimuovi"), ctrl(Qt::Key_R), &frmColonneFiltro::Rimuovi);
    m_toolbar->addSeparator();
    // Stays disabled until setAnalisiArchivio supplies a function to call.
    azione("Analisi", QStringLiteral("Analisi"), ctrl(Qt::Key_A), &frmColonneFiltro::Analisi)
        ->setEnabled(false);
    azione("Punteggi", QStringLiteral("Punteggi"), ctrl(Qt::Key_P), &frmColonneFiltro::Punteggi);
    m_toolbar->addSeparator();
    azione("Importa", QStringLiteral("Importa"), ctrl(Qt::Key_M), &frmColonneFiltro::Importa);
    azione("Esporta", QStringLiteral("Esporta"), ctrl(Qt::Key_S), &frmColonneFiltro::Esporta);
}

// Edits the board with the given number, where 0 or less means the AND columns and a positive
// number a LINK board. Returns true only after the edited copy has been written into the system.
bool frmColonneFiltro::RunMe(clsSistema &sistema, int quadro)
{
    // These are kept as members because Analisi, Punteggi and Esporta need them while the dialog
    // runs and have no access to the system.
    m_giocata = sistema.Giocata();
    m_giocataVolte = sistema.GiocataVolte();
    m_giocataImporto = sistema.GiocataImporto();
    if (quadro <= 0) {
        setWindowTitle(QStringLiteral(" Colonne Filtro AND"));
    } else {
        setWindowTitle(QStringLiteral(" Colonne Filtro LINK N. ") + QString::number(quadro));
        setWindowIcon(QIcon(QStringLiteral(":/conditions/link.svg")));
    }
    // The range has to be set before MostraColonna loads the masks, and before the window is
    // measured, as the selectors widen with it.
    m_presenza->setPunteggioMassimo(m_giocata);
    m_consecutivita->setPunteggioMassimo(m_giocata);
    for (int n = 1; n <= 20; ++n)
        m_griglia->impostaStile(n, sistema.Pronostico(n) > 0, sistema.Pronostico(n) < 1);
    m_quadro = QuadroFiltro::daSistema(sistema, quadro);
    MostraColonna();
    m_griglia->setFocus();
    // Measured only now, when the selectors have their final range and the first column is in
    // place.
    adattaAlloSpazio();

    if (exec() != QDialog::Accepted)
        return false;
    // The only write to the system. Leaving by cancel skips it and drops all the edits together,
    // including imports and pastes.
    m_quadro.scriviIn(sistema);
    return true;
}

// Redraws title, grid, selectors and toolbar from the current position. Every command that moves
// to another position or alters the board must end here, or the controls would show the old column
// and the next selector edit would store its scores in the new one.
void frmColonneFiltro::MostraColonna()
{
    m_cornice->setTitle(QStringLiteral("Colonna N. ") + QLocale().toString(m_quadro.corrente()));
    const Colonna colonna = m_quadro.posizioneCorrente().colonna();
    // All twenty states are written, in play or out, so nothing of the column shown before
    // remains.
    for (int n = 1; n <= 20; ++n)
        m_editor.impostaStato(n, contieneNumero(colonna, n) ? EditorPronostico::InGioco
                                                            : EditorPronostico::Fuori);
    m_griglia->portaCursore(0, 0);
    const PosizioneFiltro &p = m_quadro.posizioneCorrente();
    // For both selectors the order is accepted mask, recoveries, level, the one the control
    // expects.
    m_presenza->setValuePunti(p.punti);
    m_presenza->setValueRecuperi(p.recuperi);
    m_presenza->setValueLivello(p.livello);
    m_consecutivita->setValuePunti(p.puntiCons);
    m_consecutivita->setValueRecuperi(p.recuperiCons);
    m_consecutivita->setValueLivello(p.livelloCons);
    aggiornaToolbar();
}

// Indietro and Avanti depend on the current position, Incolla on whether columns have been copied.
// Their state is refreshed only when this runs, so a change to either needs a call.
void frmColonneFiltro::aggiornaToolbar()
{
    m_azioni.value(QStringLiteral("Indietro"))->setEnabled(m_quadro.indietroAbilitato());
    m_azioni.value(QStringLiteral("Avanti"))->setEnabled(m_quadro.avantiAbilitato());
    m_azioni.value(QStringLiteral("Incolla"))->setEnabled(gAppuntiColonne.pieni);
}

void frmColonneFiltro::colonnaDallaGriglia()
{
    // The mask is rebuilt from nothing at each change, so numbers switched off simply drop out. A
    // grid with no number in play gives 0, an empty column.
    Colonna colonna = 0;
    for (int n = 1; n <= 20; ++n) {
        // Any state other than Fuori counts as in play, although MostraColonna itself sets only
        // InGioco and Fuori.
        if (m_editor.stato(n) != EditorPronostico::Fuori)
            colonna |= bitNumero(n);
    }
    m_quadro.impostaColonna(colonna);
}

void frmColonneFiltro::presenzaDalSelettore()
{
    // All three values are stored together, whichever of them changed, and nothing is redrawn
    // because the selector already shows them.
    m_quadro.impostaPresenza(m_presenza->ValuePunti(), m_presenza->ValueRecuperi(),
                             m_presenza->ValueLivello());
}

void frmColonneFiltro::consecutivitaDalSelettore()
{
    m_quadro.impostaConsecutivita(m_consecutivita->ValuePunti(), m_consecutivita->ValueRecuperi(),
                                  m_consecutivita->ValueLivello());
}

void frmColonneFiltro::Indietro()
{
    m_quadro.precedente();
    MostraColonna();
}

void frmColonneFiltro::Avanti()
{
    m_quadro.successivo();
    MostraColonna();
}

void frmColonneFiltro::Trova()
{
    // The negative answers, -1 for the last position and -2 for the last valid one, go to vaiA as
    // they are. Only 0, a cancelled dialog, is handled here.
    const int32_t destinazione = frmCercaColonna(this).RunMe();
    if (destinazione == 0)
        return;
    m_quadro.vaiA(destinazione);
    MostraColonna();
}

void frmColonneFiltro::Cancella()
{
    // The dialog writes da and a only when a range is chosen, so they need valid values for the
    // other answers.
    int32_t da = 1, a = 1;
    const int32_t risposta = frmCancellaColonna(this).RunMe(da, a);
    // intervallo turns the dialog's answer into the positions concerned. When it gives none,
    // neither the board nor the display is touched.
    if (const auto intervallo = m_quadro.intervallo(risposta, da, a)) {
        m_quadro.cancella(*intervallo);
        MostraColonna();
    }
}

void frmColonneFiltro::Copia()
{
    int32_t da = 1, a = 1;
    const int32_t risposta = frmCopiaColonne(this).RunMe(da, a);
    if (const auto intervallo = m_quadro.intervallo(risposta, da, a)) {
        m_quadro.copia(*intervallo, gAppuntiColonne);
        // Copying leaves the column in view as it was, so only the toolbar is refreshed, which
        // makes Incolla available.
        aggiornaToolbar();
    }
}

void frmColonneFiltro::Incolla()
{
    // Tests the copied columns themselves, as the action's enabled state dates from the last
    // aggiornaToolbar.
    if (!gAppuntiColonne.pieni)
        return;
    m_quadro.incolla(gAppuntiColonne);
    MostraColonna();
}

void frmColonneFiltro::Inserisci()
{
    m_quadro.inserisci();
    MostraColonna();
}

void frmColonneFiltro::Rimuovi()
{
    m_quadro.rimuovi();
    MostraColonna();
}

// Hands over the function that Analisi calls. An empty one is accepted and disables the action
// again.
void frmColonneFiltro::setAnalisiArchivio(AnalisiArchivio analisi)
{
    m_analisi = std::move(analisi);
    m_azioni.value(QStringLiteral("Analisi"))->setEnabled(bool(m_analisi));
}

// The current column's numbers as the forecast, all of them in play.
void frmColonneFiltro::Analisi()
{
    if (!m_analisi)
        return;
    const Colonna colonna = m_quadro.posizioneCorrente().colonna();
    // Entry 0 stays 0 and unused, so that numbers 1 to 20 index the array directly.
    std::array<int16_t, 21> stati{};
    for (int n = 1; n <= 20; ++n)
        stati[std::size_t(n)] = contieneNumero(colonna, n) ? 1 : 0;
    // The second argument is one less than the play's size: a play of 14 numbers passes 13.
    m_analisi(stati, int16_t(m_giocata - 1));
}

void frmColonneFiltro::Punteggi()
{
    int32_t da = 1, a = 1;
    // A fresh position serves only to carry the six score values: the dialog fills them by
    // reference and punteggiUguali applies them to the chosen range. Its column is not set here.
    PosizioneFiltro v;
    const int32_t risposta = frmPunteggiUguali(this).RunMe(m_giocata, da, a, v.punti, v.recuperi, v.livello,
                                                           v.puntiCons, v.recuperiCons, v.livelloCons);
    if (const auto intervallo = m_quadro.intervallo(risposta, da, a)) {
        m_quadro.punteggiUguali(*intervallo, v);
        MostraColonna();
    }
}

void frmColonneFiltro::Importa()
{
    // The display is rebuilt only when the import reports success; otherwise the controls stay as
    // they are.
    if (TrasferimentoColonne::importa(m_quadro))
        MostraColonna();
}

void frmColonneFiltro::Esporta()
{
    // The amount and the multiple are those read when RunMe started. Nothing is redrawn, as the
    // current column is not changed here.
    TrasferimentoColonne::esporta(m_quadro, m_giocataImporto, m_giocataVolte);
}

void frmColonneFiltro::SvuotaColonna()
{
    m_quadro.svuotaCorrente();
    MostraColonna();
    // Clicking the button may have taken the focus, so it returns to the grid and the user can go
    // on entering numbers from the keyboard.
    m_griglia->setFocus();
}
