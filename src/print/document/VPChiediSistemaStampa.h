#pragma once

#include "print/document/VPRispostaStampa.h"

#include <QStringList>

#include <chrono>
#include <optional>

// Asks the printing system where the process looks for it (a local socket, a port, a host on the
// network) for its printers, its default one and that one's paper, and the options each printer's
// jobs get as the printing library reads them (the user's own and an instance's among them), on the
// calling thread. Every step is bounded by limite, so a system that takes the connection and never
// answers, a host that is down and a scheduler that is stopped are told as no answer once limite has
// passed; only the name lookup of a server on the network is beyond its reach, which is why the
// program asks on a thread of its own (VPSistemaStampa::interroga).
// With perQt, it asks within the same bound what Qt's printer and print dialog ask as they take a
// printer (its destination and its description), for the default printer and the printers named: the
// answer's descritte lists them, and where one of them did not come the system does not answer.
VPRispostaStampa VPChiediSistemaStampa(std::chrono::milliseconds limite,
                                       const std::optional<QStringList> &perQt = std::nullopt);
