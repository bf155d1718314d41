#pragma once

#include "print/document/VPCostanti.h"
#include "print/document/VPElemento.h"
#include "print/document/VPFont.h"
#include "print/document/VPPartiPagina.h"
#include "print/document/VPTabella.h"

#include <QHash>
#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A picture a document draws: a resource or file path (SVG drawn as vectors), or an image.
struct VPImmagineRegistrata
{
    QString sorgente;
    QImage immagine;
    QSizeF misura; // natural size in twips
};

// The print document that every report draws on. It lays out text, tables, lines, boxes,
// circles and pictures in twips on pages of the chosen paper, adds the page header and footer
// ("|" separates left, centre and right; "%d" is the page number; a header's part too long for its
// own space is shortened with "…", a footer's goes on over more lines, so that no two parts
// overlap and a footer's notice is read whole), and records every page, so that
// the preview, the printer, a PDF or an image draw the same thing and tests can read it.
// Page set-up assignments return false when refused, so that callers can go on with the next.
class VPDocumento
{
public:
    VPDocumento();
    ~VPDocumento();
    VPDocumento(const VPDocumento &) = delete;
    VPDocumento &operator=(const VPDocumento &) = delete;

    // Page set-up.
    QString Device() const { return m_device; }
    bool setDevice(const QString &nome);
    // The printer last set, also where setDevice() refused it (one the printing system does not
    // have, or has not told yet) and Device() stayed as it was: a record read back from the
    // document keeps its printer.
    QString DeviceChiesto() const { return m_deviceChiesto; }
    int PaperBin() const { return m_paperBin; }
    bool setPaperBin(int codice);
    int PaperSize() const { return m_paperSize; } // a QPageSize::PageSizeId
    bool setPaperSize(int codice);
    int Orientation() const { return m_orientation; }
    bool setOrientation(int codice);
    // The margins the pages are laid out within: those set, or wider where the printer cannot print
    // so near the paper's edge (MarginiStampante()).
    double MarginLeft() const { return std::max(m_marginLeft, m_marginiStampante.left()); }
    double MarginRight() const { return std::max(m_marginRight, m_marginiStampante.right()); }
    double MarginTop() const { return std::max(m_marginTop, m_marginiStampante.top()); }
    double MarginBottom() const { return std::max(m_marginBottom, m_marginiStampante.bottom()); }
    // The margins the user set, whatever the printer: what a page set-up shows and a record keeps. A
    // printer's wider edges shape the layout for that printer only.
    QMarginsF MarginiImpostati() const { return {m_marginLeft, m_marginTop, m_marginRight, m_marginBottom}; }
    bool setMarginLeft(double twips);
    bool setMarginRight(double twips);
    bool setMarginTop(double twips);
    bool setMarginBottom(double twips);
    // How near each edge of the paper, in the page's orientation, the printer the pages are laid out
    // for cannot print, in twips; none for a PDF file and the screen. The body keeps within margins
    // at least as wide, and the header and the footer within the rest of the paper.
    const QMarginsF &MarginiStampante() const { return m_marginiStampante; }
    void setMarginiStampante(const QMarginsF &twips);
    double PageWidth() const;
    double PageHeight() const;
    // The width between the left and right margins.
    double LarghezzaStampabile() const { return PageWidth() - MarginLeft() - MarginRight(); }
    // Where the body of a page starts: at the top margin, or lower when the header needs more room
    // than the margin leaves it.
    double InizioCorpo() const;
    // Where the body of the current page ends: at the bottom margin, or higher when the footer
    // needs more room than the margin leaves it.
    double FondoCorpo() const;

    // Colours as 32-bit values with red in the low byte.
    long BrushColor() const { return m_brushColor; }
    long PenColor() const { return m_penColor; }
    long TextColor() const { return m_textColor; }
    long HdrColor() const { return m_hdrColor; }
    bool setBrushColor(long c);
    bool setPenColor(long c);
    bool setTextColor(long c);
    bool setHdrColor(long c);

