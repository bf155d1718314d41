#include "engine/forms/FinestraDialogo.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

Qt::WindowFlags flagsDialogo(bool conChiusura)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conChiusura)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QHBoxLayout *pulsantiOkAnnulla(QDialog *dialogo, const QString &testoOk, bool okPredefinito)
{
    auto *ok = new QPushButton(testoOk, dialogo);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setAutoDefault(false);
    ok->setDefault(okPredefinito);
    QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), dialogo);
    annulla->setObjectName(QStringLiteral("cmdAnnulla"));
    annulla->setAutoDefault(false);
    QObject::connect(annulla, &QPushButton::clicked, dialogo, &QDialog::reject);

    auto *riga = new QHBoxLayout;
    riga->addStretch();
    riga->addWidget(ok);
    riga->addWidget(annulla);
    return riga;
}

QGroupBox *cornice(const QString &titolo, QWidget *contenuto, QWidget *parent)
{
    auto *c = new QGroupBox(titolo, parent);
    auto *layout = new QVBoxLayout(c);
    layout->addWidget(contenuto);
    return c;
}
