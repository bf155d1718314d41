#pragma once

#include "print/document/VPDocumento.h"

class QComboBox;
class QFormLayout;

// The paper and orientation boxes that both the page set-up and the printer set-up show.
class SceltaFoglio
{
public:
    // A record that stores no paper size is shown the orientation alone.
    enum class Formato { Offerto, Assente };

    // Adds the boxes to the form, as its next rows.
    explicit SceltaFoglio(QFormLayout &form, Formato formato = Formato::Offerto);

    // Shows the document's paper (one the list lacks is added to it) and orientation.
    void mostra(const VPDocumento &vp);
    // Sets the chosen paper and orientation on the document.
    void applica(VPDocumento &vp) const;

private:
    QComboBox *m_carta = nullptr;
    QComboBox *m_orientamento;
};
