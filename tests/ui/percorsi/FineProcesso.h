#pragma once

#include "support/LimiteAttesa.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/wait.h>
#include <thread>

// Ends a server the test started (the X server, the window manager) and waits for it: asked to end,
// then, should it still run at the bound only a stuck one reaches, killed. A test never outlives
// its desktop waiting on one.
inline void terminaProcesso(pid_t processo)
{
    ::kill(processo, SIGTERM);
    const auto limite = std::chrono::steady_clock::now() + LimiteAttesa;
    int stato = 0;
    for (;;) {
        const pid_t finito = ::waitpid(processo, &stato, WNOHANG);
        if (finito == processo || (finito < 0 && errno != EINTR))
            return;
        if (std::chrono::steady_clock::now() > limite)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(processo, SIGKILL);
    while (::waitpid(processo, &stato, 0) < 0 && errno == EINTR) {
    }
}
