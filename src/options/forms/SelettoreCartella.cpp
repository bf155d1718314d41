/*
 * Joins a path field and a browse button into one control. Typing and browsing both end in
 * percorsoCambiato, while setPercorso() changes the text silently, so a form can fill the field
 * without hearing its own change back.
 */
#include "options/forms/SelettoreCartella.h"

#include "core/forms/DialogoFile.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

SelettoreCartella::SelettoreCartella(bool separatoreFinale, QWidget *parent)
    : QWidget(parent), m_separatoreFinale(separatoreFinale)
{
    m_testo = new QLineEdit(this);
    m_testo->setObjectName(QStringLiteral("percorso"));
    // The caption's focus goes to the path.
    setFocusProxy(m_testo);
    auto *pulsante = new QPushButton(QStringLiteral("..."), this);
    pulsante->setObjectName(QStringLiteral("sfoglia"));
    pulsante->setAutoDefault(false);
    pulsante->setToolTip(QStringLiteral("Scegli la cartella"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_testo, 1);
    layout->addWidget(pulsante);
    // textEdited, not textChanged: it fires for the user's typing and not for setText(), which is
    // why sfoglia() has to emit the signal itself.
    connect(m_testo, &QLineEdit::textEdited, this, &SelettoreCartella::percorsoCambiato);
    connect(pulsante, &QPushButton::clicked, this, &SelettoreCartella::sfoglia);
}

QString SelettoreCartella::percorso() const
{
    return m_testo->text();
}

void SelettoreCartella::setPercorso(const QString &percorso)
{
    m_testo->setText(percorso);
}

void SelettoreCartella::sfoglia()
{
    DialogoFile dialogo(this, QStringLiteral("Scegli la cartella"), m_testo->text(), QString(),
                        QFileDialog::Directory);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // value(0) gives an empty string for an empty list, and the old path then stays.
    const QString scelta = dialogo.selectedFiles().value(0);
    if (scelta.isEmpty())
        return;
    // Most folders the program keeps end with a separator, so that names are added straight on.
    const QString percorso =
        QDir::toNativeSeparators(m_separatoreFinale ? scelta + QLatin1Char('/') : scelta);
    m_testo->setText(percorso);
    emit percorsoCambiato(percorso);
}
