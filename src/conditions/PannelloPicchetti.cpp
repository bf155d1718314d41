/*
 * Displays one picchetto at a time and reports what the user asks for, without changing any data
 * itself. A move of the arrows goes out as picchettoScelto and the button as cancellaTutti; the
 * texts change only when mostra is called with a CopiaSommaPercentuali. The number labels and
 * weight boxes sit in two parallel arrays where index 0 stands for number 1.
 */
#include "conditions/PannelloPicchetti.h"

#include "conditions/FrecceIndice.h"
#include "conditions/StrisciaPronostico.h"
#include "conditions/logica/CopiaSommaPercentuali.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PannelloPicchetti::PannelloPicchetti(QWidget *parent)
    : QWidget(parent), m_cornice(new QGroupBox(this)), m_descrizione(new QLineEdit(m_cornice)),
      m_frecce(new FrecceIndice(1, CopiaSommaPercentuali::Picchetti, m_cornice))
{
    m_cornice->setObjectName(QStringLiteral("fraPicchetti"));
    m_descrizione->setObjectName(QStringLiteral("txtPicchettoDesc"));
    m_descrizione->setReadOnly(true);
    m_frecce->comandaDa(m_descrizione);
    m_frecce->setObjectName(QStringLiteral("UpDownPicchetti"));
    // Signal is joined to signal: the panel only passes the choice on, and whoever receives it has
    // to call mostra to bring the new weights into view.
    connect(m_frecce, &FrecceIndice::valoreCambiato, this, &PannelloPicchetti::picchettoScelto);

    auto *griglia = new QGridLayout(m_cornice);
    griglia->addWidget(new QLabel(QStringLiteral("Descrizione:"), m_cornice), 0, 0, 1, 10);
    griglia->addWidget(m_descrizione, 1, 0, 1, 9);
    griglia->addWidget(m_frecce, 1, 9);
    // Each number takes two of the ten grid columns, label then box, five numbers to a row below
    // the two description rows. For i = 7, number 8, the row is 2 + 7 / 5 = 3 and the columns are
    // 4 and 5.
    for (int i = 0; i < 20; ++i) {
        auto *numero = new QLabel(QString::number(i + 1), m_cornice);
        numero->setObjectName(QStringLiteral("lblNumero%1").arg(i));
        numero->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        numero->setAutoFillBackground(true);
        auto *peso = new QLineEdit(m_cornice);
        peso->setObjectName(QStringLiteral("txtPicchetto%1").arg(i));
        peso->setReadOnly(true);
        peso->setMaxLength(3);
        peso->setAlignment(Qt::AlignCenter);
        peso->setFixedWidth(peso->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        griglia->addWidget(numero, 2 + i / 5, 2 * (i % 5));
        griglia->addWidget(peso, 2 + i / 5, 2 * (i % 5) + 1);
        m_numeri[std::size_t(i)] = numero;
        m_pesi[std::size_t(i)] = peso;
    }

    auto *tutti = new QPushButton(this);
    tutti->setObjectName(QStringLiteral("cmdCancellaTutti"));
    tutti->setIcon(QIcon(QStringLiteral(":/conditions/cancella.svg")));
    tutti->setIconSize(QSize(24, 24));
    tutti->setToolTip(QStringLiteral("Cancella tutti i quadri"));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter could then
    // trigger this clearing command.
    tutti->setAutoDefault(false);
    connect(tutti, &QPushButton::clicked, this, &PannelloPicchetti::cancellaTutti);

    auto *colonna = new QVBoxLayout(this);
    colonna->setContentsMargins(0, 0, 0, 0);
    colonna->addWidget(m_cornice);
    colonna->addWidget(tutti, 0, Qt::AlignLeft);
}

// Entry 0 is number 1 here, unlike the 21-entry array of StrisciaPronostico::mostra, where entry 1
// is.
void PannelloPicchetti::coloraNumeri(const std::array<int, 20> &pronostico)
{
    for (std::size_t i = 0; i < m_numeri.size(); ++i)
        StrisciaPronostico::colora(m_numeri[i], pronostico[i]);
}

void PannelloPicchetti::mostra(const CopiaSommaPercentuali &copia)
{
    // The picchetto shown is the one the copy holds as current, not the position of the arrows.
    const int c = copia.picchetto();
    m_descrizione->setText(copia.descrizione(c));
    m_cornice->setTitle(QStringLiteral("Picchetto N. %1").arg(c));
    for (int n = 1; n <= 20; ++n)
        m_pesi[std::size_t(n - 1)]->setText(QString::number(copia.peso(c, n)));
}

void PannelloPicchetti::tornaAlPrimo()
{
    m_frecce->setValore(1);
}
