#pragma once

#include "core/EsitoSalvataggio.h"
#include "print/document/VPDocumento.h"
#include "print/document/VPSceltaStampa.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <memory>

class Avanzamento;
class QPageLayout;
class QPageSize;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QSvgRenderer;

// Draws the recorded pages of a document: on any painter set in twips, on a printer (or a
// PDF through one) and on an image. Pages are drawn only when asked for.
class VPDisegno
{
public:
    explicit VPDisegno(const VPDocumento &documento);
    ~VPDisegno();

    // Page from 1; the painter's coordinates are twips from the paper's top-left corner.
    void disegnaPagina(QPainter &painter, int pagina);
    // Draws the pages from now on grey, or in colour, as a print draws them page by page.
    void setGrigi(bool grigi) { m_grigi = grigi; }
    // Page from 1 at the given resolution, on white paper.
    QImage immagine(int pagina, double puntiPerPollice);
    // The document's paper and orientation with no margins: pages are drawn on the whole sheet.
    static QPageLayout layoutPagina(const VPDocumento &documento);
    // Gives a PDF writer the document's paper and orientation, and our resolution and name.
    static void preparaPdf(QPdfWriter &pdf, const VPDocumento &documento);
    // Gives the printer the document's paper, bin and orientation, and the printer its pages go
    // to (VPStampanteInUso): the PDF printer makes it write a PDF file. The printer keeps margins
    // at least its own, the pages being drawn from the paper's corner whatever they are. Empty
    // when the printer took the paper and the orientation, else why not, in Italian (a print
    // dialog may still choose another printer: stampa checks the one it prints on).
    static QString preparaStampante(QPrinter &stampante, const VPDocumento &documento);
    // How near each edge of the document's page the printer cannot print, in twips, as a printer
    // prepared for the document (preparaStampante) tells it, which keeps the document's page; none for
    // a PDF file.
    static QMarginsF marginiStampante(QPrinter &stampante, const VPDocumento &documento);
    // Whether a printer that lists the papers offerte (any size too, where qualsiasi; any paper,
    // where it lists none) has carta: the same standard paper, whatever the printer calls it and
    // however it rounds its size, or a paper of the very same size.
    static bool cartaTraLeOfferte(const QList<QPageSize> &offerte, bool qualsiasi, const QPageSize &carta);
    // Empty when the page a printer has taken (avuto, read back from it) is the one the document
    // wants (voluto), on a paper it has (cartaOfferta); else why not, in Italian, for stampante.
    static QString confrontaPagina(const QPageLayout &voluto, const QPageLayout &avuto, bool cartaOfferta,
                                   const QString &stampante);
    // Makes the printer dialog propose percorso for printing to a file, with the printer chosen
    // so far still chosen. Called before preparaStampante.
    static void proponiFile(QPrinter &stampante, const QString &percorso);
    // Prints the pages picked, in their order, Ordine inverso handed to the printing system as its
    // own (VPLavoroStampa); empty when printed (for a printer: when the printing
    // system took the job with its document, VPConsegnaLavoro) or cancelled, else why not, in Italian.
    // A printer that does not take the document's paper and orientation prints nothing, rather than cut
    // pages. The progress is told to avanzamento, where given, page by page and then as the job is
    // handed over; its cancel stops the print, the job cancelled by its number.
    [[nodiscard]] QString stampa(QPrinter &stampante, const VPSceltaStampa &scelta = {},
                                 Avanzamento *avanzamento = nullptr);
    // Writes the pages picked, in the order picked, as a PDF file over percorso, whole or not at
    // all: on failure, and where avanzamento is cancelled, the old file stays.
    EsitoSalvataggio salvaPdf(const QString &percorso, const VPSceltaStampa &scelta = {},
                              Avanzamento *avanzamento = nullptr);

private:
    static QString impostaPagina(QPrinter &stampante, const VPDocumento &documento);
    // A printing system's printer: the pages drawn to a PDF file, which becomes the print's own job.
    QString stampaComeLavoro(const QPrinter &stampante, const VPSceltaStampa &scelta,
                             Avanzamento *avanzamento);
    // Gives the printer the page, its pages drawn from the paper's corner.
    static void dallAngolo(QPrinter &stampante, const QPageLayout &voluto);
    // annullabile: the drawing stops where avanzamento is cancelled.
    bool stampaPagine(QPagedPaintDevice &dispositivo, const VPSceltaStampa &scelta, Avanzamento *avanzamento,
                      bool annullabile);
    // A colour of the document as this print draws it.
    QColor colore(QRgb rgb) const;
    void disegnaTesto(QPainter &painter, const VPElemento &e);
    void disegnaImmagine(QPainter &painter, const VPElemento &e);
    const QFont &font(int indice);

    const VPDocumento &m_documento;
    QHash<int, QFont> m_fonts;
    // By picture, in colour and in grey.
    QHash<std::pair<int, bool>, std::shared_ptr<QSvgRenderer>> m_svg;
    bool m_grigi = false;
};
