#pragma once

#include <chrono>

// How long a test waits for what comes by itself once the machine gets to it: a window the window
// system frames and settles, a dialog that closes once its work has ended, a server or a window
// manager that starts. Only a fault reaches it, however loaded the machine is: each wait ends at the
// event it waits for, and fails, or skips, naming what never came.
inline constexpr std::chrono::milliseconds LimiteAttesa = std::chrono::minutes(2);
