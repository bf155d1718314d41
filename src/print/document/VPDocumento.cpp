/*
 * Lays a document out in twips as pages of elements (text, lines, shapes, pictures), which
 * VPDisegno paints later. Drawing calls build an element from the current font, colours and cursor
 * and pass it to aggiungi, which begins a document when none is open. Text moves the cursor down
 * and calls NewPage when a line does not fit above the bottom limit. Closing a page, from NewPage
 * or EndDoc, adds its header, footer and rules, then hands it to m_destinazione, where set, and
 * empties it. Elements refer to fonts and pictures by index into tables that StartDoc leaves
 * alone.
 */
#include "print/document/VPDocumento.h"

#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPPartiPagina.h"
#include "print/document/VPStampanti.h"

#include <QFile>
#include <QPageSize>
#include <QRectF>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace {

// Serves both as the gap between the body and its header or footer, and as the least distance of
// these from the paper's edge (bordo). The page rules run halfway across the gap.
constexpr double DistanzaIntestazione = 100;
// The least room between two parts of a page header or footer.
constexpr double DistanzaParti = 240;

// Pads with empty parts but does not cut: "a|b" gives "a", "b" and "", while "a|b|c|d" gives four.
QStringList treParti(const QString &t)
{
    QStringList parti = t.split(QLatin1Char('|'));
    while (parti.size() < 3)
        parti.append(QString());
    return parti;
}

} // namespace

VPDocumento::VPDocumento() : m_paperSize(QPageSize::A4)
{
    // Taken once from the body font's starting size: a later setFontSize does not change the
    // header font.
    m_hdrFont.dimensione = m_font.dimensione - 2;
    // A new document starts on the default printer's own paper, A4 when there is none or the
    // printing system has not told it yet.
    const VPRispostaStampa &sistema = VPInterrogazioneStampa::risposta();
    m_device = m_deviceChiesto = sistema.predefinita;
    // A code that setPaperSize refuses leaves the A4 of the initializer in place.
    setPaperSize(sistema.cartaPredefinita);
}

VPDocumento::~VPDocumento() = default;

bool VPDocumento::setDevice(const QString &nome)
{
    // The name asked for is kept even when refused; m_device changes only on success. The empty
    // name and the PDF printer are accepted without looking at the installed ones.
    m_deviceChiesto = nome;
    if (!nome.isEmpty() && nome != stampantePdf() && !VPStampantiInstallate().contains(nome))
        return false;
    m_device = nome;
    return true;
}

bool VPDocumento::setPaperBin(int codice)
{
    if (codice < 0)
        return false;
    m_paperBin = codice;
    return true;
}

bool VPDocumento::setPaperSize(int codice)
{
    // Custom is refused because its id alone gives QPageSize no dimensions.
    if (codice < 0 || codice >= int(QPageSize::LastPageSize) || codice == int(QPageSize::Custom))
        return false;
    m_paperSize = codice;
    return true;
}

bool VPDocumento::setOrientation(int codice)
{
    if (codice != VP::Verticale && codice != VP::Orizzontale)
        return false;
    m_orientation = codice;
    return true;
}

double VPDocumento::PageWidth() const
{
    // QPageSize gives standard sizes as the paper is defined, before any turning, so a landscape
    // page swaps the two. A4 is 595 x 842 points: 11900 x 16840 twips upright, 16840 x 11900
    // turned.
    const QSizeF s = QPageSize(QPageSize::PageSizeId(m_paperSize)).size(QPageSize::Point) * VP::TwipsPerPunto;
    return m_orientation == VP::Orizzontale ? s.height() : s.width();
}

double VPDocumento::PageHeight() const
{
    const QSizeF s = QPageSize(QPageSize::PageSizeId(m_paperSize)).size(QPageSize::Point) * VP::TwipsPerPunto;
    return m_orientation == VP::Orizzontale ? s.width() : s.height();
}

