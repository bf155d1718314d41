#pragma once

#include <QDialog>

#include <array>

struct FiltroMatrici;
class QComboBox;

// "Filtro Matrici": six drop-down lists narrow the delete window's list by numbers, guarantee
// points, exact numbers, numbers per column, guaranteed wins and conditioned numbers.
class frmMatriciFiltra : public QDialog
{
    Q_OBJECT
public:
    explicit frmMatriciFiltra(QWidget *parent = nullptr);

    // True after "Applica" (the lists' choices) or "Rimuovi" (every value back to "any"), with
    // the filter rewritten; false after "Annulla", the filter unchanged.
    bool RunMe(FiltroMatrici &filtro);

private:
    std::array<QComboBox *, 6> m_liste{};
    bool m_rimuovi = false;
};