    const VPStileFont &font() const { return m_font; }
    QString FontName() const { return m_font.nome; }
    float FontSize() const { return m_font.dimensione; }
    bool FontBold() const { return m_font.grassetto; }
    bool FontItalic() const { return m_font.corsivo; }
    bool FontUnderline() const { return m_font.sottolineato; }
    bool FontStrikethru() const { return m_font.barrato; }
    bool setFontName(const QString &nome);
    bool setFontSize(float punti);
    bool setFontBold(bool v) { return m_font.grassetto = v, true; }
    bool setFontItalic(bool v) { return m_font.corsivo = v, true; }
    bool setFontUnderline(bool v) { return m_font.sottolineato = v, true; }
    bool setFontStrikethru(bool v) { return m_font.barrato = v, true; }
    const VPStileFont &fontIntestazione() const { return m_hdrFont; }
    QString HdrFontName() const { return m_hdrFont.nome; }
    float HdrFontSize() const { return m_hdrFont.dimensione; }
    bool HdrFontBold() const { return m_hdrFont.grassetto; }
    bool HdrFontItalic() const { return m_hdrFont.corsivo; }
    bool HdrFontUnderline() const { return m_hdrFont.sottolineato; }
    bool HdrFontStrikethru() const { return m_hdrFont.barrato; }
    bool setHdrFontName(const QString &nome);
    bool setHdrFontSize(float punti);
    bool setHdrFontBold(bool v) { return m_hdrFont.grassetto = v, true; }
    bool setHdrFontItalic(bool v) { return m_hdrFont.corsivo = v, true; }
    bool setHdrFontUnderline(bool v) { return m_hdrFont.sottolineato = v, true; }
    bool setHdrFontStrikethru(bool v) { return m_hdrFont.barrato = v, true; }

    // Drawing state.
    double PenWidth() const { return m_penWidth; }
    void setPenWidth(double twips) { m_penWidth = std::max(0.0, twips); }
    bool BrushTransparent() const { return m_brushTransparent; }
    void setBrushTransparent(bool v) { m_brushTransparent = v; }
    int TextAlign() const { return m_textAlign; }
    void setTextAlign(int codice) { m_textAlign = std::clamp(codice, 0, 8); }
    // Tenths of a degree, counter-clockwise; 0 = horizontal.
    double TextAngle() const { return m_textAngle; }
    void setTextAngle(double decimi) { m_textAngle = decimi; }
    // Moves what is drawn on every page by (x, y) twips, as a slip printer's feed needs; the
    // recorded positions stay as drawn.
    double SpostamentoX() const { return m_spostamentoX; }
    double SpostamentoY() const { return m_spostamentoY; }
    void setSpostamentoOrigine(double x, double y)
    {
        m_spostamentoX = x;
        m_spostamentoY = y;
    }
    int TableBorder() const { return m_tableBorder; }
    void setTableBorder(int codice) { m_tableBorder = codice; }
    int StilePagina() const { return m_stilePagina; }
    void setStilePagina(int codice) { m_stilePagina = codice; }
    QString Header() const { return m_header; }
    void setHeader(const QString &t) { m_header = t; }
    QString Footer() const { return m_footer; }
    void setFooter(const QString &t) { m_footer = t; }
    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void setCurrentX(double twips) { m_currentX = twips; }
    void setCurrentY(double twips) { m_currentY = twips; }

    // Document.
    void StartDoc();
    void EndDoc();
    void NewPage();
    int PageCount() const { return m_inCostruzione ? 0 : int(m_pagine.size()); }
    bool inCostruzione() const { return m_inCostruzione; }
    // A pass that only counts pages: the layout is the same, nothing drawn is kept.
    void setSoloPaginazione(bool v) { m_soloPaginazione = v; }
    bool soloPaginazione() const { return m_soloPaginazione; }
    // Hands every page, from 1, to the destination as soon as it is finished (header and footer
    // included) and then drops what it holds, so that a long job keeps one page in memory.
    // Without a destination the pages stay recorded.
    void setDestinazionePagine(std::function<void(int pagina)> destinazione)
    {
        m_destinazione = std::move(destinazione);
    }

    // Text in the current font and text colour at the current position, broken to the right
    // margin and across pages; the position ends below it, at the left margin. Text at an angle
    // is printed as it is, turned about the current position.
    void Text(const QString &testo);
    // Text in a box, aligned by TextAlign; optionally outlined and filled. The position stays.
    // A height of 0 or less fits the box to the text's lines.
    void TextBox(const QString &testo, double x, double y, double w, double h, bool bordato = false);
    double TextWidth(const QString &testo);
    double TextHeight(const QString &testo);

    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRectangle(double sinistra, double alto, double destra, double basso);
    void DrawCircle(double x, double y, double raggio);
    void DrawEllipse(double sinistra, double alto, double destra, double basso);
    void DrawPicture(const QString &sorgente, double x, double y, double w = 0, double h = 0);
    void DrawPicture(const QImage &immagine, double x, double y, double w = 0, double h = 0);

