#pragma once

#include "conditions/frmColonneFiltro.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class clsSistema;

// " Quadro LINK N. k": how many filter columns of LINK board k must be exact for the board to
// pass, with the doors to its filter columns and its recovery levels and a button that clears
// the board. It has no OK: every keystroke in a bound box is stored at once.
//
//     frmLink finestra(owner);
//     finestra.setAnalisiArchivio(...);   // optional: handed to its filter columns
//     finestra.RunMe(sistema, k);   // then refresh, and offer the Crosslink
class frmLink : public QDialog
{
    Q_OBJECT
public:
    explicit frmLink(QWidget *parent = nullptr);

    void RunMe(clsSistema &sistema, int k);
    void setAnalisiArchivio(frmColonneFiltro::AnalisiArchivio analisi) { m_analisi = std::move(analisi); }

private:
    void mostraInserite();
    void colonneFiltro();
    void livelliRecupero();
    void cancellaQuadro();

    clsSistema *m_sistema = nullptr;
    int m_k = 1;
    frmColonneFiltro::AnalisiArchivio m_analisi;
    QLabel *m_inserite;
    QLineEdit *m_minimo;
    QLineEdit *m_massimo;
};
