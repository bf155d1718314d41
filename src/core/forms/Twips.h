#pragma once

class QWidget;

// A length given in twips as screen pixels: 15 twips per pixel at 96 dots per inch, scaled by
// the logical DPI of the widget's screen (of the primary screen without a widget).
int pixelDaTwips(double twips, const QWidget *widget = nullptr);
