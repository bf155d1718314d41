#include "print/document/VPLavoroStampa.h"

#include "print/document/VPInterrogazioneStampa.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>

#include <algorithm>
#include <iterator>

namespace {

// What Qt's print dialog shows, and hands, where the user touches nothing.
struct ValoreDelDialogo
{
    const char *nome, *valore;
};
constexpr ValoreDelDialogo MostratiDalDialogo[] = {
    {"number-up", "1"},     {"number-up-layout", "lrtb"}, {"page-set", "all"},
    {"job-priority", "50"}, {"job-billing", ""},
};

bool mostratoDalDialogo(const QByteArray &nome, const QByteArray &valore,
                        const VPLavoroStampa::Opzioni &mostrate)
{
    if (const QByteArray *mostrato = VPLavoroStampa::valore(mostrate, nome))
        return valore == *mostrato;
    return std::any_of(std::begin(MostratiDalDialogo), std::end(MostratiDalDialogo),
                       [&](const ValoreDelDialogo &v) { return nome == v.nome && valore == v.valore; });
}

QByteArray lati(QPrinter::DuplexMode fronteRetro, QPageLayout::Orientation orientamento)
{
    switch (fronteRetro) {
    case QPrinter::DuplexNone: return "one-sided";
    case QPrinter::DuplexAuto:
        return orientamento == QPageLayout::Portrait ? "two-sided-long-edge" : "two-sided-short-edge";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    }
    return "one-sided";
}

} // namespace

const QByteArray *VPLavoroStampa::valore(const Opzioni &opzioni, const QByteArray &nome)
{
    // The printing library names options in any letter case.
    const auto trovata = std::find_if(opzioni.begin(), opzioni.end(), [&nome](const auto &opzione) {
        return opzione.first.compare(nome, Qt::CaseInsensitive) == 0;
    });
    return trovata == opzioni.end() ? nullptr : &trovata->second;
}

VPLavoroStampa::Opzioni VPLavoroStampa::cambiateDalDialogo(const QStringList &opzioni,
                                                           const Opzioni &mostrate)
{
    Opzioni cambiate;
    for (qsizetype i = 0; i + 1 < opzioni.size(); i += 2) {
        const QByteArray nome = opzioni[i].toUtf8(), valore = opzioni[i + 1].toUtf8();
        if (!mostratoDalDialogo(nome, valore, mostrate))
            cambiate.append(std::pair{nome, valore});
    }
    return cambiate;
}

VPLavoroStampa VPLavoroStampa::daStampante(const QPrinter &stampante, const Opzioni &mostrate)
{
    VPLavoroStampa lavoro;
    lavoro.coda = stampante.printerName().section(QLatin1Char('/'), 0, 0);
    lavoro.titolo = stampante.docName();
    const auto aggiungi = [&lavoro](const QByteArray &nome, const QByteArray &valore) {
        lavoro.opzioni.append(std::pair{nome, valore});
    };
    const QPageLayout pagina = stampante.pageLayout();
    aggiungi("media", pagina.pageSize().key().toUtf8());
    const int copie = stampante.copyCount();
    if (copie > 1) {
        aggiungi("copies", QByteArray::number(copie));
        if (stampante.collateCopies())
            aggiungi("Collate", "True");
    }
    aggiungi("sides", lati(stampante.duplex(), pagina.orientation()));
    // As lp's "-o landscape" says it: an empty value reads as false.
    if (pagina.orientation() == QPageLayout::Landscape)
        aggiungi("landscape", "true");
    // The pages are drawn grey (VPSceltaStampa), and the printer told to print them so, as with lp's
    // "-o print-color-mode=monochrome".
    if (stampante.colorMode() == QPrinter::GrayScale)
        aggiungi("print-color-mode", "monochrome");
    // Qt's printer keeps the printing system's options its print dialog set under this key of its
    // print engine's.
    constexpr auto OpzioniSistema = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    for (const auto &[nome, valore] :
         cambiateDalDialogo(stampante.printEngine()->property(OpzioniSistema).toStringList(), mostrate))
        if (nome != "outputorder")
            aggiungi(nome, valore);
    // Ordine inverso, which the dialog leaves to the program, goes to the system as its own option: it
    // reverses the sheets it lays out (pages a sheet, two-sided), where the program reversing the pages
    // would pair the wrong ones on each sheet.
    if (stampante.pageOrder() == QPrinter::LastPageFirst)
        aggiungi("outputorder", "reverse");
    // What the job does not say the printer's destination does, as lp hands it: the user's own pages
    // a sheet and an instance's options among them, which the printing system never reads itself.
    for (const auto &[nome, valore] :
         VPInterrogazioneStampa::risposta().opzioni.value(stampante.printerName()))
        if (!VPLavoroStampa::valore(lavoro.opzioni, nome))
            aggiungi(nome, valore);
    return lavoro;
}