    // Tables: StartTable, settings, EndTable lays the table out at CurrentY.
    void StartTable();
    bool setTableCell(int impostazione, const VPCelle &celle, const QVariant &valore);
    bool setTableCell(int impostazione, const QVariant &valore)
    {
        return setTableCell(impostazione, {}, valore);
    }
    QVariant TableCell(int impostazione, const VPCelle &celle = {}) const;
    void EndTable();
    bool tabellaAperta() const { return bool(m_tabella); }

    // What was built.
    const std::vector<VPPagina> &pagine() const { return m_pagine; }
    // Whether everything on the recorded pages lies on the paper at least as far from each edge as
    // margini say (twips): a text by its box, a line by its ends, a shape or a picture by its box.
    bool entroMargini(const QMarginsF &margini) const;
    // What a page (from 1) reads, as a number: two pages that read the same texts in the same order
    // have the same, whatever their places on the page; a page past the last has none of a page's.
    size_t improntaPagina(int pagina) const;
    const VPStileFont &fontRegistrato(int indice) const { return m_fonts[size_t(indice)]; }
    const VPImmagineRegistrata &immagineRegistrata(int indice) const { return m_immagini[size_t(indice)]; }
    // The natural size of a picture in twips; empty when it cannot be read.
    QSizeF misuraImmagine(const QString &sorgente);

private:
    VPPagina &pagina();
    void chiudiPagina();
    void intestazioni(VPPagina &p, int numero);
    // The parts of a header or footer with the page number in, on their lines.
    std::array<ParteDiRiga, 3> partiBordo(const QString &testo, int numero, bool piede) const;
    // How tall a header or footer of these parts is.
    double altezzaBordo(const std::array<ParteDiRiga, 3> &parti) const;
    // The top of a footer so tall: below the bottom margin while it ends on the paper there.
    double altoPiede(double altezza) const;
    // Where the body of a page with no footer ends: at the bottom margin, or higher where the printer
    // does not print below it.
    double fineSenzaPiede() const;
    // How tall the header is: its parts are shortened to one line for each of their own lines.
    double altezzaIntestazione() const;
    // How near an edge of the paper a header or footer may stand: where the printer prints.
    static double bordo(double nonStampabile);
    int indiceFont(const VPStileFont &f);
    int registraImmagine(const QString &sorgente, const QImage &immagine);
    void posaImmagine(int indice, double x, double y, double w, double h);
    double limiteBasso() const { return FondoCorpo(); }
    void aggiungi(VPElemento e);
    void forma(VPElemento::Tipo tipo, double sinistra, double alto, double destra, double basso);
    void posaTabella(const VPTabella &t);
    // A margin is refused when it leaves no room beside the opposite one.
    bool setMargine(double &margine, double twips, double libero);

    QString m_device;
    QString m_deviceChiesto;
    int m_paperBin = 0;
    int m_paperSize;
    int m_orientation = VP::Verticale;
    double m_marginLeft = 1440, m_marginRight = 1440, m_marginTop = 1440, m_marginBottom = 1440;
    QMarginsF m_marginiStampante;
    long m_brushColor = 0xFFFFFF, m_penColor = 0, m_textColor = 0, m_hdrColor = 0;
    VPStileFont m_font;
    VPStileFont m_hdrFont;
    double m_penWidth = 15;
    bool m_brushTransparent = false;
    int m_textAlign = VP::SinistraAlto;
    double m_textAngle = 0;
    double m_spostamentoX = 0, m_spostamentoY = 0;
    int m_tableBorder = VP::BordoGriglia;
    int m_stilePagina = VP::PaginaSemplice;
    QString m_header, m_footer;
    double m_currentX = 1440, m_currentY = 1440;

    bool m_inCostruzione = false;
    bool m_soloPaginazione = false;
    bool m_paginaAperta = false;
    std::vector<VPPagina> m_pagine;
    std::vector<VPStileFont> m_fonts;
    QHash<VPStileFont, int> m_indiciFont;
    std::vector<VPImmagineRegistrata> m_immagini;
    QHash<QString, int> m_indiciImmagine;
    std::unique_ptr<VPTabella> m_tabella;
    mutable VPMetriche m_metriche;
    // The footer's and the header's heights for the last text, width and font asked: the body's
    // ends are asked at every line.
    struct AltezzaBordo
    {
        QString testo;
        double larghezza = -1;
        VPStileFont font;
        double altezza = 0;
    };
    mutable AltezzaBordo m_altezzaPiede;
    mutable AltezzaBordo m_altezzaIntestazione;
    std::function<void(int)> m_destinazione;
};
