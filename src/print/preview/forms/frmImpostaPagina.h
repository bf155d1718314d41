#pragma once

#include "print/document/VPDocumento.h"

#include <QDialog>
#include <memory>

class QDoubleSpinBox;
class QFontComboBox;
class QCheckBox;
class SceltaFoglio;
class AreaScorrevole;

// The page set-up of a preview: paper, orientation, margins, body font and the font of the
// page header and footer. Nothing changes on the document until OK.
class frmImpostaPagina : public QDialog
{
    Q_OBJECT

public:
    explicit frmImpostaPagina(QWidget *parent = nullptr);
    ~frmImpostaPagina() override;

    // True when the user confirmed; the accepted values are set on vp one by one.
    bool RunMe(VPDocumento &vp);

private:
    struct Carattere
    {
        QFontComboBox *famiglia;
        QDoubleSpinBox *dimensione;
        QCheckBox *grassetto;
        QCheckBox *corsivo;
    };
    Carattere creaCarattere();

    std::unique_ptr<SceltaFoglio> m_foglio;
    QDoubleSpinBox *m_margini[4];
    Carattere m_corpo;
    Carattere m_intestazione;
    AreaScorrevole *m_area = nullptr;
};
