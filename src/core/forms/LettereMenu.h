#pragma once

// In an open menu, the letter underlined in an item's caption reaches that item even where a greyed
// item of the same menu has the same letter: Qt stops on the greyed one, which it cannot select, so
// that the other could never be reached. The only item that can be chosen with that letter runs at
// once; several are gone through one after the other at each press, and Enter runs the one
// selected, as Qt does. Installed once for the whole program.
void installaLettereMenu();