// libero is the page's side less the opposite margin, so some printable room is left: on a page
// 11900 wide with a right margin of 1000, the left one must be below 10900. The check uses the
// paper and orientation of the moment, so set those first.
bool VPDocumento::setMargine(double &margine, double twips, double libero)
{
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(twips >= 0) || twips >= libero)
        return false;
    margine = twips;
    return true;
}

bool VPDocumento::setMarginLeft(double twips)
{
    return setMargine(m_marginLeft, twips, PageWidth() - m_marginRight);
}
bool VPDocumento::setMarginRight(double twips)
{
    return setMargine(m_marginRight, twips, PageWidth() - m_marginLeft);
}
bool VPDocumento::setMarginTop(double twips)
{
    return setMargine(m_marginTop, twips, PageHeight() - m_marginBottom);
}
bool VPDocumento::setMarginBottom(double twips)
{
    return setMargine(m_marginBottom, twips, PageHeight() - m_marginTop);
}

void VPDocumento::setMarginiStampante(const QMarginsF &twips)
{
    // Zero means the printer sets no limit on that edge: InizioCorpo and fineSenzaPiede then use
    // the document's margin alone.
    m_marginiStampante = QMarginsF(std::max(0.0, twips.left()), std::max(0.0, twips.top()),
                                   std::max(0.0, twips.right()), std::max(0.0, twips.bottom()));
}

static bool coloreValido(long c)
{
    return c >= 0 && c <= 0xFFFFFF;
}

bool VPDocumento::setBrushColor(long c)
{
    // The comma makes an accepted colour return true even when it is 0, which the assignment by
    // itself would turn into false. The other colour setters do the same.
    return coloreValido(c) && (m_brushColor = c, true);
}
bool VPDocumento::setPenColor(long c)
{
    return coloreValido(c) && (m_penColor = c, true);
}
bool VPDocumento::setTextColor(long c)
{
    return coloreValido(c) && (m_textColor = c, true);
}
bool VPDocumento::setHdrColor(long c)
{
    return coloreValido(c) && (m_hdrColor = c, true);
}

bool VPDocumento::setFontName(const QString &nome)
{
    return m_font.impostaNome(nome);
}
bool VPDocumento::setFontSize(float punti)
{
    return m_font.impostaDimensione(punti);
}
bool VPDocumento::setHdrFontName(const QString &nome)
{
    return m_hdrFont.impostaNome(nome);
}
bool VPDocumento::setHdrFontSize(float punti)
{
    return m_hdrFont.impostaDimensione(punti);
}

// Drops the pages of any earlier document. The cursor starts at the InizioCorpo of this moment, so
// a header, header font or margin changed afterwards does not move it on this page.
void VPDocumento::StartDoc()
{
    m_tabella.reset();
    m_pagine.clear();
    m_pagine.shrink_to_fit();
    m_inCostruzione = true;
    m_pagine.emplace_back();
    m_paginaAperta = true;
    m_currentX = MarginLeft();
    m_currentY = InizioCorpo();
}

// Begins a document on the first drawing call, and also on one made after EndDoc, which discards
// the finished pages. The reference points into m_pagine and does not outlive the next NewPage.
VPPagina &VPDocumento::pagina()
{
    if (!m_inCostruzione)
        StartDoc();
    return m_pagine.back();
}

void VPDocumento::NewPage()
{
    // Makes sure there is a page to close: NewPage on a document not yet begun leaves a blank page
    // 1 and opens page 2.
    pagina();
    chiudiPagina();
    m_pagine.emplace_back();
    m_paginaAperta = true;
    m_currentX = MarginLeft();
    m_currentY = InizioCorpo();
}

void VPDocumento::EndDoc()
{
    if (!m_inCostruzione)
        return;
    m_tabella.reset(); // a table left open by a failed report is not laid out
    chiudiPagina();
    m_inCostruzione = false;
}

