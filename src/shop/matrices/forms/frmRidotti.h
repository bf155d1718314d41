#pragma once

#include "engine/setup/EditorPronostico.h"
#include "shop/matrices/clsMatrici.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class clsSistemaRid;
class GrigliaPronostico;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Ridotti immediati": the user marks a forecast, the window lists every matrix of the store
// that develops it with its guarantee, condition, play size and price, and "Esegui Ridotto"
// develops the chosen one (after the pick of its conditioned numbers) and opens the print and
// save menu of the result. The window also starts, renames and opens reduced systems (.Cvr).
//
//     frmRidotti finestra(owner);
//     finestra.RunMe(percorso);   // empty: a new system
class frmRidotti : public QDialog
{
    Q_OBJECT
public:
    // The archive analysis set up with the forecast: the states of numbers 1..20 (entry 0
    // unused) and the development size less one.
    using AnalisiArchivio = std::function<void(std::array<int16_t, 21> &stati, int16_t giocataMenoUno)>;

    explicit frmRidotti(QWidget *parent = nullptr);
    ~frmRidotti() override;

    // Without it the archive-analysis button stays disabled.
    void setAnalisiArchivio(AnalisiArchivio analisi);

    // Shows the window modally, first reading the .Cvr file when a path is given. With no
    // matrix in the store it says so and never shows.
    void RunMe(const QString &NomeFile);

private:
    void costruisciPronostico(QWidget *contenitore);
    void costruisciComandi();
    void ApriSistemaRidotto(const QString &percorso);
    void MostraSistema();
    void ColoraGriglia();
    void AggiornaMatrici();
    void SelezionaMatriceSistema();
    void AggiornaSistema();
    bool SviluppaRidotto();
    void PronosticoDaGeneratore();
    void mostraDettaglio();
    void NuovoSistema();
    void CambiaNome();
    void ApriSistema();
    void EseguiRidotto();
    bool doppia() const;

    std::unique_ptr<clsSistemaRid> m_sistema;
    clsMatrici m_matrici;
    EditorPronostico m_editor;
    AnalisiArchivio m_analisi;
    bool m_pronto = false;

    GrigliaPronostico *m_griglia = nullptr;
    QComboBox *m_numerone = nullptr;
    std::array<QPushButton *, 5> m_funzioni{};
    QLabel *m_conteggi = nullptr;
    QTableWidget *m_lista = nullptr;
    // The list's columns as laid out; they widen to what they show, never narrow below these.
    std::vector<int> m_larghezzeLista;
    QLabel *m_dettaglio = nullptr;
    std::array<QRadioButton *, 2> m_tipoGiocata{};
    QComboBox *m_abbonamenti = nullptr;
    QPushButton *m_esegui = nullptr;
};
