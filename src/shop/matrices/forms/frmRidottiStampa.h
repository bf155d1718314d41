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
class UscitaSchedine;

// "Menu Stampa" of a developed reduced system: its summary, the number and cost of its shares,
// and its outputs: the .Cvr file, its columns, its slips and coupon, the previews of its report
// and columns, its columns on screen, and its association. Every change is made on the caller's
// document.
class frmRidottiStampa : public QDialog
{
    Q_OBJECT
public:
    explicit frmRidottiStampa(QWidget *parent = nullptr);

    // The document's temporary column file holds its developed columns, its row names the
    // chosen matrix of the view, and it is named and priced.
    void RunMe(clsSistemaRid &sistema, clsMatrici &matrici);

    // Writes the document to percorso, after the replace question unless senzaConferma; the
    // path joins the recent files whenever a file is there afterwards. True when it was written, and
    // the file is then the document's own.
    bool SalvaSistemaRidotto(const QString &percorso, bool senzaConferma);
    // Copies the developed columns to percorso, after the replace question unless senzaConferma; a file
    // written is the document's own.
    void SalvaColonneRidotto(const QString &percorso, bool senzaConferma);
    // Prints the slips and the coupon, after the slip print dialog unless senzaDialogo.
    void StampaSchedineRidotto(bool senzaDialogo);

    // Slip jobs go to uscita instead of the printer of the slip record (tests record them).
    void impostaUscitaSchedine(UscitaSchedine *uscita) { m_uscitaSchedine = uscita; }

private:
    void MostraRiepilogo();
    void MostraNomeSistema();
    void quoteCambiate(const QString &testo);
    void costoQuotaCambiato(const QString &testo);
    // The file of the system's name and the filter's extension already in its folder, in any letter
    // case: one of the system's own first. Empty when there is none.
    QString filePresente(const QString &filtro) const;
    // What a save dialog of the system proposes: its bare name, or its file there already whose
    // extension is the filter's in another letter case.
    QString proposta(const QString &filtro) const;
    void SalvaSistema();
    void SalvaColonne();
    void SalvaEStampa();
    void Video();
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
    UscitaSchedine *m_uscitaSchedine = nullptr;
};
