#pragma once

#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

// Where the background picture goes in the data area when the window changes size, or
// nullopt when there is no room for it across or down. larghezzaLinea is the width of the rule
// under the title; daTwips converts the rule's margins, given in twips, to pixels.
std::optional<QPoint> posizioneSfondo(QSize area, int larghezzaLinea, QSize immagine,
                                      const std::function<int(double)> &daTwips);
