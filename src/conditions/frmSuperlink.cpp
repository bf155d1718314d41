/*
 * Asks for the lower and upper bound of the summed score over the AND filter columns. Two text
 * boxes hold the stored bounds, and the label after each shows in brackets the lowest or highest
 * sum reported by the system. RunMe fills all four, runs the dialog and, after OK, parses and
 * stores each box on its own.
 */
#include "conditions/frmSuperlink.h"

#include "conditions/ControlliQuadro.h"
#include "conditions/logica/RisposteQuadro.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsSistema.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

namespace {

QLabel *etichetta(const QString &testo, const char *nome, QWidget *genitore)
{
    auto *l = new QLabel(testo, genitore);
    l->setObjectName(QLatin1String(nome));
    return l;
}

} // namespace

frmSuperlink::frmSuperlink(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_minimo(casellaNumero(QStringLiteral("txtMin"), 6, this)),
      m_massimo(casellaNumero(QStringLiteral("txtMax"), 6, this)),
      m_suggerimentoMinimo(etichetta(QString(), "lblMin", this)),
      m_suggerimentoMassimo(etichetta(QString(), "lblMax", this))
{
    setWindowTitle(QStringLiteral("Superlink (Somma punti)"));
    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(QStringLiteral("MIN"), this), 0, 1, Qt::AlignCenter);
    griglia->addWidget(new QLabel(QStringLiteral("MAX"), this), 0, 3, Qt::AlignCenter);
    griglia->addWidget(new QLabel(QStringLiteral("Somma punti in colonne filtro AND:"), this), 1, 0);
    griglia->addWidget(m_minimo, 1, 1);
    griglia->addWidget(m_suggerimentoMinimo, 1, 2);
    griglia->addWidget(m_massimo, 1, 3);
    griglia->addWidget(m_suggerimentoMassimo, 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), true));
    // The dialog is held at the size its layout asks for, so it follows the labels when RunMe puts
    // longer numbers in them, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmSuperlink::RunMe(clsSistema &sistema)
{
    // The default locale supplies the digit grouping of the hints: under an Italian one, 1234567
    // reads (1.234.567).
    const QLocale locale;
    m_suggerimentoMinimo->setText(QStringLiteral("(") + locale.toString(sistema.CondAndFiltroMinPunti()) +
                                  QStringLiteral(")"));
    m_suggerimentoMassimo->setText(QStringLiteral("(") + locale.toString(sistema.CondAndFiltroMaxPunti()) +
                                   QStringLiteral(")"));
    m_minimo->setText(testoLimite(sistema.CondAndSuperlinkMin()));
    m_massimo->setText(testoLimite(sistema.CondAndSuperlinkMax()));
    if (exec() != QDialog::Accepted)
        return false;
    // When the text gives no value the stored bound stays as it was, whatever happens to the other
    // box.
    if (const auto v = limiteDigitato(m_minimo->text()))
        sistema.setCondAndSuperlinkMin(*v);
    if (const auto v = limiteDigitato(m_massimo->text()))
        sistema.setCondAndSuperlinkMax(*v);
    return true;
}
