#pragma once

class EditorPronostico;
class QWidget;

// Asks the forecast generator for a count of numbers and a picchetto and draws that many
// numbers into the editor, each as likely as its weight in the picchetto of the weekly data.
// False, with the editor untouched, when the user cancels, or when no temporary file can be made
// for the generator's system (the user is told why).
bool PronosticoDaGeneratore(QWidget *parent, EditorPronostico &editor);
