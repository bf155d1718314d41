/*
 * Shows a text in a read-only box inside a fixed-size modal dialog: the constructor builds the
 * controls, and RunMe fills the box and blocks until the dialog is closed.
 */
#include "engine/forms/frmCronologia.h"

#include "engine/forms/FinestraDialogo.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmCronologia::frmCronologia(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_testo(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Cronologia sviluppo"));
    m_testo->setObjectName(QStringLiteral("txtCronologia"));
    m_testo->setReadOnly(true);
    m_testo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_testo->setFixedSize(440, 260);

    // OK is both the default and the cancel button: Enter and Esc both close.
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_testo);
    layout->addLayout(pulsanti);
    // The window takes its size from the fixed text box and the button row, and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCronologia::RunMe(const QString &cronologia)
{
    // replace() edits the string in place, so it works on a copy of the caller's constant text.
    m_testo->setPlainText(QString(cronologia).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    exec();
}
