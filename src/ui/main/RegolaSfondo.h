#pragma once

#include <QPoint>
#include <QSize>

#include <functional>
#include <optional>

// Where the main window's background picture goes when the window changes size (in window
// coordinates), or nullopt when there is no room for it across or down. daTwips converts the
// rule's margins, given in twips, to pixels.
std::optional<QPoint> posizioneSfondo(QSize finestra, int larghezzaLinea, QSize immagine,
                                      int larghezzaBarraDestra, const std::function<int(double)> &daTwips);
