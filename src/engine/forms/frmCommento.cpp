#include "engine/forms/frmCommento.h"

#include "engine/forms/FinestraDialogo.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

frmCommento::frmCommento(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)), m_testo(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Commento"));
    m_testo->setObjectName(QStringLiteral("txtCommento"));
    m_testo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_testo->setTabChangesFocus(true);
    m_testo->setFixedSize(440, 260);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_testo);
    // OK is not the default button, so Enter breaks the line in the text.
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), false));
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

bool frmCommento::RunMe(QString &commento)
{
    // The system keeps its line breaks as carriage return and line feed, as its files do.
    m_testo->setPlainText(QString(commento).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_testo->setFocus();
    const bool confermato = exec() == QDialog::Accepted;
    if (confermato)
        commento = m_testo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return confermato;
}
