#pragma once

#include <QByteArray>
#include <QtGlobal>
#include <gtest/gtest.h>

// Whether the tests run in CI (which sets CI=true), where the set-up (tools/setup-debian.sh) has
// installed every part the tests start and runs them as root.
inline bool inIntegrazioneContinua()
{
    const QByteArray ci = qgetenv("CI").toLower();
    return !ci.isEmpty() && ci != "false" && ci != "0";
}

// Ends a test that needs a part the set-up installs (the X server, the window manager, the printing
// system, a FUSE mount, a PDF reader) or root's rights, where that part is missing or did not start:
// a skip that names the part, or in CI, where a missing part is a fault of the set-up that would leave
// the test unrun with the run green, a failure that names it. The reason follows as a message:
//     SALTA_SENZA_PARTE("cupsd") << cups.motivo().toStdString();
#define SALTA_SENZA_PARTE(parte)                                                                             \
    return GTEST_MESSAGE_AT_(__FILE__, __LINE__, "",                                                         \
                             inIntegrazioneContinua() ? ::testing::TestPartResult::kFatalFailure             \
                                                      : ::testing::TestPartResult::kSkip)                    \
           << (inIntegrazioneContinua() ? "in CI, where the set-up provides it, " : "") << "no " << (parte)  \
           << ": "
