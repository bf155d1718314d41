#include "print/document/VPDisegno.h"

#include "core/Avanzamento.h"
#include "core/SalvaFile.h"
#include "print/document/VPConsegnaLavoro.h"
#include "print/document/VPFileLavoro.h"
#include "print/document/VPGrigi.h"
#include "print/document/VPStampanti.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QSvgRenderer>

#include <algorithm>

namespace {

constexpr int PuntiPerPollicePdf = 1200;

// A printer whose description lists its papers prints only on those (or on any size, where it
// says so): on another paper it would print on whatever paper it has, cutting the page.
bool cartaOfferta(const QPrinter &stampante, const QPageSize &carta)
{
    if (stampante.outputFormat() != QPrinter::NativeFormat)
        return true;
    const QPrinterInfo info(stampante);
    return info.isNull() ||
           VPDisegno::cartaTraLeOfferte(info.supportedPageSizes(), info.supportsCustomPageSizes(), carta);
}

} // namespace

VPDisegno::VPDisegno(const VPDocumento &documento) : m_documento(documento) {}

VPDisegno::~VPDisegno() = default;

const QFont &VPDisegno::font(int indice)
{
    auto it = m_fonts.find(indice);
    if (it == m_fonts.end())
        it = m_fonts.insert(indice, fontInTwips(m_documento.fontRegistrato(indice)));
    return *it;
}

void VPDisegno::disegnaPagina(QPainter &painter, int pagina)
{
    const auto &pagine = m_documento.pagine();
    if (pagina < 1 || pagina > int(pagine.size()))
        return;
    painter.save();
    painter.translate(m_documento.SpostamentoX(), m_documento.SpostamentoY());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const VPElemento &e : pagine[size_t(pagina) - 1].elementi) {
        switch (e.tipo) {
        case VPElemento::Testo: disegnaTesto(painter, e); break;
        case VPElemento::Immagine: disegnaImmagine(painter, e); break;
        case VPElemento::Linea:
            if (e.spessore > 0) {
                painter.setPen(QPen(colore(e.colore), e.spessore, Qt::SolidLine, Qt::SquareCap));
                painter.drawLine(QPointF(e.x, e.y), QPointF(e.x + e.w, e.y + e.h));
            }
            break;
        case VPElemento::Rettangolo:
        case VPElemento::Ellisse:
            painter.setPen(e.spessore > 0 ? QPen(colore(e.colore), e.spessore) : QPen(Qt::NoPen));
            painter.setBrush(e.riempito ? QBrush(colore(e.riempimento)) : QBrush(Qt::NoBrush));
            if (e.tipo == VPElemento::Rettangolo)
                painter.drawRect(QRectF(e.x, e.y, e.w, e.h));
            else
                painter.drawEllipse(QRectF(e.x, e.y, e.w, e.h));
            break;
        }
    }
    painter.restore();
}

void VPDisegno::disegnaTesto(QPainter &painter, const VPElemento &e)
{
    const QFont &f = font(e.risorsa);
    const QFontMetricsF metriche(f);
    const QStringList righe = e.testo.split(QLatin1Char('\n'));
    const double altezza = righe.size() * metriche.lineSpacing();
    const int orizzontale = e.allineamento % 3, verticale = e.allineamento / 3;
    double y = verticale * (e.h - altezza) / 2;
    painter.save();
    painter.translate(e.x, e.y);
    if (e.angolo != 0)
        painter.rotate(-e.angolo);
    painter.setFont(f);
    painter.setPen(colore(e.colore));
    for (const QString &riga : righe) {
        const double x = orizzontale * (e.w - metriche.horizontalAdvance(riga)) / 2;
        painter.drawText(QPointF(x, y + metriche.ascent()), riga);
        y += metriche.lineSpacing();
    }
    painter.restore();
}

void VPDisegno::disegnaImmagine(QPainter &painter, const VPElemento &e)
{
    const VPImmagineRegistrata &r = m_documento.immagineRegistrata(e.risorsa);
    const QRectF dove(e.x, e.y, e.w, e.h);
    if (r.sorgente.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        const std::pair chiave(e.risorsa, m_grigi);
        auto it = m_svg.find(chiave);
        if (it == m_svg.end()) {
            QFile file(r.sorgente);
            const QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            it = m_svg.insert(chiave, std::make_shared<QSvgRenderer>(m_grigi ? svgGrigio(svg) : svg));
        }
        if ((*it)->isValid())
            (*it)->render(&painter, dove);
        return;
    }
    const QImage img = r.sorgente.isEmpty() ? r.immagine : QImage(r.sorgente);
    painter.drawImage(dove, m_grigi ? immagineGrigia(img) : img);
}

