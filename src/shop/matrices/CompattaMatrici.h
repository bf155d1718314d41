#pragma once

#include <QString>

#include <functional>

// Rewrites the user index of the matrices folder without its deleted records (ID 0 or less),
// the others keeping their order. The index goes first to a safety copy ("UTNumeri.RIP") and
// is renamed to "UTNumeri.BAK", which is read back into a new "UTNumeri.DSC"; both leftovers
// are deleted at the end. On any failure the safety copy puts the index back exactly as it
// was, and the failure's description comes back (empty on success). avanzamento receives
// the percentage done after each record.
QString AllineaMatrici(const QString &cartellaMatrici, const std::function<void(int)> &avanzamento = {});
