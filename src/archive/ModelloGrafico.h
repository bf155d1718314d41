#pragma once

#include "archive/TabellaArchivio.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// What the chart window draws of a statistics table: a label and one or two whole-number
// series per data row, the rows shown at a time and the scroll range over them.
struct ModelloGrafico
{
    // The seven chart entries, one per kind of table.
    enum Voce { Ambate, Ambi, PariDispari, Consecutivi, Somma, Spia, Analisi };

    QString titolo;
    QStringList etichette;
    std::vector<std::vector<int64_t>> serie; // serie[s][row]
    QStringList nomiSerie;                   // "Ritardo", "Frequenza" or "Frequenza" alone
    int massimo = 0;                         // scroll bar maximum (minimum 0)
    int passo = 1;                           // scroll bar page step
    int righeVisibili = 0;

    // Reads the data rows of the table as the entry reads them.
    static ModelloGrafico da(Voce voce, const TabellaArchivio &tabella, const QString &titolo);
    // The entry of a viewer's kind of table.
    static Voce voceDi(int tipoVista);

    int righe() const { return int(etichette.size()); }
    // The data rows shown at scroll value v: from v on, righeVisibili of them.
    std::pair<int, int> finestra(int v) const;
    // A series of the rows shown as steps: each value held flat over its row, a point at
    // either end, x counted from 0 at the first row shown.
    QList<QPointF> gradini(int serie, int v) const;
};

// The eight chart styles of the list, in list order.
struct StileGrafico
{
    enum Forma { Barre, Area, Linee, Incrementi };
    QString nome;
    int tipo; // the chart-type value of the style
    Forma forma;
    bool treD;
};
const std::array<StileGrafico, 8> &StiliGrafico();