QColor VPDisegno::colore(QRgb rgb) const
{
    return m_grigi ? grigio(QColor(rgb)) : QColor(rgb);
}

QImage VPDisegno::immagine(int pagina, double puntiPerPollice)
{
    const double scala = puntiPerPollice / VP::TwipsPerPollice;
    QImage img(QSize(int(m_documento.PageWidth() * scala), int(m_documento.PageHeight() * scala)),
               QImage::Format_RGB32);
    img.setDotsPerMeterX(int(puntiPerPollice / 0.0254));
    img.setDotsPerMeterY(int(puntiPerPollice / 0.0254));
    img.fill(Qt::white);
    QPainter p(&img);
    p.scale(scala, scala);
    disegnaPagina(p, pagina);
    return img;
}

void VPDisegno::preparaPdf(QPdfWriter &pdf, const VPDocumento &documento)
{
    pdf.setResolution(PuntiPerPollicePdf);
    pdf.setCreator(QStringLiteral("Corvalindo"));
    pdf.setPageLayout(layoutPagina(documento));
}

QString VPDisegno::preparaStampante(QPrinter &stampante, const VPDocumento &documento)
{
    const QString inUso = VPStampanteInUso(documento.Device());
    if (inUso == stampantePdf())
        stampante.setOutputFormat(QPrinter::PdfFormat);
    else if (stampante.outputFormat() == QPrinter::NativeFormat)
        stampante.setPrinterName(inUso);
    if (const auto sorgente = VPSorgenteCarta(documento.PaperBin()))
        stampante.setPaperSource(*sorgente);
    return impostaPagina(stampante, documento);
}

void VPDisegno::dallAngolo(QPrinter &stampante, const QPageLayout &voluto)
{
    // Nearly every printer's driver cannot print near the paper's edges: such a printer refuses a
    // page with no margins and keeps the page it had, often another orientation. Given the paper
    // and the orientation one by one, it takes its own margins instead; the pages are drawn from
    // the paper's corner all the same, so nothing moves, and a document laid out for the printer
    // (marginiStampante()) keeps off what it cannot print.
    if (!stampante.setPageLayout(voluto)) {
        stampante.setPageOrientation(voluto.orientation());
        stampante.setPageSize(voluto.pageSize());
    }
    stampante.setFullPage(true);
}

QString VPDisegno::impostaPagina(QPrinter &stampante, const VPDocumento &documento)
{
    const QPageLayout voluto = layoutPagina(documento);
    dallAngolo(stampante, voluto);
    return confrontaPagina(voluto, stampante.pageLayout(), cartaOfferta(stampante, voluto.pageSize()),
                           stampante.printerName());
}

QMarginsF VPDisegno::marginiStampante(QPrinter &stampante, const VPDocumento &documento)
{
    if (stampante.outputFormat() != QPrinter::NativeFormat)
        return {};
    // Not every print system turns a printer's edges with the page: read on the paper upright, they
    // are the same everywhere.
    stampante.setPageOrientation(QPageLayout::Portrait);
    stampante.setPageSize(layoutPagina(documento).pageSize());
    QPageLayout diritta = stampante.pageLayout();
    diritta.setUnits(QPageLayout::Point);
    const QMarginsF m = diritta.minimumMargins() * VP::TwipsPerPunto;
    dallAngolo(stampante, layoutPagina(documento));
    if (documento.Orientation() != VP::Orizzontale)
        return m;
    // Turned, the paper's top and bottom are the page's sides, which way round the driver's own
    // choice: each pair takes the wider of the two.
    const double lati = std::max(m.top(), m.bottom()), altoBasso = std::max(m.left(), m.right());
    return {lati, altoBasso, lati, altoBasso};
}

bool VPDisegno::cartaTraLeOfferte(const QList<QPageSize> &offerte, bool qualsiasi, const QPageSize &carta)
{
    return offerte.isEmpty() || qualsiasi ||
           std::any_of(offerte.begin(), offerte.end(), [&](const QPageSize &o) {
               return (carta.id() != QPageSize::Custom && o.id() == carta.id()) || o.isEquivalentTo(carta);
           });
}

QString VPDisegno::confrontaPagina(const QPageLayout &voluto, const QPageLayout &avuto, bool cartaOfferta,
                                   const QString &stampante)
{
    if (avuto.orientation() == voluto.orientation() && avuto.pageSize().isEquivalentTo(voluto.pageSize()) &&
        cartaOfferta)
        return {};
    return QStringLiteral("La stampante <%1> non può stampare su carta %2 in orientamento %3.")
        .arg(stampante, voluto.pageSize().name(),
             voluto.orientation() == QPageLayout::Landscape ? QStringLiteral("orizzontale")
                                                            : QStringLiteral("verticale"));
}