void VPDocumento::chiudiPagina()
{
    // Keeps a page from getting its header and footer, and being handed over, twice.
    if (!m_paginaAperta)
        return;
    intestazioni(m_pagine.back(), int(m_pagine.size()));
    m_paginaAperta = false;
    if (m_destinazione) {
        // The page must be used during this call, as its elements are freed right after. The
        // emptied page stays in m_pagine, so page numbers go on counting.
        m_destinazione(int(m_pagine.size()));
        // Swapping with an empty vector gives the memory back, where clear() would keep the
        // capacity.
        std::vector<VPElemento>().swap(m_pagine.back().elementi);
    }
}

std::array<ParteDiRiga, 3> VPDocumento::partiBordo(const QString &testo, int numero, bool piede) const
{
    const VPMisureFont &misure = m_metriche.misure(m_hdrFont);
    const MisuraTesto misura = [&misure](const QString &t) { return misure.larghezza(t); };
    // The number goes in before the text is split and measured, so its digits count in the widths.
    QString t = QString(testo).replace(QLatin1String("%d"), QString::number(numero));
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QStringList testi = treParti(t);
    std::array<QStringList, 3> righe;
    for (size_t i = 0; i < 3; ++i)
        righe[i] = testi[qsizetype(i)].split(QLatin1Char('\n'));
    // Only the footer is given a way to fold long lines, so its height can depend on the width and
    // the page number, while altezzaIntestazione counts the header's lines as written.
    if (!piede)
        return partiNelloSpazio(righe, LarghezzaStampabile(), DistanzaParti, misura);
    const RigheACapo aCapo = [&misure](const QString &riga, double w) { return misure.righe(riga, w); };
    return partiACapo(righe, LarghezzaStampabile(), DistanzaParti, misura, aCapo);
}

// The three parts stand side by side, so the one with most lines sets the height.
double VPDocumento::altezzaBordo(const std::array<ParteDiRiga, 3> &parti) const
{
    qsizetype alte = 0;
    for (const ParteDiRiga &parte : parti)
        alte = std::max(alte, parte.righe.size());
    return double(alte) * m_metriche.misure(m_hdrFont).interlinea();
}

double VPDocumento::bordo(double nonStampabile)
{
    return std::max(DistanzaIntestazione, nonStampabile);
}

// The footer starts just below the bottom margin line, or higher when it would run too near the
// paper's edge. On a page 16840 high with a bottom margin of 1000 and no printer limit, a footer
// 600 high starts at 15940, one 1200 high at 16840 - 100 - 1200 = 15540.
double VPDocumento::altoPiede(double altezza) const
{
    const double sottoMargine = PageHeight() - MarginBottom() + DistanzaIntestazione;
    return std::min(sottoMargine, PageHeight() - bordo(m_marginiStampante.bottom()) - altezza);
}

double VPDocumento::altezzaIntestazione() const
{
    if (m_header.isEmpty())
        return 0;
    AltezzaBordo &a = m_altezzaIntestazione;
    // The height is worked out again only when text or font changes, as Text asks for InizioCorpo
    // line by line. %d stays as it is: a number adds no lines.
    if (a.testo != m_header || !(a.font == m_hdrFont)) {
        a.testo = m_header;
        a.font = m_hdrFont;
        qsizetype alte = 0;
        for (const QString &parte :
             treParti(QString(m_header).replace(QLatin1String("\r\n"), QLatin1String("\n")))) {
            const QStringList righe = parte.split(QLatin1Char('\n'));
            // A part with nothing but empty lines takes no room, so a header of "||" has height 0
            // and InizioCorpo treats it as none.
            if (std::any_of(righe.begin(), righe.end(), [](const QString &r) { return !r.isEmpty(); }))
                alte = std::max(alte, righe.size());
        }
        a.altezza = double(alte) * m_metriche.misure(m_hdrFont).interlinea();
    }
    return a.altezza;
}

