#pragma once

#include <QPrintDialog>

// Qt's print dialog, opened on where the printer given prints: its file output, with the printer's
// file name, for a printer that writes a PDF file. Qt's own opens on a printing system's printer
// even then, and adds its file output only as it shows, so a print meant for a file would go to
// a printer at the first Enter.
class DialogoStampa final : public QPrintDialog
{
public:
    DialogoStampa(QPrinter *stampante, QWidget *parent);

    void setVisible(bool visibile) override;

private:
    DialogoStampa(QPrinter *stampante, QWidget *parent, bool suFile);

    bool m_suFile;
};
