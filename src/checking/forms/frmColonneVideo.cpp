/*
 * Pages through the columns of a file, ten slips at a time, in a row of read-only cards.
 * SfogliaSchedine holds the columns and the current position; the window keeps no page number of
 * its own. Each move, from the toolbar or the keyboard, changes that position and then redraws the
 * cards and the state of the buttons. RunMe must have loaded m_schedine before any move, since the
 * slots use it unchecked.
 */
#include "checking/forms/frmColonneVideo.h"

#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniFile.h"
#include "engine/forms/FinestraDialogo.h"
#include "print/document/VPFont.h"

#include <QAction>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The cards' left edges, in twips.
constexpr std::array<int, SfogliaSchedine::Schede> sinistra = {90,   976,  1862, 2748, 3634,
                                                               4520, 5406, 6292, 7178, 8070};

} // namespace

frmColonneVideo::frmColonneVideo(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    auto *Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    // The key serves as object name, action text and part of the icon's path: "Avanti" loads
    // :/checking/tb-Avanti.svg. Renaming a key therefore means renaming its icon.
    auto azione = [Toolbar1](const char *chiave, const QString &suggerimento) {
        QAction *a = Toolbar1->addAction(
            QIcon(QStringLiteral(":/checking/tb-%1.svg").arg(QLatin1String(chiave))), QLatin1String(chiave));
        a->setObjectName(QLatin1String(chiave));
        a->setToolTip(suggerimento);
        return a;
    };
    m_indietro = azione("Indietro", QStringLiteral("Vai alla schedina precedente"));
    m_avanti = azione("Avanti", QStringLiteral("Vai alla schedina successiva"));
    m_vai = azione("Vai", QStringLiteral("Vai alla schedina..."));
    connect(m_indietro, &QAction::triggered, this, &frmColonneVideo::SchedinaPrecedente);
    connect(m_avanti, &QAction::triggered, this, &frmColonneVideo::SchedinaSuccessiva);
    connect(m_vai, &QAction::triggered, this, &frmColonneVideo::VaiASchedina);

    auto *carte = new QWidget;
    m_area = new AreaScorrevole(carte, this);
    // The cards are placed by hand, so their holder needs an explicit size. The last card ends at
    // 8070 + 825 = 8895 twips, inside the 9000, and the extra 120 in height leaves 60 above and 60
    // below.
    carte->setFixedSize(pixelDaTwips(9000, this), pixelDaTwips(4725 + 120, this));
    QFont numero(famigliaInstallata(QStringLiteral("Arial")));
    numero.setPointSizeF(8.25);
    numero.setBold(true);
    // The index is a position on the screen, 0 to 9, and is also the suffix of the object names.
    // It is not the number of the slip, which changes with the page.
    for (int a = 0; a < SfogliaSchedine::Schede; ++a) {
        auto *fraSchedina = new QFrame(carte);
        fraSchedina->setObjectName(QStringLiteral("fraSchedina%1").arg(a));
        fraSchedina->setFrameShape(QFrame::Box);
        fraSchedina->setGeometry(pixelDaTwips(sinistra[size_t(a)], this), pixelDaTwips(60, this),
                                 pixelDaTwips(825, this), pixelDaTwips(4725, this));
        auto *colonna = new QVBoxLayout(fraSchedina);
        colonna->setContentsMargins(2, 2, 2, 2);
        colonna->setSpacing(2);
        lblSchedina[size_t(a)] = new QLabel(fraSchedina);
        lblSchedina[size_t(a)]->setObjectName(QStringLiteral("lblSchedina%1").arg(a));
        lblSchedina[size_t(a)]->setAlignment(Qt::AlignCenter);
        lblSchedina[size_t(a)]->setFont(numero);
        lblSchedina[size_t(a)]->setStyleSheet(QStringLiteral("color: white; background: #00C000;"));
        txtColonna1[size_t(a)] = new QTextEdit(fraSchedina);
        txtColonna1[size_t(a)]->setObjectName(QStringLiteral("txtColonna1%1").arg(a));
        txtColonna1[size_t(a)]->setReadOnly(true);
        // Without the focus the text boxes cannot take key presses, so "+", "-" and Ctrl+T reach
        // the dialog's keyPressEvent.
        txtColonna1[size_t(a)]->setFocusPolicy(Qt::NoFocus);
        txtColonna1[size_t(a)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        txtColonna1[size_t(a)]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Set on the document and not on a paragraph, so the text that setPlainText puts in for
        // each page is centred too.
        txtColonna1[size_t(a)]->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        colonna->addWidget(lblSchedina[size_t(a)]);
        colonna->addWidget(txtColonna1[size_t(a)], 1);
    }

    cmdChiudi = new QPushButton(QStringLiteral("Chiudi"), this);
    cmdChiudi->setObjectName(QStringLiteral("cmdChiudi"));
    // Otherwise the dialog would make this push button its default and Enter would close the
    // window.
    cmdChiudi->setAutoDefault(false);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, pixelDaTwips(90, this));
    // As the layout's menu bar the toolbar spans the top of the window, outside the margins, and
    // stays put when the slips scroll.
    layout->setMenuBar(Toolbar1);
    layout->addWidget(m_area);
    layout->addWidget(cmdChiudi, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmColonneVideo::RunMe(const QString &NomeFile, const QString &NomeSistema, int32_t ColonnePerSchedina)
{
    setWindowTitle(NomeSistema.isEmpty()
                       ? QStringLiteral("Colonne del file [") + mkzFileNomeVisibile(NomeFile) +
                             QStringLiteral("]")
                       : QStringLiteral("Colonne del sistema [") + NomeSistema + QStringLiteral("]"));
    // diFile returns no value when the file cannot be used and leaves the reason in errore.
    // Returning here keeps the code below from using an empty m_schedine.
    QString errore;
    m_schedine = SfogliaSchedine::diFile(NomeFile, ColonnePerSchedina, errore);
    if (!m_schedine) {
        Prompter::get().messaggio(errore, Prompter::SoloOk, Prompter::NessunaIcona, nomeProdotto());
        return;
    }
    // Cards and buttons are filled before the window is fitted and shown, so it opens on a
    // complete page.
    MostraSchedine();
    AggiornaPulsanti();
    adattaAlloSchermo(*this, {m_area});
    exec();
}

// Rewrites every card on each call, so no text from the previous page can stay behind.
void frmColonneVideo::MostraSchedine()
{
    for (int a = 0; a < SfogliaSchedine::Schede; ++a) {
        const SfogliaSchedine::Scheda s = m_schedine->scheda(a);
        lblSchedina[size_t(a)]->setText(s.numero);
        txtColonna1[size_t(a)]->setPlainText(s.testo);
    }
}

void frmColonneVideo::AggiornaPulsanti()
{
    m_avanti->setEnabled(m_schedine->avantiPossibile());
    m_indietro->setEnabled(m_schedine->indietroPossibile());
}

// The "+" key comes here even while the Avanti button is disabled, so successiva() may be called
// with nothing left ahead. The same holds for "-" and precedente().
void frmColonneVideo::SchedinaSuccessiva()
{
    m_schedine->successiva();
    MostraSchedine();
    AggiornaPulsanti();
}

void frmColonneVideo::SchedinaPrecedente()
{
    m_schedine->precedente();
    MostraSchedine();
    AggiornaPulsanti();
}

void frmColonneVideo::VaiASchedina()
{
    const QString risposta =
        Prompter::get().inputBox(m_schedine->domandaVai(), QStringLiteral("Vai alla schedina..."), QString());
    // When vai() refuses the answer the cards and buttons are left as they are, and no message
    // follows.
    if (m_schedine->vai(risposta)) {
        MostraSchedine();
        AggiornaPulsanti();
    }
}

// The keys act whatever the state of the toolbar's buttons.
void frmColonneVideo::keyPressEvent(QKeyEvent *evento)
{
    // Plus and minus are matched by the text typed, not by key code, so the main keyboard and the
    // keypad both work in any layout. Keys not handled here go on to QDialog, which closes on Esc.
    if (evento->text() == QLatin1String("+"))
        SchedinaSuccessiva();
    else if (evento->text() == QLatin1String("-"))
        SchedinaPrecedente();
    else if (evento->key() == Qt::Key_T && (evento->modifiers() & Qt::ControlModifier))
        VaiASchedina();
    else
        QDialog::keyPressEvent(evento);
}
