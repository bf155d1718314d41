#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The toolbar's buttons by key, each with the menu command it runs.
const QHash<QString, QString> &comandiBarraStrumenti();

// A toolbar click: the command of the button's key, compared exactly, runs as its menu item
// would; a key not in the table runs nothing. True when the key has a command.
bool eseguiTastoBarra(const QString &chiave, const std::function<void(const QString &idComando)> &esegui);
