#pragma once

#include "shop/automatic/forms/TelaioStrumento.h"
#include "shop/crossword/FormaCruciverba.h"
#include "shop/crossword/clsCruciverba.h"

#include <array>
#include <functional>

class CompletamentoCruciverba;
class QLabel;
class QLineEdit;
class QTableWidget;

// "Cruciverba & Figure": the numbers laid out in a crossword grid or a fixed figure, completed
// at random from the weighted forecast and developed row by row, column by column and along the
// diagonals into the print and save menu.
//
//     frmCruciverba finestra(owner);
//     finestra.RunMe(percorso);   // empty: a new system
class frmCruciverba : public TelaioStrumento
{
    Q_OBJECT
public:
    // What "Sviluppa" hands the developed document to while its temporary file exists: the
    // print and save menu, unless another is given.
    using MenuStampa = std::function<void(clsCruciverba &)>;

    explicit frmCruciverba(QWidget *parent = nullptr);

    void setMenuStampa(MenuStampa menu) { m_menu = std::move(menu); }
    // Shows the window modally, first reading the .Cvu file when a path is given.
    void RunMe(const QString &NomeFile);

    const clsCruciverba &documento() const { return m_doc; }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;
    void tipoGiocataCambiato() override;

private:
    void costruisciSistema();
    void dimensionaCaselle();
    void adattaFigura();
    void DisponiCaselle();
    void MostraNumeri();
    void MostraSistema();
    void AggiornaRiepilogo();
    void mostraTutto();
    void CambiaTipo();
    void Nuovo();
    void Apri();
    void CambiaNome();
    void Completa();
    void InserisciFissa();
    void CancellaNumeri();
    void Sviluppa();
    void quoteCambiate();
    void costoQuotaCambiato();
    bool tastoGriglia(int tasto, const QString &testo);

    TabellaCelle leggiCelle() const;
    void scriviCelle(const TabellaCelle &celle);
    QString testoCella(Cella cella) const;
    void scriviCella(Cella cella, const QString &testo);
    std::array<int16_t, 21> pronosticoFinestra() const;
    // The completion of the window's forecast, weighed by its chosen ranking.
    CompletamentoCruciverba completamento() const;

    clsCruciverba m_doc;
    MenuStampa m_menu;
    bool m_riempimento = false;

    QComboBox *cboTipo = nullptr;
    QPushButton *cmdModifica = nullptr;
    QPushButton *cmdRiempi = nullptr;
    QPushButton *cmdInserisciFissa = nullptr;
    QPushButton *cmdCancellaNumeri = nullptr;
    QLabel *lblOr1 = nullptr;
    QLabel *lblOr2 = nullptr;
    QLabel *lblVe1 = nullptr;
    QLabel *lblVe2 = nullptr;
    QLabel *lblDi1 = nullptr;
    QLabel *lblDi2 = nullptr;
    QLabel *lblCosto = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *txtQuote = nullptr;
    QLineEdit *txtCostoQuota = nullptr;
    QWidget *m_area = nullptr;
    // The scale of the figure's twips: the screen's, less where the window would not fit it.
    double m_dpi = 96;
    QTableWidget *Matrici = nullptr;
    std::array<QLineEdit *, 125> txtNum{};
};
