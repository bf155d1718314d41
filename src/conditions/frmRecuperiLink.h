#pragma once

#include "conditions/logica/SchemiRecuperi.h"

#include <QDialog>

#include <array>

class AreaScorrevole;
class QLabel;
class QLineEdit;
class QTableWidget;
class clsSistema;

// "Impostazione Link dei Recuperi": up to 20 schemes grouping the AND recovery levels A to Z,
// each with its bounds, and the bounds of all schemes together.
class frmRecuperiLink : public QDialog
{
    Q_OBJECT
public:
    explicit frmRecuperiLink(QWidget *parent = nullptr);

    // True when closed with OK; the schemes change only then.
    bool RunMe(clsSistema &sistema);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void mostra();
    void cursoreAlModello();
    void svuota();
    // Scrolls the schemes, where they scroll, to the cell the cursor reached.
    void cellaInVista(int riga, int colonna);

    SchemiRecuperi m_schemi;
    QTableWidget *m_griglia;
    std::array<QLabel *, SchemiRecuperi::schemi + 1> m_totali{};
    QLineEdit *m_minimo;
    QLineEdit *m_massimo;
    AreaScorrevole *m_area = nullptr;
};
