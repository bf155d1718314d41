#pragma once

#include "core/Avanzamento.h"
#include "core/CadenzaAggiornamento.h"

#include <QDialog>

#include <array>

class AreaScorrevole;
class ControlloStorico;
class CornicePunteggi;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
struct RisultatoStorico;

// "Controllo storico": what one column file would have won on every analysed draw of the
// archive. The check starts by itself when the window first shows and runs once; "Stop" (also
// Esc and the close box) ends it and closes the window, "Chiudi" closes it after the end.
class frmControlloStorico : public QDialog, private Avanzamento
{
    Q_OBJECT
public:
    explicit frmControlloStorico(QWidget *parent = nullptr);

    // Without nomeSistema the caption names the file. Returns when the window closes.
    void RunMe(const QString &nomeFile, const QString &nomeSistema);

    bool inCorso() const { return m_inCorso; }
    bool finito() const { return m_finito; }
    // "Stop" while the check runs, "Chiudi" after its end.
    void premiAnnulla();

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void EseguiControllo();
    void AzzeraRisultati();
    void mostra(const RisultatoStorico &r);
    QLabel *rigaResoconto(QGridLayout *griglia, const QString &testo, const QString &nome);

    // Avanzamento
    void progresso(int64_t fatto, int64_t totale) override;
    void pompa() override;
    bool annullato() const override { return m_stop; }

    QString m_nomeFile;
    bool m_avviato = false;
    bool m_inCorso = false;
    bool m_finito = false;
    bool m_stop = false;
    ControlloStorico *m_controllo = nullptr;
    CadenzaAggiornamento m_cadenzaMostra;
    CadenzaAggiornamento m_cadenzaPompa;

    QLabel *m_gruppi, *m_colonne, *m_concorsiTotali, *m_analizzati, *m_vincenti, *m_vinciteTotali;
    std::array<QLabel *, 4> m_vin{}, m_vinPiu{};
    CornicePunteggi *m_punteggi;
    CornicePunteggi *m_colonnari;
    QProgressBar *m_barra;
    QPushButton *m_annulla;
    // The frames, which scroll where the window would not fit its screen; Stop stays in sight.
    AreaScorrevole *m_area;
};
