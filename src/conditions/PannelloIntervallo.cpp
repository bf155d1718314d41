/*
 * Frames a lowest and a highest value in bold beside their captions. The two value labels start
 * out empty, and the range itself is not kept, so mostra has to be called again whenever the range
 * changes.
 */
#include "conditions/PannelloIntervallo.h"

#include "conditions/logica/IntervalliSomma.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>

namespace {

// The font is copied, made bold and set back, because a widget hands out its font read-only.
QLabel *valore(const QString &nome, QWidget *parent)
{
    auto *etichetta = new QLabel(parent);
    etichetta->setObjectName(nome);
    QFont grassetto = etichetta->font();
    grassetto.setBold(true);
    etichetta->setFont(grassetto);
    return etichetta;
}

} // namespace

PannelloIntervallo::PannelloIntervallo(QWidget *parent)
    : QGroupBox(QStringLiteral("Intervallo ammesso:"), parent),
      m_minimo(valore(QStringLiteral("lblMin"), this)), m_massimo(valore(QStringLiteral("lblMax"), this))
{
    setObjectName(QStringLiteral("Frame1"));
    auto *riga = new QHBoxLayout(this);
    riga->addWidget(new QLabel(QStringLiteral("MIN:"), this));
    riga->addWidget(m_minimo);
    riga->addSpacing(16);
    riga->addWidget(new QLabel(QStringLiteral("MAX:"), this));
    riga->addWidget(m_massimo);
    riga->addStretch();
}

void PannelloIntervallo::mostra(const IntervalloSomma &intervallo)
{
    // A default-built QLocale follows the application's default locale, so 1234 reads 1.234 under
    // an Italian one.
    m_minimo->setText(QLocale().toString(intervallo.minimo));
    m_massimo->setText(QLocale().toString(intervallo.massimo));
}
