#pragma once

#include "ui/main/RegistroAzioni.h"
#include "ui/main/logica/ComandiAiuto.h"
#include "ui/main/logica/ComandiArchivi.h"
#include "ui/main/logica/ComandiDocumento.h"
#include "ui/main/logica/ComandiProgetto.h"
#include "ui/main/logica/ComandiRicevitoria.h"
#include "ui/main/logica/ComandiStrumenti.h"

#include <QMainWindow>

#include <array>
#include <memory>

class BarraCollegamenti;
class PannelloAssistente;
class PulsanteRibbon;
class QFrame;
class QLabel;
class QToolBar;
class QSvgWidget;
class ComandiSviluppo;
class clsSistema;
struct StatoFinestra;

// The program's one main window. It owns the current system for the whole run, shows its
// state, and runs every command from its menus, toolbar, shortcut bars and assistant panel.
class frmMain : public QMainWindow, private ComandiDocumento::Finestra
{
    Q_OBJECT
public:
    explicit frmMain(QWidget *parent = nullptr);
    ~frmMain() override;

    // Start without a document: only the state refresh.
    void AutoStart();
    // Opens a document given on the command line, by its extension.
    void RigaDiComando(const QString &percorso) override;

    void AggiornaStato() override;
    void AggiornaDati();
    void AggiornaMenuRecenti() override;
    void ImpostaBarre();
    void ImpostaTitolo();
    // Runs the engine on the current system: 0 the column-count estimate, 1 a trial run,
    // 2 the development.
    void AvviaElaborazione(int modo);
    // Writes the run's settings, the window's state among them, as its close does; also before a
    // request from outside to end the program asks anything.
    void ScriviImpostazioni();

    void ApriRidotti(const QString &percorso);
    void ApriBanco(int tipoBanco, const QString &percorso);
    void ApriRAuto(const QString &percorso);
    void ApriCruciverba(const QString &percorso);

    clsSistema &sistema() { return *m_sistema; }
    RegistroAzioni &registro() { return m_registro; }
    ComandiDocumento &documento() { return m_documento; }

protected:
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // ComandiDocumento::Finestra
    bool abilitato(const QString &idComando) const override;
    bool scriviSistema(clsSistema &sistema, const QString &percorso, bool sovrascrivi) override;
    bool leggiSistema(clsSistema &sistema, const QString &percorso) override;
    void sistemaSostituito() override;

    void costruisciBarraStrumenti();
    void costruisciPannelli();
    void costruisciDatiSistema();
    // The windows that the menus' commands open, as far as they are part of the program. Each
    // part of the program lends its own in a collega<Part>(Finestre &) of its own file, called
    // from collegaComandi(); a command whose window is missing stays disabled.
    struct Finestre
    {
        ComandiProgetto::Finestra progetto;
        ComandiStrumenti::Finestra strumenti;
        ComandiArchivi::Finestra archivi;
        ComandiRicevitoria::Finestra ricevitoria;
        ComandiAiuto::Finestra aiuto;
    };
    Finestre finestre();

    void collegaComandi();
    void collegaSviluppo();
    void collegaCondizioniAnd(Finestre &finestre);
    void collegaCondizioniFiltro(Finestre &finestre);
    void collegaProspetto();
    void collegaAggiornamento(Finestre &finestre);
    void collegaMatrici(Finestre &finestre);
    void collegaSchedine(Finestre &finestre);
    void collegaAutomatici(Finestre &finestre);
    void collegaCruciverba(Finestre &finestre);
    void collegaSpoglio();
    void collegaStrumentiColonne();
    void collegaReportCruciverba();
    void collegaArchivio(Finestre &finestre);
    void collegaOpzioni(Finestre &finestre);
    void collegaRibbon(PulsanteRibbon *pulsante, const QString &idComando);
    void applicaEtichette(const StatoFinestra &stato);
    // The figures' column as wide as the widest figure the system's data may show, and the descriptions'
    // as wide as their longest word, hidden or not: a figure or a description shown later does not
    // widen the window.
    void riservaCifre();
    // Where the window at the desktop's type, with every figure it may show, is wider than its screen,
    // it gives up room until it fits, each step once and for good: the shortcut bars as narrow as their
    // buttons' words, then their headings cut where the bars are narrower, then the figures in a
    // smaller type, the largest that shows each whole in the room left: the cost, the widest, alone where
    // the counts still fit. The figures' type is fitted anew once the widest cost changes (the column's
    // price, its decimals).
    void adattaAlloSchermo();
    void suLinkAssistente(const QString &nome, const QPoint &dove);
    void Carica();
    void Scarica();
    // The window's state as the next start opens it: maximised or not.
    void annotaStato();

    std::unique_ptr<clsSistema> m_sistema;
    RegistroAzioni m_registro;
    ComandiDocumento m_documento;
    std::unique_ptr<ComandiSviluppo> m_sviluppo;
    std::unique_ptr<ComandiProgetto> m_progetto;
    std::unique_ptr<ComandiStrumenti> m_strumenti;
    std::unique_ptr<ComandiArchivi> m_archivi;
    std::unique_ptr<ComandiRicevitoria> m_ricevitoria;
    std::unique_ptr<ComandiAiuto> m_aiuto;

    QToolBar *m_toolbar = nullptr;
    BarraCollegamenti *m_barLeft = nullptr;
    BarraCollegamenti *m_barRight = nullptr;
    QWidget *m_panelDati = nullptr;
    QWidget *m_panelCond = nullptr;
    QWidget *m_panelRicevitoria = nullptr;
    QWidget *m_panelInfo = nullptr;
    PannelloAssistente *m_assistente = nullptr;
    std::array<PulsanteRibbon *, 21> m_cmdCond{};
    // The other ribbon buttons, each with the menu item whose enabled state it mirrors.
    QList<std::pair<PulsanteRibbon *, QString>> m_ribbonComandi;
    // The toolbar's buttons, each with the menu item it runs and mirrors.
    QList<std::pair<QAction *, QString>> m_tastiBarra;
    QHash<QString, QLabel *> m_etichette;
    QLabel *m_versione = nullptr;
    QFrame *m_linea = nullptr;
    QSvgWidget *m_sfondo = nullptr;
    QWidget *m_centro = nullptr;
    bool m_chiusa = false;
    // The counts of columns, the system's cost below them, and the descriptions beside them.
    QList<QLabel *> m_conteggi;
    QLabel *m_costo = nullptr;
    QList<QLabel *> m_descrizioni;
    bool m_barreStrette = false;
    bool m_intestazioniAccorciate = false;
    // The widest figure the window was last fitted for.
    QString m_cifraAdattata;
    // The assistant tells of a finished trial run only right after one.
    bool m_dopoProva = false;
};
