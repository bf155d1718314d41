#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

class CornicePunteggi;
class PannelloEstrazione;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTreeWidget;
struct RisultatoSpoglioGlobale;

// "Spoglio files": checks every column file of the columns folder, or the files the user picks,
// against one typed or archive draw, and tells which files win and with which slips. The file
// list is made once, when the window first shows; the user can check it against several draws.
class frmSpoglioGlobale : public QDialog
{
    Q_OBJECT
public:
    explicit frmSpoglioGlobale(QWidget *parent = nullptr);

    // tipo 0: every column file of the columns folder; any other value: files picked in a dialog.
    // Returns when the window closes, after the typed draw is kept in the weekly data.
    void RunMe(int tipo);

    // The run, as "F2 - Avvia spoglio" starts it; nothing while the button is disabled.
    void EseguiSpoglio();
    PannelloEstrazione *pannello() const { return m_pannello; }
    const QStringList &ElencoFiles() const { return m_elenco; }

    void done(int risultato) override;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *creaRisultati();
    QWidget *creaDettaglio();
    void costruisciElenco();
    void AzzeraRisultati();
    void mostra(const RisultatoSpoglioGlobale &r);
    void stampa(int quale);

    int m_tipo = 0;
    bool m_avviato = false;
    QStringList m_elenco;
    QStringList m_sistemiVincenti;
    QStringList m_schedineVincenti;
    PannelloEstrazione *m_pannello;
    QTabWidget *m_risultati;
    CornicePunteggi *m_punteggi = nullptr;
    CornicePunteggi *m_colonnari = nullptr;
    QLabel *m_descVincite = nullptr;
    QLabel *m_vincite = nullptr;
    QTreeWidget *m_resoconto = nullptr;
    std::array<QPushButton *, 2> m_stampa{};
    QPushButton *m_avvia;
    QPushButton *m_chiudi;
    QProgressBar *m_barra;
};
