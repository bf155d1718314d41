#include "print/document/VPStampanti.h"

#include <QPrinterInfo>

#include <array>

namespace {

struct Cassetto
{
    int numero;
    QPrinter::PaperSource sorgente;
};

constexpr std::array<Cassetto, 13> kCassetti = {{
    {1, QPrinter::OnlyOne},
    {2, QPrinter::Lower},
    {3, QPrinter::Middle},
    {4, QPrinter::Manual},
    {5, QPrinter::Envelope},
    {6, QPrinter::EnvelopeManual},
    {7, QPrinter::Auto},
    {8, QPrinter::Tractor},
    {9, QPrinter::SmallFormat},
    {10, QPrinter::LargeFormat},
    {11, QPrinter::LargeCapacity},
    {14, QPrinter::Cassette},
    {15, QPrinter::FormSource},
}};

} // namespace

QStringList VPStampantiInstallate()
{
    return QPrinterInfo::availablePrinterNames();
}

QStringList VPStampantiConPdf()
{
    QStringList nomi = VPStampantiInstallate();
    nomi.removeAll(stampantePdf());
    nomi.append(stampantePdf());
    return nomi;
}

std::optional<QPrinter::PaperSource> VPSorgenteCarta(int cassetto)
{
    for (const Cassetto &c : kCassetti)
        if (c.numero == cassetto)
            return c.sorgente;
    return std::nullopt;
}

int VPCassettoDaSorgente(QPrinter::PaperSource sorgente)
{
    for (const Cassetto &c : kCassetti)
        if (c.sorgente == sorgente)
            return c.numero;
    return 0;
}