double VPDocumento::InizioCorpo() const
{
    const double altezza = altezzaIntestazione();
    // With no header, the page's top rule, half the distance above the body, stays where the printer
    // prints.
    if (altezza <= 0)
        return m_marginiStampante.top() > 0
                   ? std::max(MarginTop(), m_marginiStampante.top() + DistanzaIntestazione)
                   : MarginTop();
    // A tall header pushes the body down. With a top margin of 1440 and a header 500 high, 100 +
    // 500 + 100 = 700 leaves the body at 1440; a printer edge of 900 makes it 900 + 500 + 100 =
    // 1500.
    return std::max(MarginTop(), bordo(m_marginiStampante.top()) + altezza + DistanzaIntestazione);
}

double VPDocumento::fineSenzaPiede() const
{
    const double margine = PageHeight() - MarginBottom();
    // The page's bottom rule, half the distance below the body, stays where the printer prints.
    return m_marginiStampante.bottom() > 0
               ? std::min(margine, PageHeight() - m_marginiStampante.bottom() - DistanzaIntestazione)
               : margine;
}

double VPDocumento::FondoCorpo() const
{
    const double margine = fineSenzaPiede();
    if (m_footer.isEmpty())
        return margine;
    // The last page in m_pagine is the one being filled, so its count is the number the footer
    // will show.
    const QString testo = QString(m_footer).replace(QLatin1String("%d"), QString::number(m_pagine.size()));
    AltezzaBordo &a = m_altezzaPiede;
    // The width is part of the key because the footer folds to it.
    if (a.testo != testo || a.larghezza != LarghezzaStampabile() || !(a.font == m_hdrFont)) {
        a.testo = testo;
        a.larghezza = LarghezzaStampabile();
        a.font = m_hdrFont;
        // The 0 is not printed: %d has been replaced already.
        a.altezza = altezzaBordo(partiBordo(testo, 0, true));
    }
    // A tall footer ends the body earlier: in the example at altoPiede, the footer 1200 high ends
    // it at 15540 - 100 = 15440 instead of 15840.
    return std::min(margine, altoPiede(a.altezza) - DistanzaIntestazione);
}

void VPDocumento::intestazioni(VPPagina &p, int numero)
{
    // When only counting pages nothing is recorded, as in aggiungi, but the cursor and page breaks
    // work as usual.
    if (m_soloPaginazione)
        return;
    const int font = indiceFont(m_hdrFont);
    // Without a footer this puts the bottom rule half the distance below the body; posa replaces
    // it with the footer's real top.
    double altoPiePagina = fineSenzaPiede() + DistanzaIntestazione;
    auto posa = [&](const QString &testo, bool piede) {
        const std::array<ParteDiRiga, 3> parti = partiBordo(testo, numero, piede);
        const double h = altezzaBordo(parti);
        // The header is placed up from the body, its lower edge one distance above it.
        const double y = piede ? altoPiede(h) : InizioCorpo() - DistanzaIntestazione - h;
        if (piede)
            altoPiePagina = y;
        for (size_t i = 0; i < 3; ++i) {
            if (parti[i].righe.isEmpty())
                continue;
            VPElemento e;
            e.tipo = VPElemento::Testo;
            e.x = float(MarginLeft() + parti[i].x);
            e.y = float(y);
            e.w = float(parti[i].larghezza);
            e.h = float(h);
            e.testo = parti[i].righe.join(QLatin1Char('\n'));
            e.risorsa = font;
            e.colore = VP::coloreDaLong(m_hdrColor);
            // Header parts sit on the bottom of their box and footer parts at its top, so shorter
            // ones stay next to the body. Adding i steps from left to centre to right, which needs
            // those alignments to be consecutive.
            e.allineamento = uint8_t((piede ? VP::SinistraAlto : VP::SinistraBasso) + i);
            p.elementi.push_back(std::move(e));
        }
    };
    if (!m_header.isEmpty())
        posa(m_header, false);
    if (!m_footer.isEmpty())
        posa(m_footer, true);
    if (m_stilePagina == VP::PaginaConRighe) {
        for (double y :
             {InizioCorpo() - DistanzaIntestazione / 2, altoPiePagina - DistanzaIntestazione / 2}) {
            VPElemento e;
            e.tipo = VPElemento::Linea;
            e.x = float(MarginLeft());
            e.y = float(y);
            e.w = float(LarghezzaStampabile());
            e.spessore = float(VP::SpessoreRighe);
            e.colore = VP::coloreDaLong(m_penColor);
            p.elementi.push_back(e);
        }
    }
}

