/*
 * Builds the window around an editor's panels and runs it modally. The constructor puts the panels
 * in a scrolling area with the buttons below; an editor may move the buttons into its own grid.
 * Before each showing, esegui puts them back if the window exceeds the screen, then fits the
 * window.
 */
#include "conditions/frmCondizioneAnd.h"

#include "conditions/StrisciaPronostico.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/SpazioSchermo.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

frmCondizioneAnd::frmCondizioneAnd(const QString &titolo, QWidget *parent, QWidget *sinistra)
    : QDialog(parent, flagsDialogo(true)), m_pannelli(new QWidget(this)), m_cancella(new QPushButton(this))
{
    setWindowTitle(titolo);
    if (!sinistra) {
        m_striscia = new StrisciaPronostico(this);
        sinistra = m_striscia;
    }
    m_cancella->setObjectName(QStringLiteral("cmdCancella"));
    m_cancella->setIcon(QIcon(QStringLiteral(":/conditions/cancella.svg")));
    m_cancella->setIconSize(QSize(24, 24));
    m_cancella->setAutoDefault(false);
    connect(m_cancella, &QPushButton::clicked, this, [this] { Cancella(); });

    m_pulsanti = pulsantiOkAnnulla(this, QStringLiteral("OK"), false);
    m_pulsanti->insertWidget(0, m_cancella);

    m_griglia = new QGridLayout(this);
    m_griglia->addWidget(sinistra, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    // Five rows of a kind may be taller than a small screen: they scroll there.
    m_area = new AreaScorrevole(m_pannelli, this);
    m_griglia->addWidget(m_area, 0, 1);
    m_griglia->addLayout(m_pulsanti, 1, 1);
    m_griglia->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCondizioneAnd::pulsantiNeiPannelli(QGridLayout *griglia, int riga, int colonna)
{
    // The row can belong to one layout only: removeItem takes it out of the grid but leaves its
    // parent set, and Qt refuses to add a child layout that still has a parent.
    m_griglia->removeItem(m_pulsanti);
    m_pulsanti->setParent(nullptr);
    griglia->addLayout(m_pulsanti, riga, colonna, Qt::AlignBottom);
    m_grigliaPulsanti = griglia;
}

void frmCondizioneAnd::pulsantiSottoIPannelli()
{
    // Where the panels scroll, the buttons among them could scroll out of sight.
    if (!m_grigliaPulsanti)
        return;
    // Style and fonts affect the size, so they are applied before it is compared with the screen.
    ensurePolished();
    if (eccessoSulloSchermo(*this).isNull())
        return;
    m_grigliaPulsanti->removeItem(m_pulsanti);
    m_pulsanti->setParent(nullptr);
    m_griglia->addLayout(m_pulsanti, 1, 1);
    // Null again means the buttons are under the panels, so later calls to this method return at
    // once.
    m_grigliaPulsanti = nullptr;
    rimisura(m_pannelli);
}

void frmCondizioneAnd::mostraPronostico(const clsSistema &sistema)
{
    if (m_striscia)
        m_striscia->mostra(sistema);
}

bool frmCondizioneAnd::esegui()
{
    pulsantiSottoIPannelli();
    adattaAlloSchermo(*this, {m_area});
    return exec() == QDialog::Accepted;
}
