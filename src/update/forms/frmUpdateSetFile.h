#pragma once

#include "update/forms/FinestraAggiornamento.h"

#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class SceltaAggiornamenti;
class clsListaFile;

// The choice window: one ticked line per new update item; "Avanti >>" only while a line is
// ticked. The close box is Annulla.
class frmUpdateSetFile : public FinestraAggiornamento
{
    Q_OBJECT
public:
    explicit frmUpdateSetFile(QWidget *parent = nullptr);
    ~frmUpdateSetFile() override;

    // True when the user confirmed a choice; the list's FileOK then says which items.
    bool RunMe(clsListaFile &cliLista);

    QListWidget *lstAggiornamenti() const { return m_lista; }
    QLabel *lblTotale() const { return m_totale; }
    QLabel *intestazione() const { return m_intestazione; }

private:
    void RiempiLista();
    void AggiornaTotale();
    void spuntaCambiata(QListWidgetItem *riga);

    std::unique_ptr<SceltaAggiornamenti> m_scelta;
    bool m_riempita = false;
    QLabel *m_intestazione;
    QListWidget *m_lista;
    QLabel *m_totale;
};
