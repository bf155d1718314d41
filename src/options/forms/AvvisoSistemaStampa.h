#pragma once

#include <QLabel>

// The line under a printer list that says the printing system does not answer, shown only then:
// the list holds the printers the profiles keep, unchecked, and the PDF output.
class AvvisoSistemaStampa final : public QLabel
{
public:
    explicit AvvisoSistemaStampa(QWidget *parent);

    // Shows or hides the line by the printing system's last answer.
    void aggiorna();
};
