/*
 * Lays out a two-column grid of captions and values, one row per number of points. The constructor
 * builds the eleven plain rows, and aggiungiRighePiu may then append the rows for points won with
 * the Numerone. The labels are kept in arrays indexed by points, through which the windows reach
 * and fill them.
 */
#include "checking/forms/CornicePunteggi.h"

#include "checking/SpoglioColonne.h"

#include <QGridLayout>
#include <QLabel>

namespace {

QLabel *nuova(const QString &nome, const QString &testo, QWidget *parent, bool aDestra)
{
    auto *l = new QLabel(testo, parent);
    l->setObjectName(nome);
    if (aDestra)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

CornicePunteggi::CornicePunteggi(const QString &titolo, const QString &nomeDescrizione,
                                 const QString &nomeValore, QWidget *parent)
    : QGroupBox(titolo, parent), m_griglia(new QGridLayout(this))
{
    m_griglia->setVerticalSpacing(0);
    m_griglia->setColumnStretch(1, 1);
    // Row 10 - p puts 10 points in row 0 and 0 points in row 10, while the arrays stay indexed by
    // points.
    for (int p = 10; p >= 0; --p) {
        const auto i = std::size_t(p);
        m_descrizioni[i] =
            nuova(nomeDescrizione + QString::number(p), didascaliaPuntiIniziale(p), this, false);
        m_valori[i] = nuova(nomeValore + QString::number(p), QStringLiteral("0"), this, true);
        m_griglia->addWidget(m_descrizioni[i], 10 - p, 0);
        m_griglia->addWidget(m_valori[i], 10 - p, 1);
    }
}

void CornicePunteggi::aggiungiRighePiu(const QString &nomeDescrizione, const QString &nomeValore)
{
    // Read once, before anything is added: after the constructor it is 11, so the new rows start
    // right below the row of 0 points.
    int riga = m_griglia->rowCount();
    for (const int p : {10, 9, 8, 7, 3, 2, 1, 0}) {
        const auto i = std::size_t(p);
        m_descrizioniPiu[i] = nuova(nomeDescrizione + QString::number(p),
                                    QString::number(p) + QStringLiteral("+: "), this, false);
        m_valoriPiu[i] = nuova(nomeValore + QString::number(p), QStringLiteral("0"), this, true);
        for (QLabel *l : {m_descrizioniPiu[i], m_valoriPiu[i]}) {
            // palette() gives a copy, so the changed colour takes effect only when it is set back
            // on the label.
            QPalette colori = l->palette();
            colori.setColor(QPalette::WindowText, QColor(255, 128, 128));
            l->setPalette(colori);
        }
        m_griglia->addWidget(m_descrizioniPiu[i], riga, 0);
        m_griglia->addWidget(m_valoriPiu[i], riga, 1);
        ++riga;
    }
}
