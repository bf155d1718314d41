#pragma once

#include <QString>

#include <functional>

// Rewrites the user index of the matrices folder without its deleted records (ID 0 or less),
// the others keeping their order. The new index is saved whole in the old one's place, as every file
// of the program is: the index is at every moment the old one or the new one, whole; a failure leaves
// the old one exactly as it was and nothing beside it; no other file of the folder is touched. The failure's
// description comes back (empty on success). avanzamento receives the percentage done after each record.
QString AllineaMatrici(const QString &cartellaMatrici, const std::function<void(int)> &avanzamento = {});
