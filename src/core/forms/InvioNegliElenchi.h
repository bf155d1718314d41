#pragma once

// Enter in a closed list of a dialog with a default button presses that button, under every
// desktop's theme: GNOME's has Enter open the list, as Space does, so that a user who chose with
// the arrows and pressed Enter met the list again instead of the dialog's answer. A list the user
// types into keeps its own Enter, and so does a list in a window with no default button. Installed
// once for the whole program.
void installaInvioNegliElenchi();
