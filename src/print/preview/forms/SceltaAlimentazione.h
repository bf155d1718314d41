#pragma once

#include "print/document/VPDocumento.h"

#include <QList>
#include <QPrinter>

#include <functional>

class QComboBox;
class QFormLayout;

// The paper source of the printer set-up: offered only where the chosen printer takes paper
// from more than one source, so that a printer (or the PDF output) with one source or none
// shows no choice and the document keeps its bin.
class SceltaAlimentazione
{
public:
    // The paper sources of the printer named.
    using Sorgenti = std::function<QList<QPrinter::PaperSource>(const QString &stampante)>;

    // Adds the box to the form as its next row, hidden until a printer offers a choice.
    SceltaAlimentazione(QFormLayout &form, Sorgenti sorgenti);

    // The document's bin, the one the box selects where the printer has it.
    void mostra(const VPDocumento &vp);
    // Offers the sources of the printer named, the bin chosen so far selected where it has it; the
    // wait cursor shows while they are read.
    void perStampante(const QString &stampante);
    // Sets the bin chosen on the document; with no choice offered or made it keeps its bin.
    void applica(VPDocumento &vp) const;

private:
    QFormLayout &m_form;
    QComboBox *m_cassetto;
    Sorgenti m_sorgenti;
    int m_scelto = 0;
};