// Tells whether the recorded elements keep inside the margins, within VP::Tolleranza. Pages
// already handed to m_destinazione are empty and pass.
bool VPDocumento::entroMargini(const QMarginsF &margini) const
{
    const QRectF area = QRectF(0, 0, PageWidth(), PageHeight())
                            .marginsRemoved(margini)
                            .adjusted(-VP::Tolleranza, -VP::Tolleranza, VP::Tolleranza, VP::Tolleranza);
    for (const VPPagina &p : m_pagine)
        for (const VPElemento &e : p.elementi) {
            // A line drawn leftwards or upwards has a negative width or height.
            QRectF riquadro = QRectF(e.x, e.y, e.w, e.h).normalized();
            // The same turn about the top-left corner that VPDisegno applies when it draws, taken
            // as an upright bounding box.
            if (e.angolo != 0)
                riquadro = QTransform().translate(e.x, e.y).rotate(-e.angolo).mapRect(
                    QRectF(0, 0, e.w, e.h).normalized());
            // Corners are tested rather than the rectangle, because QRectF::contains refuses a
            // rectangle with no height or width, such as that of a horizontal line.
            if (!area.contains(riquadro.topLeft()) || !area.contains(riquadro.bottomRight()))
                return false;
        }
    return true;
}

size_t VPDocumento::improntaPagina(int pagina) const
{
    if (pagina < 1 || pagina > int(m_pagine.size()))
        return 0;
    // Starts from 1 to tell a page without text from one that does not exist, which gives 0. Only
    // texts and their order count: positions, lines and pictures do not.
    size_t impronta = 1;
    for (const VPElemento &e : m_pagine[size_t(pagina) - 1].elementi)
        if (e.tipo == VPElemento::Testo)
            impronta = qHashMulti(impronta, e.testo);
    return impronta;
}

// Equal styles share one entry. Entries are appended, not moved, since recorded elements hold
// their index.
int VPDocumento::indiceFont(const VPStileFont &f)
{
    auto it = m_indiciFont.constFind(f);
    if (it != m_indiciFont.constEnd())
        return *it;
    m_fonts.push_back(f);
    const int i = int(m_fonts.size()) - 1;
    m_indiciFont.insert(f, i);
    return i;
}

QSizeF VPDocumento::misuraImmagine(const QString &sorgente)
{
    if (sorgente.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer svg(sorgente);
        if (!svg.isValid())
            return {};
        return QSizeF(svg.defaultSize()) * 15.0; // SVG user units are pixels of 1/96 inch
    }
    QImage img(sorgente);
    if (img.isNull())
        return {};
    // A picture that states no resolution is taken at 96 dots per inch: 96 pixels make 1440 twips.
    const double dpmX = img.dotsPerMeterX() > 0 ? img.dotsPerMeterX() : 96 / 0.0254;
    const double dpmY = img.dotsPerMeterY() > 0 ? img.dotsPerMeterY() : 96 / 0.0254;
    return {img.width() / dpmX / 0.0254 * VP::TwipsPerPollice,
            img.height() / dpmY / 0.0254 * VP::TwipsPerPollice};
}

