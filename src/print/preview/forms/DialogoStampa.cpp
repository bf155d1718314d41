#include "print/preview/forms/DialogoStampa.h"

#include <QComboBox>
#include <QPrinter>

DialogoStampa::DialogoStampa(QPrinter *stampante, QWidget *parent)
    : DialogoStampa(stampante, parent, stampante->outputFormat() == QPrinter::PdfFormat)
{}

// Qt's dialog puts the printer back on a printing system's printer as it is built: the output is
// read before.
DialogoStampa::DialogoStampa(QPrinter *stampante, QWidget *parent, bool suFile)
    : QPrintDialog(stampante, parent), m_suFile(suFile)
{}

void DialogoStampa::setVisible(bool visibile)
{
    QPrintDialog::setVisible(visibile);
    if (!visibile || !m_suFile)
        return;
    // The file output is the entry Qt names so in its list of printers; choosing it enables the
    // file name box, which already holds the printer's file name.
    auto *stampanti = findChild<QComboBox *>(QStringLiteral("printers"));
    const int file = stampanti ? stampanti->findText(QPrintDialog::tr("Print to File (PDF)")) : -1;
    if (file >= 0)
        stampanti->setCurrentIndex(file);
}
