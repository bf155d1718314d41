#pragma once

#include "archive/RisultatiAnalisi.h"
#include "archive/TabellaArchivio.h"

#include <QDialog>

#include <array>
#include <utility>

class QPushButton;
class QTabWidget;
class QTableWidget;

// The statistics viewer: one statistics file, a spy-number result or a combination-analysis
// result as tables, one a tab. The table shown can be sorted, its rows at their longest delay
// marked, and printed. It reads only; it writes no file and changes no setting.
class frmArchivioVideo : public QDialog
{
    Q_OBJECT
public:
    static constexpr int Schede = 11;

    explicit frmArchivioVideo(QWidget *parent = nullptr);

    // One statistics file: kinds 0 to 7 and 11. When the file cannot be read the message is
    // shown and the window does not open.
    void RunMe(int Stile);
    void RunMeSpia(const RisultatoSpia &spia);
    void RunMeAnalisi(const RisultatoAnalisi &analisi);

    int tipo() const { return m_tipo; }
    const TabellaArchivio &tabella(int scheda) const { return m_tabelle[std::size_t(scheda)]; }
    int schedaCorrente() const;
    // The name the current table is printed and charted under.
    QString NomeTabella() const;

private:
    bool Apri();
    void PreparaGriglie();
    void dimensionaGriglie();
    bool CaricaTabella(int scheda);
    void Mostra(int scheda);
    void CambiaScheda(int scheda);
    void Ordina();
    void RitardiMassimi();
    void Stampa();
    void Grafico();

    int m_tipo = 0;
    RisultatoSpia m_spia;
    RisultatoAnalisi m_analisi;
    std::array<TabellaArchivio, Schede> m_tabelle;
    std::array<bool, Schede> m_riempita{};
    // Per tab: sort kind and direction.
    std::array<std::pair<int, int>, Schede> m_ordine{};

    QTabWidget *SSTab1;
    std::array<QTableWidget *, Schede> Griglia{};
    QPushButton *cmdRitardiMassimi;
};
