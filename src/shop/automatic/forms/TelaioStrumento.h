#pragma once

#include "engine/setup/EditorPronostico.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class AreaScorrevole;
class GrigliaPronostico;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

// What the shop-tool windows share: tab "Pronostico" with the grid of the 20 numbers, its five
// function buttons and count label, the picchetto, Numerone, play-type and subscription lists;
// a second tab the window fills; the buttons along the bottom. The forecast grid works on two
// states, in play and out.
class TelaioStrumento : public QDialog
{
    Q_OBJECT
public:
    // The archive analysis set up with the forecast: the states of numbers 1..20 (entry 0
    // unused) and the play-size entry.
    using AnalisiArchivio = std::function<void(std::array<int16_t, 21> &stati, int16_t giocata)>;

    // conCasuale: the tool offers "Genera colonne diverse ad ogni sviluppo".
    TelaioStrumento(const QString &titolo, const QString &titoloSecondaScheda, bool conCasuale,
                    QWidget *parent);

    // Without it the archive-analysis button stays disabled.
    void setAnalisiArchivio(AnalisiArchivio analisi);
    // The forecast as the grid shows it.
    const EditorPronostico &pronostico() const { return m_editor; }

protected:
    // Fills the lists and the grid's numbers; once, before the document is shown.
    void CaricaElenchi();
    void MostraPronostico();
    void AggiornaNumeri();
    bool doppia() const;
    int picchetto() const;
    // The page of the second tab, for the window's own controls.
    QWidget *secondaScheda() const { return m_secondaScheda; }
    // Once the window's content is final, before it shows: the forecast page scrolls what of it
    // the window's screen has no room for.
    void adattaPronostico();
    // Runs after any change of the forecast made on the grid or by a function button.
    virtual void pronosticoCambiato() {}
    // A click on a play-type option while the option guard is on.
    virtual void tipoGiocataCambiato() {}

    EditorPronostico m_editor{2};
    bool m_guardia = false;

    QTabWidget *SSTab1 = nullptr;
    GrigliaPronostico *Griglia = nullptr;
    std::array<QPushButton *, 5> cmdFunzioni{};
    QLabel *lblNumeri = nullptr;
    QComboBox *cboPicchetto = nullptr;
    QCheckBox *chkRandomize = nullptr;
    QComboBox *cboNumerone = nullptr;
    std::array<QRadioButton *, 2> optTipoGiocata{};
    QComboBox *cboAbbonamenti = nullptr;
    QPushButton *cmdNuovo = nullptr;
    QPushButton *cmdCambia = nullptr;
    QPushButton *cmdApri = nullptr;
    QPushButton *cmdEsci = nullptr;
    QPushButton *cmdEsegui = nullptr;

private:
    QWidget *costruisciPronostico();
    QHBoxLayout *costruisciPulsanti();
    void funzione(int i);

    AnalisiArchivio m_analisi;
    QWidget *m_secondaScheda = nullptr;
    AreaScorrevole *m_areaPronostico = nullptr;
};
