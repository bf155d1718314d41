#pragma once

#include "engine/PannelloElaborazione.h"

#include <QDialog>
#include <QElapsedTimer>

class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QGroupBox;
class clsSistema;

// The development window: runs one development of the system in the given mode as soon as it
// is shown, shows its progress, counts and costs, and lets the user cancel. Mode 0 (the count
// forecast) runs with its window never on the screen, closes by itself and gives the keyboard back
// to the window below; after a trial or a development the window waits for "Chiudi", except where
// nobody can see it (an offscreen platform).
class frmElaborazione : public QDialog, public PannelloElaborazione
{
    Q_OBJECT
public:
    explicit frmElaborazione(QWidget *parent = nullptr);

    void Elabora(int modo, clsSistema &sistema);

    // PannelloElaborazione
    void pompa() override;
    bool annullato() const override { return m_annulla != 0; }
    void mostraTitolo(const QString &testo) override;
    void mostraIntegrali(const QString &testo) override;
    void mostraCondizionate(const QString &didascalia, int valore) override;
    void mostraRidotte(const QString &didascalia, int valore) override;
    void mostraRisultati(const Risultati &r) override;
    void mostraCondizionateTotali(const QString &testo) override;
    void mostraTitoloRidotte(const QString &testo) override;
    void mostraDidascaliaOttimizzazione(const QString &didascalia) override;
    void mostraBattitoOttimizzazione(int valore) override;
    void mostraPrimato(const Primato &p) override;
    void ricercaPrimatoAvviata() override;
    void segnaleAcustico() override;
    void mostraVinciteGarantite(const TabellaVincite &tabella, int esatti) override;
    void mostraTempo(const QString &testo) override;
    void mostraStato(const QString &testo) override;
    void concluso() override;
    void nascondi() override;

    // The cancel button, also reached by Esc.
    void premiStop();

protected:
    void reject() override;

private:
    void EseguiSviluppo();
    QLabel *aggiungiRiga(QGridLayout *griglia, int riga, const QString &testo, bool grassetto);
    void dueColonne(QGridLayout *conteggi, QGridLayout *barre);

    clsSistema *m_sistema = nullptr;
    int m_modo = 0;
    int m_annulla = 0;
    QElapsedTimer m_ultimaPompa;

    QLabel *lblText;
    QLabel *lblIntegrali, *lblCondizionate, *lblRidotte, *lblRapporto, *lblRelativo, *lblTentativo, *lblCosto,
        *lblQuote, *lblCostoQuota, *lblTimer;
    QGroupBox *Frame2, *fraRidotte;
    QProgressBar *StatusCond, *StatusRid, *StatusSuperRid;
    QLabel *lblStatus;
    QPushButton *cmdStop;
};
