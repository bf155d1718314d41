#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class clsSistema;
class ContestoProspetto;

// The table every AND condition prints: a title row with the headings, then one row per item
// that holds a setting. The blocks are lists of items; the layout is written once, here.

// One printed row: label, accepted values (or range, or parity), recovery values and level.
struct RigaCondizione
{
    QString etichetta, presenza, recupero, livello;
};

// An item reads its settings from the system when the table is built and gives its row, or
// nothing when it holds no setting.
using VoceCondizione = std::function<std::optional<RigaCondizione>(const clsSistema &)>;

// A value of the system, read anew at every use.
using Lettura = std::function<int32_t(const clsSistema &)>;
Lettura lettura(int32_t (clsSistema::*getter)() const);
Lettura lettura(int32_t (clsSistema::*getter)(int) const, int indice);
Lettura lettura(int32_t (clsSistema::*getter)(int, int) const, int primo, int secondo);

// Accepted mask, recovery mask and level of an item.
struct LettureMaschere
{
    Lettura punti, recuperi, livello;
};
// Accepted range, recovery range and level of an item.
struct LettureIntervalli
{
    Lettura puntiMin, puntiMax, recuperiMin, recuperiMax, livello;
};

// A mask item: a row when either mask is set; the recovery cells only with recoveries.
VoceCondizione voceMaschere(const QString &etichetta, LettureMaschere letture);
// A range item: a row when its four bounds add up above 0; the accepted range always, the
// recovery range and level only when the recovery bounds add up above 0.
VoceCondizione voceIntervalli(const QString &etichetta, LettureIntervalli letture);

struct TabellaCondizioni
{
    QString titolo;
    QString intestazione = QStringLiteral("PRESENZA"); // heading of the second column
    std::vector<VoceCondizione> voci;
};

// Prints the table at the current position (the AND heading is the caller's).
void StampaTabellaCondizioni(ContestoProspetto &contesto, const TabellaCondizioni &tabella);
// True when some item of the table holds a setting.
bool TabellaHaRighe(const clsSistema &sistema, const TabellaCondizioni &tabella);
