#pragma once

#include "archive/ModelloGrafico.h"

#include <QDialog>

class Grafico3D;
class QChartView;
class QComboBox;
class QScrollBar;
class QStackedWidget;

// "Grafico": a statistics table of the viewer as a chart, ten rows at a time with a scroll bar
// along the table, in one of eight styles. The entry points read the table only.
class frmArchivioGrafico : public QDialog
{
    Q_OBJECT
public:
    explicit frmArchivioGrafico(QWidget *parent = nullptr);

    void RunMeAmbate(const TabellaArchivio &griglia, const QString &tag);
    void RunMeAmbi(const TabellaArchivio &griglia, const QString &tag);
    void RunMePD(const TabellaArchivio &griglia, const QString &tag);
    void RunMeSomma(const TabellaArchivio &griglia, const QString &tag);
    void RunMeCons(const TabellaArchivio &griglia, const QString &tag);
    void RunMeSpia(const TabellaArchivio &griglia, const QString &tag);
    void RunMeAnalisi(const TabellaArchivio &griglia, const QString &tag);

    const ModelloGrafico &modello() const { return m_modello; }
    QChartView *vista2D() const { return m_vista2D; }

private:
    void RunMe(ModelloGrafico::Voce voce, const TabellaArchivio &griglia, const QString &tag);
    void ImpostaComandi();
    void Disegna();
    void disegna2D(const StileGrafico &stile, int valore);

    ModelloGrafico m_modello;
    bool m_pronto = false;
    QStackedWidget *m_pila;
    QChartView *m_vista2D;
    Grafico3D *m_vista3D;
    QScrollBar *m_scorri;
    QComboBox *cboStile;
};
