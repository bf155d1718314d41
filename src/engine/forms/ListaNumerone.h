#pragma once

class QComboBox;
class QWidget;

// The Numerone list of the forecast windows: bold on pale red, "Scegli qui il tuo NUMERONE"
// at index 0, then numbers 1..20 at their own index.
QComboBox *creaListaNumerone(QWidget *parent);
