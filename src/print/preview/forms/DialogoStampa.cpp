#include "print/preview/forms/DialogoStampa.h"

#include "print/document/VPSistemaStampa.h"

#include <QComboBox>
#include <QPrinter>

namespace {

// The file output as Qt names it in its list of printers.
QString voceFile()
{
    return QPrintDialog::tr("Print to File (PDF)");
}

} // namespace

DialogoStampa::DialogoStampa(QPrinter *stampante, QWidget *parent)
    : DialogoStampa(stampante, parent, stampante->outputFormat() == QPrinter::PdfFormat)
{}

// Qt's dialog puts the printer back on a printing system's printer as it is built: the output is
// read before.
DialogoStampa::DialogoStampa(QPrinter *stampante, QWidget *parent, bool suFile)
    : QPrintDialog(stampante, parent), m_suFile(suFile)
{}

QComboBox *DialogoStampa::stampanti() const
{
    return findChild<QComboBox *>(QStringLiteral("printers"));
}

bool DialogoStampa::suFileScelto() const
{
    const QComboBox *elenco = stampanti();
    return elenco && elenco->currentText() == voceFile();
}

void DialogoStampa::setVisible(bool visibile)
{
    QPrintDialog::setVisible(visibile);
    if (!visibile || !m_suFile)
        return;
    // Choosing the file output enables the file name box, which already holds the printer's file
    // name.
    QComboBox *elenco = stampanti();
    const int file = elenco ? elenco->findText(voceFile()) : -1;
    if (file >= 0)
        elenco->setCurrentIndex(file);
}

void DialogoStampa::accept()
{
    if (!suFileScelto() && !VPSistemaStampa::risponde()) {
        m_sistemaMuto = true;
        reject();
        return;
    }
    QPrintDialog::accept();
}
