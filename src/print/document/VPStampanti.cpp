/*
 * Lists the printers to offer, translates paper bins between record numbers, Qt sources and
 * Italian names, and finds the printer a document uses. The lists and the default printer come
 * from the last answer held by VPInterrogazioneStampa; the three bin translations search one
 * table. Only reading a printer's own sources creates a QPrinter, once qtNonAttende() has allowed
 * it.
 */
#include "print/document/VPStampanti.h"

#include "print/document/VPInterrogazioneStampa.h"

#include <QPrintEngine>

#include <array>

namespace {

struct Cassetto
{
    int numero;
    QPrinter::PaperSource sorgente;
    const char *nome;
};

// Each number and each source appears once, so the searches work both ways: 14 gives Cassette and
// Cassette gives 14. Numbers 12 and 13 have no row and are answered as unknown.
constexpr std::array<Cassetto, 13> kCassetti = {{
    {1, QPrinter::OnlyOne, "Cassetto superiore"},
    {2, QPrinter::Lower, "Cassetto inferiore"},
    {3, QPrinter::Middle, "Cassetto centrale"},
    {4, QPrinter::Manual, "Alimentazione manuale"},
    {5, QPrinter::Envelope, "Buste"},
    {6, QPrinter::EnvelopeManual, "Buste, alimentazione manuale"},
    {7, QPrinter::Auto, "Selezione automatica"},
    {8, QPrinter::Tractor, "Trascinamento a trattore"},
    {9, QPrinter::SmallFormat, "Formato piccolo"},
    {10, QPrinter::LargeFormat, "Formato grande"},
    {11, QPrinter::LargeCapacity, "Cassetto ad alta capacità"},
    {14, QPrinter::Cassette, "Cassetta"},
    {15, QPrinter::FormSource, "Alimentatore moduli"},
}};

} // namespace

QStringList VPStampantiInstallate()
{
    return VPInterrogazioneStampa::risposta().stampanti;
}

QStringList VPStampantiConPdf()
{
    return VPStampantiDaElencare(VPInterrogazioneStampa::risposta(), {});
}

QStringList VPStampantiDaElencare(const VPRispostaStampa &sistema, const QStringList &memorizzate)
{
    QStringList nomi;
    // The PDF printer is skipped here because it is added once at the end, so the list is never
    // empty and has it last, even where a stored name repeats it.
    for (const QString &nome : sistema.risponde ? sistema.stampanti : memorizzate)
        if (!nome.isEmpty() && nome != stampantePdf() && !nomi.contains(nome))
            nomi.append(nome);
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

QString VPNomeCassetto(int cassetto)
{
    for (const Cassetto &c : kCassetti)
        if (c.numero == cassetto)
            return QString::fromUtf8(c.nome);
    return {};
}

QList<QPrinter::PaperSource> VPSorgentiCarta(const QString &stampante)
{
    // This test must come before any QPrinter is built: constructing or naming one may make Qt
    // wait on the printing system.
    if (stampante.isEmpty() || stampante == stampantePdf() ||
        !VPInterrogazioneStampa::qtNonAttende({stampante}))
        return {};
    QPrinter p;
    p.setPrinterName(stampante);
    // Qt may keep another printer when it cannot take the name: its sources must not pass for
    // those of the printer asked for.
    if (!p.isValid() || p.printerName() != stampante)
        return {};
    return VPSorgentiDelMotore(*p.printEngine());
}

QList<QPrinter::PaperSource> VPSorgentiDelMotore(const QPrintEngine &motore)
{
    // QPrinter gives its own list on one system only: its print engine is asked the same on
    // every system.
    QList<QPrinter::PaperSource> sorgenti;
    for (const QVariant &v : motore.property(QPrintEngine::PPK_PaperSources).toList())
        sorgenti.append(QPrinter::PaperSource(v.toInt()));
    return sorgenti;
}

QString VPStampanteInUso(const QString &stampanteDocumento)
{
    if (!stampanteDocumento.isEmpty())
        return stampanteDocumento;
    const QString predefinita = VPInterrogazioneStampa::risposta().predefinita;
    return predefinita.isEmpty() ? stampantePdf() : predefinita;
}
