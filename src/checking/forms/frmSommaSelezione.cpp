/*
 * Gathers the list of files to join and gives it to the caller only on confirmation. The list
 * widget itself holds the paths: aggiungiFile appends to it, and RunMe reads it back once exec has
 * returned Accepted.
 */
#include "checking/forms/frmSommaSelezione.h"

#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "engine/forms/FinestraDialogo.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmSommaSelezione::frmSommaSelezione(QWidget *parent) : QDialog(parent, flagsDialogo(true))
{
    setWindowTitle(QStringLiteral("Selezione file da sommare"));
    auto *layout = new QVBoxLayout(this);
    Lista = new QListWidget(this);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setMinimumSize(420, 200);
    layout->addWidget(Lista);
    auto *pulsanti = new QHBoxLayout;
    cmdAggiungi = new QPushButton(QStringLiteral("Aggiungi file"), this);
    cmdAggiungi->setObjectName(QStringLiteral("cmdAggiungi"));
    cmdSomma = new QPushButton(QStringLiteral("Somma file..."), this);
    cmdSomma->setObjectName(QStringLiteral("cmdSomma"));
    cmdSomma->setEnabled(false);
    cmdAnnulla = new QPushButton(QStringLiteral("Annulla"), this);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    for (QPushButton *p : {cmdAggiungi, cmdSomma, cmdAnnulla}) {
        // Keeps Enter from pressing whichever button has the focus.
        p->setAutoDefault(false);
        pulsanti->addWidget(p);
    }
    layout->addLayout(pulsanti);
    connect(cmdAggiungi, &QPushButton::clicked, this, &frmSommaSelezione::aggiungiFile);
    connect(cmdSomma, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAnnulla, &QPushButton::clicked, this, &QDialog::reject);
}

void frmSommaSelezione::aggiungiFile()
{
    const QStringList scelti = Prompter::get().apriFileMultipli(
        QStringLiteral("Aggiungi file"), gPathDefaultColonne, filtroQt(gFiltroColonne));
    // An empty choice adds nothing and leaves the button as it was.
    for (const QString &file : scelti) {
        Lista->addItem(file);
        ++m_aggiunti;
    }
    // Entries are counted, not distinct files: the same file added twice gives 2 and enables the
    // button, one file alone does not.
    cmdSomma->setEnabled(m_aggiunti > 1);
}

bool frmSommaSelezione::RunMe(QStringList &file)
{
    m_aggiunti = 0;
    // On cancel the caller's list is left untouched; it is cleared only after this test.
    if (exec() != Accepted)
        return false;
    file.clear();
    for (int i = 0; i < Lista->count(); ++i)
        file.append(Lista->item(i)->text());
    return true;
}
