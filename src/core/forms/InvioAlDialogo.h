#pragma once

// Enter in a dialog with a default button presses that button, under every desktop's theme, where
// the focus is on a closed list, a check box or an option button: GNOME's theme has Enter work them
// as Space does, so that a user who chose a level with the arrows and pressed Enter met the list
// again instead of the dialog's answer, and a check box changed. A list the user types into keeps
// its own Enter, and so does a window with no default button. Installed once for the whole program.
void installaInvioAlDialogo();
