#pragma once

#include <QDialog>

#include <array>

class clsMatrici;
class clsSistemaRid;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// "Menu Stampa" of a developed reduced system: its summary, the number and cost of its shares,
// and its outputs: the .Cvr file, its columns, the previews of its report and columns. Every
// change is made on the caller's document.
class frmRidottiStampa : public QDialog
{
    Q_OBJECT
public:
    explicit frmRidottiStampa(QWidget *parent = nullptr);

    // The document's temporary column file holds its developed columns, its row names the
    // chosen matrix of the view, and it is named and priced.
    void RunMe(clsSistemaRid &sistema, clsMatrici &matrici);

    // Writes the document to percorso, after the replace question unless senzaConferma; the
    // path joins the recent files whenever a file is there afterwards.
    void SalvaSistemaRidotto(const QString &percorso, bool senzaConferma);
    // Copies the developed columns to percorso, after the replace question unless senzaConferma.
    void SalvaColonneRidotto(const QString &percorso, bool senzaConferma);

private:
    void MostraRiepilogo();
    void MostraNomeSistema();
    void quoteCambiate(const QString &testo);
    void costoQuotaCambiato(const QString &testo);
    void SalvaSistema();
    void SalvaColonne();
    QPushButton *comando(const QString &nome, const QString &testo);

    clsSistemaRid *m_sistema = nullptr;
    clsMatrici *m_matrici = nullptr;
    QGroupBox *m_riepilogo;
    // Numbers, condition, guarantee, development, slips, cost.
    std::array<QLabel *, 6> m_etichette{};
    QLabel *m_valuta;
    QLineEdit *m_quote;
    QLineEdit *m_costoQuota;
    QVBoxLayout *m_comandi;
};
