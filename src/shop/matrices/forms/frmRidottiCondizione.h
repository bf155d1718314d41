#pragma once

#include "engine/setup/EditorPronostico.h"

#include <QDialog>

class clsMatrici;
class clsSistemaRid;
class GrigliaPronostico;
class QLabel;
class QPushButton;

// "Impostazione numeri condizionati": which k of the selected numbers are the conditioned
// numbers of the chosen matrix. Only selected numbers can be marked; "OK" is enabled exactly
// when k are.
class frmRidottiCondizione : public QDialog
{
    Q_OBJECT
public:
    explicit frmRidottiCondizione(QWidget *parent = nullptr);

    // Starts from the document's marks on numbers still selected. True after "OK", with the
    // document's conditioned numbers rewritten; false, the document untouched, otherwise.
    bool RunMe(clsSistemaRid &sistema, const clsMatrici &matrici);

private:
    void aggiornaOK();

    EditorPronostico m_segni{2};
    int m_richiesti = 0;
    QLabel *m_descrizione;
    GrigliaPronostico *m_griglia;
    QPushButton *m_ok;
};
