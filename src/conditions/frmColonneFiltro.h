#pragma once

#include "conditions/logica/QuadroFiltro.h"
#include "engine/setup/EditorPronostico.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <cstdint>
#include <functional>

class AreaScorrevole;
class GrigliaPronostico;
class MkzPunti;
class QAction;
class QGroupBox;
class QToolBar;
class clsSistema;

// The filter columns of one board, the AND board (0) or LINK board 1..15: the grid of the
// current column's numbers, its presence and consecutiveness settings, and the commands that
// move, copy, import and export columns. It works on a copy of the board and stores it,
// compacted, only on OK.
//
//     frmColonneFiltro finestra(owner);
//     finestra.setAnalisiArchivio(...);   // optional: enables "Analisi"
//     if (finestra.RunMe(sistema, 0)) refresh();
class frmColonneFiltro : public QDialog
{
    Q_OBJECT
public:
    explicit frmColonneFiltro(QWidget *parent = nullptr);

    // Opens the archive analysis on a forecast (states 1..20) and a play size less one.
    using AnalisiArchivio = std::function<void(const std::array<int16_t, 21> &stati, int16_t giocataMenoUno)>;
    // The "Analisi" command stays disabled until it is given.
    void setAnalisiArchivio(AnalisiArchivio analisi);

    // True when closed with OK, whether or not anything changed.
    bool RunMe(clsSistema &sistema, int quadro);

    // Shows the current position: its numbers, its settings, the toolbar states.
    void MostraColonna();

private:
    void costruisciToolbar();
    void adattaAlloSpazio();
    QAction *azione(const char *chiave, const QString &suggerimento, const QKeySequence &tasto,
                    void (frmColonneFiltro::*comando)());
    void aggiornaToolbar();
    void colonnaDallaGriglia();
    void presenzaDalSelettore();
    void consecutivitaDalSelettore();

    void Indietro();
    void Avanti();
    void Trova();
    void Cancella();
    void Copia();
    void Incolla();
    void Inserisci();
    void Rimuovi();
    void Analisi();
    void Punteggi();
    void Importa();
    void Esporta();
    void SvuotaColonna();

    QuadroFiltro m_quadro;
    EditorPronostico m_editor{2};
    int m_giocata = 10;
    int32_t m_giocataVolte = 0;
    int32_t m_giocataImporto = 0;
    AnalisiArchivio m_analisi;
    QToolBar *m_toolbar = nullptr;
    QHash<QString, QAction *> m_azioni;
    QGroupBox *m_cornice;
    QGroupBox *m_presenze;
    QGroupBox *m_consecutivi;
    AreaScorrevole *m_area;
    bool m_compatta = false;
    GrigliaPronostico *m_griglia;
    MkzPunti *m_presenza;
    MkzPunti *m_consecutivita;
};
