#pragma once

#include "print/slips/DialogoStampaSchedine.h"

#include <QDialog>

#include <optional>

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
// calibration slips while open, and runs the job on the choice: all slips or a list, plain or bank
// style, or a number of coupon copies. It closes once the job has run, and stays open with every
// choice made where the user declined its output or the output failed (a printer that refused the
// job, a PDF file the disk refused): another printer or file is one pick away. The record's printer
// changes only with the user's pick in the list:
// the box shows the printer the slips go to where that is another (a default printer, the PDF
// output), and a pick of it is the user's from the job on.
//
//     frmStampaSchedine dialogo(owner);
//     dialogo.RunMe(stileBanco, operazione, pagine, tipo, 0, [&] { ... print with the record });
class frmStampaSchedine : public QDialog, public DialogoStampaSchedine
{
    Q_OBJECT
public:
    explicit frmStampaSchedine(QWidget *parent = nullptr);

    bool RunMe(int32_t &StileBanco, int32_t &Operazione, QString &Pagine, int32_t NumeroSchedina,
               int32_t TipoShow, const Lavoro &lavoro) override;

protected:
    // Nothing closes the dialog while its job runs.
    void reject() override;

private:
    void costruisci();
    void riempi();
    void mostraOrientamento();
    void sceltaOrientamento(bool verticale);
    void aggiornaCedole();
    void stampa();
    void cedole();
    void avvia(int32_t operazione, const QString &pagine);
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
    int32_t m_tipoShow = 0;
    int32_t m_numeroSchedina = 1;
    bool m_stampanteScelta = false;
    // The printer the slips go to in place of the one the record stores (memorizzata, empty where it
    // names none).
    struct AlPosto
    {
        QString memorizzata, stampante;
    };
    std::optional<AlPosto> m_alPosto;
    bool m_lavoroInCorso = false;
    // Writes the choice into RunMe's references and runs the job: false where its output was declined.
    std::function<bool(int32_t operazione, const QString &pagine)> m_esegui;
};