// A file is registered once per path, with the size it had then. Only its path and size are
// stored: VPDisegno opens it when drawing, so it must still be there. An image in memory has no
// path to be found by and gets a new entry each time.
int VPDocumento::registraImmagine(const QString &sorgente, const QImage &immagine)
{
    if (!sorgente.isEmpty()) {
        auto it = m_indiciImmagine.constFind(sorgente);
        if (it != m_indiciImmagine.constEnd())
            return *it;
    }
    VPImmagineRegistrata r;
    r.sorgente = sorgente;
    r.immagine = immagine;
    if (sorgente.isEmpty()) {
        const double dpm = immagine.dotsPerMeterX() > 0 ? immagine.dotsPerMeterX() : 96 / 0.0254;
        r.misura = QSizeF(immagine.size()) / dpm / 0.0254 * VP::TwipsPerPollice;
    } else {
        r.misura = misuraImmagine(sorgente);
    }
    m_immagini.push_back(r);
    const int i = int(m_immagini.size()) - 1;
    if (!sorgente.isEmpty())
        m_indiciImmagine.insert(sorgente, i);
    return i;
}

void VPDocumento::aggiungi(VPElemento e)
{
    // Called even when nothing is recorded, so that counting pages also begins the document.
    VPPagina &p = pagina();
    if (!m_soloPaginazione)
        p.elementi.push_back(std::move(e));
}

void VPDocumento::Text(const QString &testo)
{
    // Must come first: beginning a document sets the cursor used below.
    pagina();
    // NewPage measures the header font while this reference is in use, so m_metriche has to keep
    // it valid across other calls to misure.
    const VPMisureFont &misure = m_metriche.misure(m_font);
    const int font = indiceFont(m_font);
    // Turned text is neither folded nor split over pages, and moves the cursor down by its height
    // before turning. The angle is in tenths of a degree: 450 turns it 45 degrees
    // counterclockwise.
    if (m_textAngle != 0) {
        const QString righe = QString(testo).replace(QLatin1String("\r\n"), QLatin1String("\n"));
        VPElemento e;
        e.tipo = VPElemento::Testo;
        e.x = float(m_currentX);
        e.y = float(m_currentY);
        e.w = float(TextWidth(righe));
        e.h = float(TextHeight(righe));
        e.testo = righe;
        e.risorsa = font;
        e.colore = VP::coloreDaLong(m_textColor);
        e.angolo = float(m_textAngle / 10);
        m_currentY += e.h;
        m_currentX = MarginLeft();
        aggiungi(std::move(e));
        return;
    }
    const double destra = PageWidth() - MarginRight();
    const int orizzontale = m_textAlign % 3;
    // Left-aligned text starts at the cursor, and its folded lines too; centred and right-aligned
    // text uses the whole width between the margins.
    const double sinistra = orizzontale == 0 ? m_currentX : MarginLeft();
    // At least 1, for a cursor at or beyond the right margin.
    const QStringList righe = misure.righe(testo, std::max(1.0, destra - sinistra));
    for (const QString &riga : righe) {
        // The second condition prints a line that is taller than the body anyway: without it, each
        // such line would leave a blank page before it.
        if (m_currentY + misure.interlinea() > limiteBasso() + VP::Tolleranza &&
            m_currentY > InizioCorpo() + VP::Tolleranza)
            NewPage();
        // An empty line records nothing but still moves the cursor down.
        if (!riga.isEmpty()) {
            VPElemento e;
            e.tipo = VPElemento::Testo;
            e.x = float(sinistra);
            e.y = float(m_currentY);
            e.w = float(destra - sinistra);
            e.h = float(misure.interlinea());
            e.testo = riga;
            e.risorsa = font;
            e.colore = VP::coloreDaLong(m_textColor);
            e.allineamento = uint8_t(orizzontale);
            aggiungi(std::move(e));
        }
        m_currentY += misure.interlinea();
    }
    m_currentX = MarginLeft();
}

