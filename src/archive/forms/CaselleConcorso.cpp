#include "archive/forms/CaselleConcorso.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

QLineEdit *casellaCentrata(QWidget *parent, const QString &nome, int lunghezza)
{
    auto *c = new QLineEdit(parent);
    c->setObjectName(nome);
    c->setMaxLength(lunghezza);
    c->setAlignment(Qt::AlignCenter);
    c->setFixedWidth(QFontMetrics(c->font()).horizontalAdvance(QString(lunghezza + 2, QLatin1Char('0'))) + 8);
    return c;
}

QDateEdit *calendarioConcorso(QWidget *parent)
{
    auto *d = new QDateEdit(parent);
    d->setObjectName(QStringLiteral("calConcorso"));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QHBoxLayout *rigaConcorso(QWidget *parent, QLineEdit *numero, const QString &testoData, QDateEdit *data,
                          const QString &testoOra, QComboBox *ora)
{
    auto *riga = new QHBoxLayout;
    riga->addWidget(new QLabel(QStringLiteral("Concorso N.:"), parent));
    riga->addWidget(numero);
    riga->addWidget(new QLabel(testoData, parent));
    riga->addWidget(data);
    riga->addWidget(new QLabel(testoOra, parent));
    riga->addWidget(ora);
    riga->addStretch();
    return riga;
}

QLabel *bandaEstrazione(QWidget *parent, std::array<QLineEdit *, 11> &caselle,
                        const QString &didascaliaNumerone)
{
    auto *banda = new QLabel(parent);
    banda->setObjectName(QStringLiteral("lblRuota0"));
    banda->setAutoFillBackground(true);
    banda->setStyleSheet(QStringLiteral("background-color: rgb(0, 192, 0); color: white;"));
    auto *griglia = new QGridLayout(banda);
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        caselle[i] = casellaCentrata(banda, QStringLiteral("txtEstrazione%1").arg(i), 2);
        caselle[i]->setStyleSheet(QStringLiteral("background-color: white; color: black;"));
        griglia->addWidget(caselle[i], 1, int(i) + (i == 10 ? 1 : 0));
    }
    griglia->setColumnMinimumWidth(10, 12);
    griglia->addWidget(new QLabel(didascaliaNumerone, banda), 0, 11, Qt::AlignCenter);
    return banda;
}