void VPDisegno::proponiFile(QPrinter &stampante, const QString &percorso)
{
    // A printer given a file name becomes a PDF writer: the printer it was is taken back, the
    // name staying for the dialog's file box (the dialog drops it when a printer is chosen).
    const QPrinter::OutputFormat formato = stampante.outputFormat();
    const QString nome = stampante.printerName();
    stampante.setOutputFileName(percorso);
    if (formato == QPrinter::NativeFormat) {
        stampante.setOutputFormat(QPrinter::NativeFormat);
        stampante.setPrinterName(nome);
    }
}

QPageLayout VPDisegno::layoutPagina(const VPDocumento &documento)
{
    return QPageLayout(QPageSize(QPageSize::PageSizeId(documento.PaperSize())),
                       documento.Orientation() == VP::Orizzontale ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

QString VPDisegno::stampa(QPrinter &stampante, const VPSceltaStampa &scelta, Avanzamento *avanzamento)
{
    // The print dialog may have chosen another printer, whose margins are not the first one's.
    if (const QString rifiuto = impostaPagina(stampante, m_documento); !rifiuto.isEmpty())
        return rifiuto;
#ifdef CV_CUPS
    if (stampante.outputFormat() == QPrinter::NativeFormat)
        return stampaComeLavoro(stampante, scelta, avanzamento);
#endif
    if (!stampaPagine(stampante, scelta, avanzamento, false))
        return QStringLiteral("La stampante non ha completato la stampa.");
    return {};
}

#ifdef CV_CUPS
QString VPDisegno::stampaComeLavoro(const QPrinter &stampante, const VPSceltaStampa &scelta,
                                    Avanzamento *avanzamento)
{
    // The pages are drawn to a file, as Qt's printer draws them itself, which the program hands over.
    VPFileLavoro file;
    if (!file.dispositivo())
        return file.errore();
    {
        QPdfWriter pdf(file.dispositivo());
        preparaPdf(pdf, m_documento);
        pdf.setTitle(stampante.docName());
        if (!stampaPagine(pdf, scelta, avanzamento, true))
            return avanzamento && avanzamento->annullato()
                       ? QString()
                       : QStringLiteral("La stampante non ha completato la stampa.");
    }
    if (!file.concludi())
        return file.errore();
    return VPConsegnaLavoro::consegna(
        file.percorso(), VPLavoroStampa::daStampante(stampante, scelta.opzioniMostrate), avanzamento);
}
#endif

bool VPDisegno::stampaPagine(QPagedPaintDevice &dispositivo, const VPSceltaStampa &scelta,
                             Avanzamento *avanzamento, bool annullabile)
{
    const QList<int> pagine = scelta.sequenza(int(m_documento.pagine().size()));
    if (pagine.isEmpty())
        return false;
    // Only this print is grey.
    const auto comePrima = qScopeGuard([this, prima = m_grigi] { m_grigi = prima; });
    m_grigi = scelta.grigi;
    QPainter p;
    if (!p.begin(&dispositivo))
        return false;
    const double scala = dispositivo.logicalDpiX() / VP::TwipsPerPollice;
    for (qsizetype i = 0; i < pagine.size(); ++i) {
        if (avanzamento) {
            avanzamento->progresso(i, pagine.size());
            avanzamento->pompa();
            if (annullabile && avanzamento->annullato())
                return false;
        }
        if (i > 0 && !dispositivo.newPage())
            return false;
        p.save();
        p.scale(scala, scala);
        disegnaPagina(p, pagine[i]);
        p.restore();
    }
    if (avanzamento)
        avanzamento->progresso(pagine.size(), pagine.size());
    return p.end();
}

EsitoSalvataggio VPDisegno::salvaPdf(const QString &percorso, const VPSceltaStampa &scelta,
                                     Avanzamento *avanzamento)
{
    // The PDF writer does not look at what its writes return: the file tells a failed one.
    FileSalvato file(percorso);
    bool riuscito = file.open();
    if (riuscito) {
        QPdfWriter pdf(&file);
        preparaPdf(pdf, m_documento);
        riuscito = stampaPagine(pdf, scelta, avanzamento, true);
    }
    if (riuscito && file.conferma())
        return file.esito();
    file.scarta();
    return EsitoSalvataggio::fallito(file.motivo());
}
