/*
 * Provides the frame shared by the windows that check column files: entry panel, result tabs,
 * progress bar and buttons. A derived window fills the tabs with the create helpers, calls
 * mostraModale once they are complete, and does its check in spoglia. EseguiSpoglio wraps that
 * call, showing the bar and locking the start button for its length. However the dialog is closed,
 * done first has the panel keep its draw.
 */
#include "checking/forms/FinestraSpoglio.h"

#include "checking/forms/BarraSpoglio.h"
#include "checking/forms/ColonneProporzionali.h"
#include "checking/forms/CornicePunteggi.h"
#include "checking/forms/PannelloEstrazione.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/Twips.h"
#include "engine/forms/FinestraDialogo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Twips a list keeps free of columns, for its border and scroll bar.
constexpr int marginiLista = 350;

} // namespace

// The panel and the tabs are created without a parent; adding them to the layout of the scroll
// area's widget gives them one.
FinestraSpoglio::FinestraSpoglio(bool conPronostico, const QString &titolo, QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_pannello(new PannelloEstrazione(conPronostico)),
      m_risultati(new QTabWidget), m_area(new AreaScorrevole(new QWidget, this)),
      m_avvia(new QPushButton(QStringLiteral("F2 - Avvia spoglio"), this)),
      m_chiudi(new QPushButton(QStringLiteral("Chiudi"), this)), m_barra(creaBarraSpoglio(this))
{
    setWindowTitle(titolo);
    m_risultati->setObjectName(QStringLiteral("SSTabRisultati"));
    m_avvia->setObjectName(QStringLiteral("cmdSpoglio"));
    m_chiudi->setObjectName(QStringLiteral("cmdAnnulla"));
    // Keeps Enter from pressing this button, since push buttons in a dialog are auto-default
    // unless told otherwise.
    m_chiudi->setAutoDefault(false);
    connect(m_avvia, &QPushButton::clicked, this, &FinestraSpoglio::EseguiSpoglio);
    // reject leads to done, so closing by this button also keeps the draw.
    connect(m_chiudi, &QPushButton::clicked, this, &QDialog::reject);
    m_pannello->setPulsanteAvvio(m_avvia);
    m_barra->hide();

    auto *piede = new QHBoxLayout;
    piede->addWidget(m_barra, 1);
    piede->addWidget(m_avvia);
    piede->addWidget(m_chiudi);
    auto *contenuto = new QVBoxLayout(m_area->widget());
    contenuto->setContentsMargins({});
    contenuto->addWidget(m_pannello);
    contenuto->addWidget(m_risultati, 1);
    auto *layout = new QVBoxLayout(this);
    // Only the scroll area takes spare height; the buttons are outside it and do not scroll.
    layout->addWidget(m_area, 1);
    layout->addLayout(piede);
}

void FinestraSpoglio::mostraModale()
{
    adattaAlloSchermo(*this, {m_area});
    exec();
}

void FinestraSpoglio::EseguiSpoglio()
{
    // F2 calls this directly and does not pass through the button, so the disabled state must be
    // tested here. It also stops a second run from starting inside one still going on, should
    // spoglia let events through.
    if (!m_avvia->isEnabled())
        return;
    m_avvia->setEnabled(false);
    m_barra->show();
    spoglia();
    m_barra->hide();
    m_avvia->setEnabled(true);
}

std::pair<CornicePunteggi *, CornicePunteggi *> FinestraSpoglio::aggiungiPunteggi(QWidget *scheda,
                                                                                  QBoxLayout *layout)
{
    // The two frames use different name stems, so the labels for 7 points are lblPunti7 and
    // lblPuntiC7 and can be told apart by name.
    auto *punteggi = new CornicePunteggi(QStringLiteral("Punteggi totali:"), QStringLiteral("lblDescPunti"),
                                         QStringLiteral("lblPunti"), scheda);
    punteggi->setObjectName(QStringLiteral("fraPunteggi"));
    auto *colonnari =
        new CornicePunteggi(QStringLiteral("Punteggi colonnari:"), QStringLiteral("lblDescPuntiC"),
                            QStringLiteral("lblPuntiC"), scheda);
    colonnari->setObjectName(QStringLiteral("fraPunteggiCol"));
    layout->addWidget(punteggi);
    layout->addWidget(colonnari);
    return {punteggi, colonnari};
}

QTreeWidget *FinestraSpoglio::creaLista(QWidget *scheda, double parti, std::initializer_list<double> quote)
{
    auto *lista = new QTreeWidget(scheda);
    lista->setObjectName(QStringLiteral("lstResoconto"));
    lista->setRootIsDecorated(false);
    // One column per share, so that ColonneProporzionali has a column for each width it sets.
    lista->setColumnCount(int(quote.size()));
    // A stretched last section would override the width given to that column.
    lista->header()->setStretchLastSection(false);
    // No pointer is kept, because the object belongs to the list and is deleted with it.
    new ColonneProporzionali(lista, parti, quote, marginiLista);
    return lista;
}

QPushButton *FinestraSpoglio::creaPulsanteStampa(QWidget *scheda, const QString &nome, const QString &icona,
                                                 const QString &suggerimento)
{
    auto *p = new QPushButton(scheda);
    p->setObjectName(nome);
    p->setIcon(QIcon(icona));
    p->setIconSize(QSize(32, 32));
    p->setToolTip(suggerimento);
    p->setAutoDefault(false);
    return p;
}

void FinestraSpoglio::keyPressEvent(QKeyEvent *evento)
{
    // F2 ends here; other keys go on to QDialog, which needs Esc to close the window.
    if (evento->key() == Qt::Key_F2) {
        EseguiSpoglio();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void FinestraSpoglio::done(int risultato)
{
    // QDialog sends accept, reject and the close box through done, so this one place covers them.
    // The draw is kept before the base call closes the window.
    m_pannello->conservaEstrazione();
    QDialog::done(risultato);
}