// Places text at a fixed spot: the cursor does not move and no page is broken. A height of 0 or
// less becomes that of the folded lines; a given height does not cut longer text.
void VPDocumento::TextBox(const QString &testo, double x, double y, double w, double h, bool bordato)
{
    const VPMisureFont &misure = m_metriche.misure(m_font);
    const QStringList righe = misure.righe(testo, std::max(1.0, w));
    if (h <= 0)
        h = double(righe.size()) * misure.interlinea();
    // Before the text, or the rectangle's fill would cover it.
    if (bordato)
        DrawRectangle(x, y, x + w, y + h);
    VPElemento e;
    e.tipo = VPElemento::Testo;
    e.x = float(x);
    e.y = float(y);
    e.w = float(w);
    e.h = float(h);
    e.testo = righe.join(QLatin1Char('\n'));
    e.risorsa = indiceFont(m_font);
    e.colore = VP::coloreDaLong(m_textColor);
    e.allineamento = uint8_t(m_textAlign);
    e.angolo = float(m_textAngle / 10);
    aggiungi(std::move(e));
}

double VPDocumento::TextWidth(const QString &testo)
{
    const VPMisureFont &misure = m_metriche.misure(m_font);
    double w = 0;
    for (const QString &riga :
         QString(testo).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n')))
        w = std::max(w, misure.larghezza(riga));
    return w;
}

// Counts the lines as written, without folding. Empty text is one line, and a final line break
// adds one: "a\nb\n" is three lines high.
double VPDocumento::TextHeight(const QString &testo)
{
    const qsizetype righe =
        QString(testo).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QLatin1Char('\n')).size();
    return righe * m_metriche.misure(m_font).interlinea();
}

void VPDocumento::DrawLine(double x1, double y1, double x2, double y2)
{
    VPElemento e;
    e.tipo = VPElemento::Linea;
    e.x = float(x1);
    e.y = float(y1);
    // Width and height are signed offsets to the end point, so the line keeps its direction.
    e.w = float(x2 - x1);
    e.h = float(y2 - y1);
    e.spessore = float(m_penWidth);
    e.colore = VP::coloreDaLong(m_penColor);
    aggiungi(std::move(e));
}

// Takes opposite corners in any order: (300, 200) and (100, 500) give x 100, y 200, width 200,
// height 300.
void VPDocumento::forma(VPElemento::Tipo tipo, double sinistra, double alto, double destra, double basso)
{
    VPElemento e;
    e.tipo = tipo;
    e.x = float(std::min(sinistra, destra));
    e.y = float(std::min(alto, basso));
    e.w = float(std::abs(destra - sinistra));
    e.h = float(std::abs(basso - alto));
    e.spessore = float(m_penWidth);
    e.colore = VP::coloreDaLong(m_penColor);
    e.riempito = !m_brushTransparent;
    e.riempimento = VP::coloreDaLong(m_brushColor);
    aggiungi(std::move(e));
}

void VPDocumento::DrawRectangle(double sinistra, double alto, double destra, double basso)
{
    forma(VPElemento::Rettangolo, sinistra, alto, destra, basso);
}

void VPDocumento::DrawEllipse(double sinistra, double alto, double destra, double basso)
{
    forma(VPElemento::Ellisse, sinistra, alto, destra, basso);
}

void VPDocumento::DrawCircle(double x, double y, double raggio)
{
    DrawEllipse(x - raggio, y - raggio, x + raggio, y + raggio);
}

void VPDocumento::DrawPicture(const QString &sorgente, double x, double y, double w, double h)
{
    posaImmagine(registraImmagine(sorgente, {}), x, y, w, h);
}

void VPDocumento::DrawPicture(const QImage &immagine, double x, double y, double w, double h)
{
    // The empty path makes VPDisegno draw the stored image instead of opening a file.
    posaImmagine(registraImmagine(QString(), immagine), x, y, w, h);
}

void VPDocumento::posaImmagine(int indice, double x, double y, double w, double h)
{
    const QSizeF naturale = m_immagini[size_t(indice)].misura;
    VPElemento e;
    e.tipo = VPElemento::Immagine;
    e.x = float(x);
    e.y = float(y);
    // Each side falls back to the natural size separately, without keeping proportions: a picture
    // of 1440 x 720 given only a width of 2880 becomes 2880 x 720.
    e.w = float(w > 0 ? w : naturale.width());
    e.h = float(h > 0 ? h : naturale.height());
    e.risorsa = indice;
    aggiungi(std::move(e));
}
