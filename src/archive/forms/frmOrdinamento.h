#pragma once

#include <QDialog>

#include <array>

class QRadioButton;

// "Ordinamento": the sort kind (0 natural order, 1 frequency, 2 delay, 3 longest delay) and the
// direction (0 descending, 1 ascending) of a statistics table.
class frmOrdinamento : public QDialog
{
    Q_OBJECT
public:
    explicit frmOrdinamento(QWidget *parent = nullptr);

    // True on OK with both arguments holding the choice; false leaves them as they were.
    bool RunMe(int &OrdineTipo, int &Ordine);

private:
    std::array<QRadioButton *, 4> optOrdina{};
    std::array<QRadioButton *, 2> OptVerso{};
};
