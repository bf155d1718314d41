/*
 * Lays out the recovery levels in two blocks of thirteen and edits them through a RecuperiQuadro.
 * RunMe builds that object from the system and the board number, fills the boxes from it, and
 * after OK gives it the texts and has it write to the system. Until then the edits exist only in
 * the boxes, so a cancel has nothing to undo.
 */
#include "conditions/frmRecuperi.h"

#include "conditions/ControlliQuadro.h"
#include "conditions/logica/RecuperiQuadro.h"
#include "conditions/logica/RisposteQuadro.h"
#include "core/forms/AreaScorrevole.h"
#include "engine/forms/FinestraDialogo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int livelliPerBlocco = 13;
constexpr int colonneBlocco = 5; // letter, minimum, maximum, count, gap

QLabel *grassetto(const QString &testo, QWidget *genitore)
{
    auto *l = new QLabel(testo, genitore);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

frmRecuperi::frmRecuperi(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    // The twenty-six levels may be taller than a small screen at a large type: they scroll there.
    auto *livelli = new QWidget(this);
    auto *griglia = new QGridLayout(livelli);
    griglia->setContentsMargins(0, 0, 0, 0);
    for (int blocco = 0; blocco < 2; ++blocco) {
        // The second block begins five grid columns on, with its captions in columns 5, 6 and 7.
        // The widgets are created on the dialog, but addWidget moves them under livelli, the
        // widget that scrolls.
        const int c = blocco * colonneBlocco;
        griglia->addWidget(grassetto(QStringLiteral("Livello"), this), 0, c);
        griglia->addWidget(grassetto(QStringLiteral("Minimo"), this), 0, c + 1);
        griglia->addWidget(grassetto(QStringLiteral("Massimo"), this), 0, c + 2);
    }
    // Column 4 holds no widget; its 40 pixels keep the two blocks apart.
    griglia->setColumnMinimumWidth(colonneBlocco - 1, 40);
    for (int l = 0; l < RecuperiQuadro::livelli; ++l) {
        // Row 0 belongs to the captions. M (l = 12) lands in row 13, column 0, and N (l = 13) in
        // row 1, column 5.
        const int riga = 1 + l % livelliPerBlocco;
        const int c = (l / livelliPerBlocco) * colonneBlocco;
        auto *lettera = grassetto(QString(QChar(u'A' + l)), this);
        lettera->setObjectName(QStringLiteral("lblLivello%1").arg(l));
        m_minimi[size_t(l)] = casellaNumero(QStringLiteral("txtMin%1").arg(l), 5, this);
        m_massimi[size_t(l)] = casellaNumero(QStringLiteral("txtMax%1").arg(l), 5, this);
        m_conteggi[size_t(l)] = new QLabel(this);
        m_conteggi[size_t(l)]->setObjectName(QStringLiteral("lblIns%1").arg(l));
        griglia->addWidget(lettera, riga, c, Qt::AlignCenter);
        griglia->addWidget(m_minimi[size_t(l)], riga, c + 1);
        griglia->addWidget(m_massimi[size_t(l)], riga, c + 2);
        griglia->addWidget(m_conteggi[size_t(l)], riga, c + 3);
    }
    m_area = new AreaScorrevole(livelli, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmRecuperi::RunMe(clsSistema &sistema, int quadro)
{
    RecuperiQuadro recuperi(sistema, quadro);
    setWindowTitle(recuperi.titolo());
    for (int l = 0; l < RecuperiQuadro::livelli; ++l) {
        m_minimi[size_t(l)]->setText(testoLimite(recuperi.minimo(l)));
        m_massimi[size_t(l)]->setText(testoLimite(recuperi.massimo(l)));
        m_conteggi[size_t(l)]->setText(QStringLiteral("(%1)").arg(recuperi.conteggio(l)));
    }
    m_minimi[0]->setFocus();
    adattaAlloSchermo(*this, {m_area});
    if (exec() != QDialog::Accepted)
        return false;
    // Every level is read back, touched or not, so a box the user emptied arrives as empty text.
    for (int l = 0; l < RecuperiQuadro::livelli; ++l)
        recuperi.leggiTesti(l, m_minimi[size_t(l)]->text(), m_massimi[size_t(l)]->text());
    recuperi.scriviIn(sistema);
    return true;
}
