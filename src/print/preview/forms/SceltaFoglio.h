#pragma once

#include "print/document/VPDocumento.h"

class QComboBox;
class QFormLayout;

// The paper and orientation boxes that both the page set-up and the printer set-up show.
class SceltaFoglio
{
public:
    // Adds the two boxes to the form, as its next rows.
    explicit SceltaFoglio(QFormLayout &form);

    // Shows the document's paper (one the list lacks is added to it) and orientation.
    void mostra(const VPDocumento &vp);
    // Sets the chosen paper and orientation on the document.
    void applica(VPDocumento &vp) const;

private:
    QComboBox *m_carta;
    QComboBox *m_orientamento;
};
