#pragma once

#include "print/document/VPDocumento.h"

#include <QDialog>
#include <memory>

class QComboBox;
class SceltaFoglio;

// The printer set-up of a preview: the printer the report goes to (the PDF output among the
// others), its paper and orientation. It prints nothing and asks nothing: a file for the PDF
// output is chosen when printing. Nothing changes on the document until OK.
class frmImpostaStampante : public QDialog
{
    Q_OBJECT

public:
    explicit frmImpostaStampante(QWidget *parent = nullptr);
    ~frmImpostaStampante() override;

    // True when the user confirmed; the accepted values are set on vp one by one.
    bool RunMe(VPDocumento &vp);

private:
    QComboBox *m_stampante;
    std::unique_ptr<SceltaFoglio> m_foglio;
};
