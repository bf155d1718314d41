#pragma once

// Makes Italian the default locale of every number and date the program formats, and the
// language of Qt's own dialogs: the buttons of message and input boxes, the file and print
// dialogs, the progress windows. Called once the application object exists.
void impostaLocaleItaliano();
