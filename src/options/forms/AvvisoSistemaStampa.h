#pragma once

#include <QLabel>

// The line under a printer list that says why the printer shown is not the one the profile stores
// (the printing system no longer has it), or that the printing system cannot be asked (the list
// then holds the printers the profiles store, unchecked, and the PDF output). Hidden otherwise.
class AvvisoSistemaStampa final : public QLabel
{
public:
    explicit AvvisoSistemaStampa(QWidget *parent);

    // Shows the line with testo, or hides it where testo is empty.
    void mostra(const QString &testo);
};
