#pragma once

// Makes the desktop's own programs (browser, mail program, document viewer) the way the
// program opens pages, mail links and the manual. When the desktop has no program for a URL the
// opener says so, and the commands that use it tell the user.
void installaApritoreDesktop();
