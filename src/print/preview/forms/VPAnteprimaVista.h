#pragma once

#include "print/document/VPDisegno.h"
#include "print/document/VPDocumento.h"

#include <QAbstractScrollArea>
#include <memory>

class QLabel;

// Shows the pages of a print document: one page at a zoom percent, at page width or whole, two
// pages side by side, or as many thumbnails as fit. Only the pages on screen are drawn, when
// they are shown.
class VPAnteprimaVista : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum Modi {
        ModoPercento = 0,
        ModoMiniature = 1,
        ModoDuePagine = 2,
        ModoPaginaIntera = 3,
        ModoLarghezza = 4
    };

    explicit VPAnteprimaVista(QWidget *parent = nullptr);
    ~VPAnteprimaVista() override;

    void setDocumento(const VPDocumento *documento);
    // The document was built anew: forget what was drawn and show it again.
    void aggiorna();

    int PreviewPage() const { return m_pagina; }
    // Pages outside 1 to the page count show the nearest page.
    void setPreviewPage(int pagina);
    int Zoom() const { return m_zoom; }
    void setZoom(int percento);
    int ZoomMode() const { return m_modo; }
    void setZoomMode(int modo);
    // All pages one after the other, moved through with the scroll bars (sample pages);
    // otherwise the pages from PreviewPage on that fit the mode.
    bool tutteLePagine() const { return m_continuo; }
    void setTutteLePagine(bool v);

    // A text shown where the pages would be, for a document that has none to show; empty: none.
    void setAvviso(const QString &testo);

    // How many page drawings were made since the document was set: pages are drawn only on screen.
    int pagineDisegnate() const { return m_pagineDisegnate; }
    // Twips to screen pixels at the present zoom.
    double scala() const;

signals:
    void paginaCambiata(int pagina);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    struct Disposizione
    {
        int colonne = 1, righe = 1;
    };
    Disposizione disposizione() const;
    int pagineVisibili() const;
    void aggiornaBarre();
    void collocaAvviso();

    const VPDocumento *m_documento = nullptr;
    std::unique_ptr<VPDisegno> m_disegno;
    int m_pagina = 1;
    int m_zoom = 100;
    int m_modo = ModoLarghezza;
    int m_pagineDisegnate = 0;
    bool m_continuo = false;
    QLabel *m_avviso;
};
