#pragma once

#include "engine/setup/ImpostazioniPronostico.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class clsSistema;
class GrigliaPronostico;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// "Pronostico": the forecast of the system (each number out, in play or fixed), the numbers
// per column, the play type, the subscription and the Numerone. The dialog works on its own
// copy and writes to the system only on OK.
//
//     frmPronostico finestra(owner);
//     finestra.setAnalisiArchivio(...);   // optional: opens the archive analysis
//     finestra.RunMe(sistema);            // refresh the state afterwards in every case
class frmPronostico : public QDialog
{
    Q_OBJECT
public:
    // The archive analysis set up with the forecast being edited: the states of numbers
    // 1..20 (entry 0 unused) and the numbers per column minus one.
    using AnalisiArchivio = std::function<void(std::array<int16_t, 21> &stati, int16_t giocataMenoUno)>;

    explicit frmPronostico(QWidget *parent = nullptr);

    // Without it the archive-analysis button stays disabled.
    void setAnalisiArchivio(AnalisiArchivio analisi);

    void RunMe(clsSistema &sistema);

private:
    QGroupBox *costruisciPronostico();
    QWidget *costruisciFunzioni();
    void numeroneADestra(QVBoxLayout *destra);
    void mostraStati();
    void aggiornaConteggi();
    void pronosticoDaPicchetto();
    void apriAnalisiArchivio();

    clsSistema *m_sistema = nullptr;
    ImpostazioniPronostico m_impostazioni;
    AnalisiArchivio m_analisi;
    QGroupBox *m_cornicePronostico;
    GrigliaPronostico *m_griglia;
    QComboBox *m_numerone;
    QRadioButton *m_tipoGiocata[2];
    QComboBox *m_abbonamenti;
    QComboBox *m_giocata;
    QPushButton *m_funzioni[5];
};
