#pragma once

#include <QLabel>

class QComboBox;
struct VPStampanteUsata;

// The line under a printer list that says why the printer shown is not the one the profile stores
// (the printing system no longer has it), or that the printing system cannot be asked (the list
// then holds the printers the profiles store, unchecked, and the PDF output). Hidden otherwise.
class AvvisoSistemaStampa final : public QLabel
{
public:
    explicit AvvisoSistemaStampa(QWidget *parent);

    // Selects in elenco the printer the pages go to, where the list has it, and shows why it is not
    // the stored one, or hides the line where it is.
    void mostra(QComboBox &elenco, const VPStampanteUsata &usata);
};
