#pragma once

#include "checking/forms/FinestraSpoglio.h"

#include <QStringList>

#include <array>

class QLabel;
struct RisultatoSpoglioGlobale;

// "Spoglio files": checks every column file of the columns folder, or the files the user picks,
// against one typed or archive draw, and tells which files win and with which slips. The file
// list is made once, when the window first shows; the user can check it against several draws.
class frmSpoglioGlobale : public FinestraSpoglio
{
    Q_OBJECT
public:
    explicit frmSpoglioGlobale(QWidget *parent = nullptr);

    // tipo 0: every column file of the columns folder; any other value: files picked in a dialog.
    // Returns when the window closes, after the typed draw is kept in the weekly data.
    void RunMe(int tipo);

    const QStringList &ElencoFiles() const { return m_elenco; }

protected:
    void spoglia() override;
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *creaRisultati();
    QWidget *creaDettaglio();
    void costruisciElenco();
    void AzzeraRisultati();
    void mostra(const RisultatoSpoglioGlobale &r);
    void mostraVincite(const RisultatoSpoglioGlobale &r);
    void stampa(int quale);

    int m_tipo = 0;
    bool m_avviato = false;
    QStringList m_elenco;
    QStringList m_sistemiVincenti;
    QStringList m_schedineVincenti;
    CornicePunteggi *m_punteggi = nullptr;
    CornicePunteggi *m_colonnari = nullptr;
    QLabel *m_descVincite = nullptr;
    QLabel *m_vincite = nullptr;
    QTreeWidget *m_resoconto = nullptr;
    std::array<QPushButton *, 2> m_stampa{};
};
