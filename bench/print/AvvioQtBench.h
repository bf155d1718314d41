#pragma once

#include <QApplication>

// The documents measure their text with fonts: one offscreen application for the whole run.
inline void avviaQtBench()
{
    static QApplication *app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "bench";
        static char *argv[] = {nome, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)app;
}
