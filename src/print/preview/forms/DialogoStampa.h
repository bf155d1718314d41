#pragma once

#include <QPrintDialog>

class QComboBox;

// Qt's print dialog, opened on where the printer given prints: its file output, with the printer's
// file name, for a printer that writes a PDF file. Qt's own opens on a printing system's printer
// even then, and adds its file output only as it shows, so a print meant for a file would go to
// a printer at the first Enter. Qt's dialog also hands the printer chosen to the printing system
// as it closes, waiting on it as long as it does not answer: the system is asked first, and one
// that does not answer closes the dialog with nothing printed (sistemaMuto()).
class DialogoStampa final : public QPrintDialog
{
public:
    DialogoStampa(QPrinter *stampante, QWidget *parent);

    void setVisible(bool visibile) override;
    void accept() override;

    // Whether the dialog closed because the printing system did not answer at Stampa.
    bool sistemaMuto() const { return m_sistemaMuto; }

private:
    DialogoStampa(QPrinter *stampante, QWidget *parent, bool suFile);
    QComboBox *stampanti() const;
    bool suFileScelto() const;

    bool m_suFile;
    bool m_sistemaMuto = false;
};
