#pragma once

#include <QString>

#include <functional>

// How a menu's commands reach the action registry: each command is handed over by its menu
// id only when the window it opens is part of the program, so the others stay disabled.
using RegistraComando = std::function<void(const QString &idComando, std::function<void()> gestore)>;
