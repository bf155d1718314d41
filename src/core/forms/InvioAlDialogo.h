#pragma once

// Enter does what the focused control shows, under every desktop's theme. On a button it presses
// that button, where the dialog's default button would take it: the program's buttons do not take
// Enter of their own. On a closed list, a check box or an option button, in a frame or not, it
// changes nothing and presses the dialog's default button, where the dialog has one: GNOME's theme
// has Enter work them as Space does, and its frames keep the key from the dialog. A list the user
// types into keeps its own Enter. Installed once for the whole program.
void installaInvioAlDialogo();
