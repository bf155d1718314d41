#pragma once

#include "shop/matrices/ElencoMatriciUtente.h"

#include <QDialog>

class QTableWidget;

// "Eliminazione Matrici": the user matrices, narrowed by the matrix filter; Delete (on its
// release) or a double click deletes the matrix of the current row, after a question, and the
// user index is compacted at once.
class frmMatriciElimina : public QDialog
{
    Q_OBJECT
public:
    explicit frmMatriciElimina(QWidget *parent = nullptr);

    // Shows the whole list; when the user index cannot be read the window never shows.
    void RunMe();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Fills the list through the filter; false after its message.
    bool CaricaElencoMatrici();
    void EliminaMatrice(int32_t id);
    void eliminaCorrente();
    void filtra();

    QTableWidget *m_griglia;
    FiltroMatrici m_filtro;
};
