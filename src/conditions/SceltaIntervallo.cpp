/*
 * Builds a column of radio buttons with one or two number boxes beside the last, and reads back
 * the choice and the typed text. The text is returned as typed, with no check that it is a number,
 * so the caller has to interpret it.
 */
#include "conditions/SceltaIntervallo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

SceltaIntervallo::SceltaIntervallo(const QString &titolo, const QStringList &opzioni, int predefinita,
                                   const QStringList &nomiCaselle, QWidget *genitore)
    : QGroupBox(titolo, genitore)
{
    auto *griglia = new QGridLayout(this);
    for (qsizetype i = 0; i < opzioni.size(); ++i) {
        auto *opzione = new QRadioButton(opzioni[i], this);
        opzione->setObjectName(QStringLiteral("optScelta%1").arg(i));
        // Buttons with the same parent exclude each other, so at most one stays checked. A
        // predefinita outside the list leaves them all unchecked.
        opzione->setChecked(i == predefinita);
        griglia->addWidget(opzione, int(i), 0);
        m_opzioni.push_back(opzione);
    }
    auto *riga = new QHBoxLayout;
    // Captions are chosen by the number of boxes: two get "Da:" and "A:", a single one gets an
    // empty text and so no label. The list covers only one or two boxes, which is the limit for
    // nomiCaselle.
    const QStringList etichette = nomiCaselle.size() == 2
                                      ? QStringList{QStringLiteral("Da:"), QStringLiteral("A:")}
                                      : QStringList{QString()};
    for (qsizetype i = 0; i < nomiCaselle.size(); ++i) {
        auto *casella = new QLineEdit(this);
        casella->setObjectName(nomiCaselle[i]);
        casella->setMaxLength(5);
        casella->setFixedWidth(casella->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        if (!etichette[i].isEmpty()) {
            auto *etichetta = new QLabel(etichette[i], this);
            etichetta->setBuddy(casella);
            riga->addWidget(etichetta);
        }
        riga->addWidget(casella);
        m_caselle.push_back(casella);
    }
    riga->addStretch();
    // The boxes share the last option's row: with four options that is row 3. The list of options
    // must therefore not be empty.
    griglia->addLayout(riga, int(opzioni.size() - 1), 1);
}

int SceltaIntervallo::scelta() const
{
    for (size_t i = 0; i < m_opzioni.size(); ++i) {
        if (m_opzioni[i]->isChecked())
            return int(i);
    }
    // Reached only when no button is checked.
    return -1;
}

QString SceltaIntervallo::testo(int casella) const
{
    // An index without a box gives an empty string, as testo(1) does when there is a single box.
    return casella >= 0 && size_t(casella) < m_caselle.size() ? m_caselle[size_t(casella)]->text()
                                                              : QString();
}
