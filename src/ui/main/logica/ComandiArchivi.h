#pragma once

#include "ui/main/logica/RegistraComando.h"

#include <QHash>
#include <QString>

#include <functional>

class clsSistema;

// The Archivi menu: the draw-archive editor, the statistics views and reports, the analyses and
// the season filter. Every item stops while it is disabled. The views and reports that read
// the statistics files first make sure they are built (rebuilding them when they are missing)
// and do not open when the rebuild did not complete. Only the editor, which may leave the archive
// unreadable, and the season filter, when a year changed, refresh the state. The season filter does not
// open on an archive folder that cannot take the statistics of other seasons: it says why.
class ComandiArchivi
{
public:
    struct Finestra
    {
        std::function<bool(const QString &idComando)> abilitato;
        std::function<void()> aggiornaStato;
        // The window repaints itself before the rebuild.
        std::function<void()> ridisegna;

        // The rebuild of the statistics files within the season range, shown modally.
        std::function<void()> creaArchivio;
        // The season dialog: true only when the first or the last year changed.
        std::function<bool()> filtroArchivio;
        // The archive editor (it shows the system's forecast).
        std::function<void(clsSistema &)> gestione;
        // One statistics table: 0 numbers, 1 pairs, 2 even, 3 odd, 4 even runs, 5 odd runs,
        // 6 consecutive runs, 7 sum, 11 Numerone.
        std::function<void(int stile)> statistiche;
        std::function<void()> analisi;
        std::function<void()> numeriSpia;
        // The five archive reports, by menu id (vociReport()).
        QHash<QString, std::function<void()>> report;
    };

    ComandiArchivi(clsSistema &sistema, Finestra finestra);

    void collega(const RegistraComando &registra);

    void Gestione();
    // A statistics view; its statistics are made ready first.
    void Statistiche(const QString &idComando, int stile);
    void Analisi();
    void NumeriSpia();
    void Report(const QString &idComando);
    void FiltroArchivio();

    // The nine statistics views: menu id and table.
    static const QList<std::pair<QString, int>> &vociStatistiche();
    static const QStringList &vociReport();

private:
    bool pronto();

    clsSistema &m_sistema;
    Finestra m_finestra;
};
