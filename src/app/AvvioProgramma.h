#pragma once

#include <QStringList>

#include <functional>
#include <memory>

class frmMain;

// The program's start-up from the splash window to the main window on the screen: the data
// folder, the private temporary folders that killed runs of the user's left behind, the start-up
// sequence, the week's data, the shop reports' builders and the main window
// opened on the command line's document, or on none. Questions go through the installed
// Prompter. Returns no window when the start-up ends the program instead, or when a request from
// outside to end it has come meanwhile (fineRichiesta tells): then nothing more is asked or done.
std::unique_ptr<frmMain> avviaProgramma(const QStringList &argomenti,
                                        const std::function<bool()> &fineRichiesta = {});
