#pragma once

#include "DesktopX.h"
#include "support/AmbienteTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

// main() of a benchmark whose windows come on an X display framed by a window manager, as a user's
// do: a desktop of the run's own, as the window tests' (Xvfb and openbox), offscreen where none starts,
// in a process sealed from the machine as a test's. prepara runs once the application is made.
inline int benchSulDesktop(int argc, char **argv, const std::function<void()> &prepara = {})
{
    sigillaAmbienteTest();
    std::optional<DesktopX> desktop;
    desktop.emplace(DesktopX::Configurazione{});
    std::string piattaforma;
    if (!desktop->display().isEmpty()) {
        qputenv("DISPLAY", desktop->display());
        qputenv("QT_QPA_PLATFORM", "xcb");
        piattaforma = "X display (Xvfb, openbox)";
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        piattaforma = "offscreen (no X desktop: " + desktop->motivo().toStdString() + ")";
    }
    QApplication applicazione(argc, argv);
    if (prepara)
        prepara();
    benchmark::AddCustomContext("piattaforma", piattaforma);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
