#pragma once

#include "archive/ArchivioEstrazioni.h"
#include "core/forms/ModificheInSospeso.h"

#include <QDialog>

#include <array>

class AreaScorrevole;
class QLabel;
class QPushButton;
class QTableWidget;
class clsSistema;

// "Gestione Archivi": the draw archive one draw at a time. The user moves through it, adds,
// changes and deletes draws, highlights the system's forecast and prints a draw; OK with
// changes rewrites the archive and rebuilds the statistics, anything else leaves both alone.
// An archive the disk will not take is told as the window opens; a rewrite it refuses keeps the
// window open with every change, for OK to try again or Annulla to give them up. OK over an archive
// another run saved meanwhile keeps that run's draws too, and shows what it saved where the rewrite
// fails. A request to end the program while changes are pending asks whether to save them.
class frmArchivioGestione : public QDialog, public ModificheInSospeso
{
    Q_OBJECT
public:
    explicit frmArchivioGestione(QWidget *parent = nullptr);

    // The archive is loaded once the window is on the screen; when it cannot be read the
    // window closes at once. The system is read for its forecast only.
    void RunMe(const clsSistema &sistema);

    const ArchivioEstrazioni &archivio() const { return m_archivio; }

    void chiudiAllaFine() override;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void Carica();
    void MostraEstrazione();
    void Sposta(int delta);
    void Aggiungi();
    void Modifica();
    void Elimina();
    void Evidenzia();
    void Stampa();
    void Conferma();

    ArchivioEstrazioni m_archivio;
    const clsSistema *m_sistema = nullptr;
    std::array<bool, 21> m_evidenziati{};
    bool m_attivata = false;

    QLabel *lblNumero;
    QLabel *lblData;
    QTableWidget *Griglia;
    // All but OK and Annulla, which stay in sight where the rest scrolls.
    AreaScorrevole *m_area;
    std::array<QLabel *, 9> lblVal{};
    std::array<QPushButton *, 4> cmdFreccia{};
    QPushButton *cmdElimina;
};
