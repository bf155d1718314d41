#pragma once

class QDialog;

// Fits one of Qt's own dialogs of tab pages, laid out for a large screen (the properties of a
// printer that its print dialog opens), to the room its screen has, before it shows: each page
// scrolls where the dialog would not fit, as the program's own do. A dialog that fits keeps its
// size; one already fitted is not fitted again.
void schedeSulloSchermo(QDialog &dialogo);
