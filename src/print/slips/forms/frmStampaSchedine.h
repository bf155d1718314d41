#pragma once

#include "print/slips/DialogoStampaSchedine.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSvgWidget;
class UpDown;

// " Stampa Schedine": the dialog every slip print passes through. It edits the working slip
// record (printer, columns per slip, margins, orientation) as its controls change, prints
// calibration slips while open, and returns the choice: all slips or a list, plain or bank
// style, or a number of coupon copies.
//
//     frmStampaSchedine dialogo(owner);
//     if (dialogo.RunMe(stileBanco, operazione, pagine, tipo, 0)) ... print with the record
class frmStampaSchedine : public QDialog, public DialogoStampaSchedine
{
    Q_OBJECT
public:
    explicit frmStampaSchedine(QWidget *parent = nullptr);

    bool RunMe(int32_t &StileBanco, int32_t &Operazione, QString &Pagine, int32_t NumeroSchedina,
               int32_t TipoShow) override;

private:
    void costruisci();
    void riempi();
    void mostraOrientamento();
    void sceltaOrientamento(bool verticale);
    void aggiornaCedole();
    void stampa();
    void cedole();
    void taratura();
    bool flagOrientamento() const;

    QComboBox *m_stampante = nullptr;
    QLabel *m_avvisoStampante = nullptr;
    QCheckBox *m_banco = nullptr;
    QLineEdit *m_colonne = nullptr;
    UpDown *m_frecceColonne = nullptr;
    QGroupBox *m_cornice = nullptr;
    QRadioButton *m_tutte = nullptr;
    QRadioButton *m_parziale = nullptr;
    QLineEdit *m_schedine = nullptr;
    QLabel *m_suggerimento = nullptr;
    QLineEdit *m_margineAlto = nullptr;
    QLineEdit *m_margineSinistro = nullptr;
    QRadioButton *m_verticale = nullptr;
    QRadioButton *m_orizzontale = nullptr;
    QSvgWidget *m_immagine = nullptr;
    QPushButton *m_cedole = nullptr;

    bool m_risultato = false;
    int32_t m_stileBanco = 0;
    int32_t m_operazione = 0;
    QString m_pagine;
    int32_t m_tipoShow = 0;
    int32_t m_numeroSchedina = 1;
};
