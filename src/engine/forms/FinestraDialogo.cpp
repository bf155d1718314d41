/*
 * Small builders for the parts dialogs share: window flags, command buttons, the OK and cancel
 * row, framed or captioned controls. Buttons, frames and labels are created with a parent, while
 * the row from pulsantiOkAnnulla() is a layout without one, which the caller must add to its own.
 */
#include "engine/forms/FinestraDialogo.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

Qt::WindowFlags flagsDialogo(bool conChiusura)
{
    // CustomizeWindowHint switches off the default title bar hints, so only those named here are
    // requested.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (conChiusura)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

QPushButton *pulsanteComando(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(nome);
    p->setAutoDefault(false);
    return p;
}

QHBoxLayout *pulsantiOkAnnulla(QDialog *dialogo, const QString &testoOk, bool okPredefinito)
{
    auto *ok = pulsanteComando(dialogo, QStringLiteral("cmdOK"), testoOk);
    ok->setDefault(okPredefinito);
    QObject::connect(ok, &QPushButton::clicked, dialogo, &QDialog::accept);
    auto *annulla = pulsanteComando(dialogo, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"));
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
    // Building the layout on c installs it there, and adding contenuto makes the frame its parent.
    auto *layout = new QVBoxLayout(c);
    layout->addWidget(contenuto);
    return c;
}

void sottoDidascalia(QVBoxLayout *colonna, const QString &didascalia, QWidget *controllo)
{
    auto *etichetta = new QLabel(didascalia, controllo->parentWidget());
    // As buddy, the control receives the focus when a mnemonic in the caption (a letter after &)
    // is pressed.
    etichetta->setBuddy(controllo);
    colonna->addWidget(etichetta);
    colonna->addWidget(controllo);
}
