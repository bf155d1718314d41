/*
 * Keeps one open table in m_tabella, passes cell settings and pictures to it, and turns it into
 * page elements when it ends. posaTabella first places the rows, breaking pages and repeating
 * headings, then goes over the placed rows page by page and records fills, cell contents and
 * rules. StartTable has to come first: without an open table the setters return false, TableCell
 * an invalid QVariant, and EndTable does nothing.
 */
#include "print/document/VPDocumento.h"

#include <algorithm>
#include <cmath>

// Tables: their definition goes to a VPTabella; ending one lays it out on the pages.

namespace {

// A horizontal or vertical rule: fisso is the coordinate that stays the same along it (y when
// horizontal, x when vertical), and da and a are its ends on the other axis.
struct Segmento
{
    double fisso, da, a;
    bool operator<(const Segmento &o) const { return fisso != o.fisso ? fisso < o.fisso : da < o.da; }
};

// Joins touching pieces of one rule, so a grid is a few long lines and not one per cell side.
std::vector<Segmento> unisci(std::vector<Segmento> s)
{
    // Sorting by position and then by start puts pieces that may join side by side, so comparing
    // each with the last joined one is enough.
    std::sort(s.begin(), s.end());
    std::vector<Segmento> uniti;
    // At the same fisso, 0–1000 and 1000–2500 become 0–2500. The max keeps the longer end when a
    // piece lies wholly inside the one before, and duplicates collapse the same way.
    for (const Segmento &x : s) {
        if (!uniti.empty() && std::abs(uniti.back().fisso - x.fisso) < VP::Tolleranza &&
            x.da <= uniti.back().a + VP::Tolleranza)
            uniti.back().a = std::max(uniti.back().a, x.a);
        else
            uniti.push_back(x);
    }
    return uniti;
}

} // namespace

void VPDocumento::StartTable()
{
    // A table still open is dropped here with its settings. Font, text colour, border and
    // printable width are passed as they stand at this call.
    m_tabella = std::make_unique<VPTabella>(m_font, VP::coloreDaLong(m_textColor), m_tableBorder,
                                            LarghezzaStampabile(), m_metriche);
}

bool VPDocumento::setTableCell(int impostazione, const VPCelle &celle, const QVariant &valore)
{
    if (!m_tabella)
        return false;
    if (impostazione != VP::Immagine)
        return m_tabella->imposta(impostazione, celle, valore);
    int indice;
    // The exact type is asked for because canConvert alone is also true of other types that merely
    // convert to an image; anything else is read as a path.
    if (valore.canConvert<QImage>() && valore.typeId() == QMetaType::QImage)
        indice = registraImmagine(QString(), valore.value<QImage>());
    else
        indice = registraImmagine(valore.toString(), {});
    return m_tabella->impostaImmagine(celle, indice, m_immagini[size_t(indice)].misura);
}

QVariant VPDocumento::TableCell(int impostazione, const VPCelle &celle) const
{
    if (!m_tabella)
        return {};
    // For a range, only its first row and column answer.
    return m_tabella->valore(impostazione, celle.riga1, celle.colonna1);
}

void VPDocumento::EndTable()
{
    if (!m_tabella)
        return;
    // Taking the table out first leaves tabellaAperta() false during the layout, and the table is
    // destroyed on return.
    const std::unique_ptr<VPTabella> t = std::move(m_tabella);
    posaTabella(*t);
}

void VPDocumento::posaTabella(const VPTabella &t)
{
    const int righe = t.righe(), colonne = t.colonne();
    if (righe == 0 || colonne == 0)
        return;
    // Called for its effect: the placing below uses m_pagine.size() - 1 as an index, so a page
    // must exist.
    pagina();
    // Column edges, one more than the columns: column c lies between xs[c] and xs[c + 1].
    std::vector<double> xs(size_t(colonne) + 1, MarginLeft() + t.rientro());
    for (int c = 0; c < colonne; ++c)
        xs[size_t(c) + 1] = xs[size_t(c)] + t.larghezzaColonna(c);
    // Each row where it stands, in the order the pages show them: the heading rows again at the top of
    // every page the table goes on over.
    struct Posa
    {
        int riga;
        double y;
        size_t pagina;
    };
    std::vector<Posa> pose;
    pose.reserve(size_t(righe));
    const int intestazione = t.righeIntestazione();
    double y = m_currentY;
    const auto posa = [&](int da, int a) {
        for (int k = da; k <= a; ++k) {
            pose.push_back({k, y, m_pagine.size() - 1});
            y += t.altezzaRiga(k);
        }
    };
    for (int r = 0; r < righe;) {
        // The headings go on with the first rows under them, never alone at the foot of a page.
        const bool conIntestazione = r == 0 && intestazione > 0 && intestazione < righe;
        const int fine = t.fineGruppo(conIntestazione ? intestazione : r);
        double h = 0;
        for (int k = r; k <= fine; ++k)
            h += t.altezzaRiga(k);
        // With the limit at 15000, a group 600 tall at y 14500 would end at 15100 and moves to a
        // new page. A group already at the top of the body stays there even if too tall, since
        // another page would give it no more room.
        if (y + h > limiteBasso() + VP::Tolleranza && y > InizioCorpo() + VP::Tolleranza) {
            NewPage();
            y = m_currentY;
            // When the group starts at row 0 it already holds the headings, so they are not placed
            // twice.
            if (r >= intestazione)
                posa(0, intestazione - 1);
        }
        posa(r, fine);
        r = fine + 1;
    }
    m_currentY = y;
    m_currentX = MarginLeft();
    // The page breaks and final position are already settled, so a counting pass agrees with a
    // drawing one.
    if (m_soloPaginazione)
        return;
    // A span binds its rows in one group, which stands whole on one page: the rows it covers follow
    // its own.
    auto basso = [&](size_t i) { return pose[i].y + t.altezzaRiga(pose[i].riga); };
    // Border and pen colour are read from the document now, so changes made after StartTable count
    // for these rules.
    const int bordo = m_tableBorder;
    const bool cornice = bordo == VP::BordoCornice || bordo == VP::BordoGriglia ||
                         bordo == VP::BordoCorniceRighe || bordo == VP::BordoCorniceColonne;
    const bool lineeRighe = bordo == VP::BordoGriglia || bordo == VP::BordoCorniceRighe;
    const bool lineeColonne = bordo == VP::BordoGriglia || bordo == VP::BordoCorniceColonne;
    const QRgb penna = VP::coloreDaLong(m_penColor);

    // Takes the run a..b, both included, of rows on one page, so each page gets its own frame.
    for (size_t a = 0; a < pose.size();) {
        size_t b = a;
        while (b + 1 < pose.size() && pose[b + 1].pagina == pose[a].pagina)
            ++b;
        std::vector<VPElemento> &elementi = m_pagine[pose[a].pagina].elementi;
        std::vector<Segmento> orizzontali, verticali;
        std::vector<VPElemento> sfondi, contenuti;
        for (size_t i = a; i <= b; ++i) {
            const int r = pose[i].riga;
            if (t.regolaSopra(r))
                orizzontali.push_back({pose[i].y, xs.front(), xs.back()});
            for (int c = 0; c < colonne; ++c) {
                // A cell covered by a span is skipped; the span's first cell draws for the whole
                // area.
                if (t.origine(r, c) != std::pair{r, c})
                    continue;
                const VPTabella::Cella &x = t.cella(r, c);
                const double cx = xs[size_t(c)], cw = xs[size_t(c + x.spanColonne)] - cx;
                const double cy = pose[i].y, ch = basso(i + size_t(x.spanRighe) - 1) - cy;
                // Each cell adds just its top and left rules, so none crosses a span. The outer
                // edges are left to the frame, which both inner-line settings include.
                if (lineeRighe && i > a)
                    orizzontali.push_back({cy, cx, cx + cw});
                if (lineeColonne && c > 0)
                    verticali.push_back({cx, cy, cy + ch});
                if (x.regolaDopo)
                    verticali.push_back({cx + cw, cy, cy + ch});
                if (x.haSfondo) {
                    VPElemento e;
                    e.tipo = VPElemento::Rettangolo;
                    e.x = float(cx), e.y = float(cy), e.w = float(cw), e.h = float(ch);
                    e.riempito = true;
                    e.riempimento = x.sfondo;
                    sfondi.push_back(e);
                }
                const double ix = cx + VPTabella::MargineOrizzontale, iy = cy + VPTabella::MargineVerticale;
                const double iw = std::max(0.0, cw - 2 * VPTabella::MargineOrizzontale);
                const double ih = std::max(0.0, ch - 2 * VPTabella::MargineVerticale);
                if (x.immagine >= 0 && !x.misuraImmagine.isEmpty()) {
                    const QSizeF m = x.misuraImmagine.scaled(QSizeF(iw, ih), Qt::KeepAspectRatio);
                    // Pictures shrink but never grow: in a 1000 x 800 space, 2000 x 1000 becomes
                    // 1000 x 500, while 400 x 200 keeps its size.
                    const QSizeF s = m.width() < x.misuraImmagine.width() ? m : x.misuraImmagine;
                    // The remainder gives the horizontal place and the quotient the vertical one,
                    // in halves of the free space: code 5 gives o = 2 and v = 1, so right edge,
                    // halfway down.
                    const int o = x.allineamentoImmagine % 3, v = x.allineamentoImmagine / 3;
                    VPElemento e;
                    e.tipo = VPElemento::Immagine;
                    e.x = float(ix + (iw - s.width()) * o / 2);
                    e.y = float(iy + (ih - s.height()) * v / 2);
                    e.w = float(s.width()), e.h = float(s.height());
                    e.risorsa = x.immagine;
                    contenuti.push_back(e);
                }
                QString testo = t.testoAcapo(r, c);
                if (!testo.isEmpty()) {
                    VPElemento e;
                    e.tipo = VPElemento::Testo;
                    e.x = float(ix), e.y = float(iy), e.w = float(iw), e.h = float(ih);
                    e.testo = std::move(testo);
                    e.risorsa = indiceFont(t.stileDisegnato(r, c));
                    e.colore = x.coloreTesto;
                    e.allineamento = x.allineamento;
                    contenuti.push_back(std::move(e));
                }
            }
        }
        if (cornice) {
            orizzontali.push_back({pose[a].y, xs.front(), xs.back()});
            orizzontali.push_back({basso(b), xs.front(), xs.back()});
            verticali.push_back({xs.front(), pose[a].y, basso(b)});
            verticali.push_back({xs.back(), pose[a].y, basso(b)});
        }
        // Fills go first, then contents, then rules, so that in recorded order no fill covers a
        // text or a line.
        for (VPElemento &e : sfondi)
            elementi.push_back(std::move(e));
        for (VPElemento &e : contenuti)
            elementi.push_back(std::move(e));
        auto linea = [&](float x, float yy, float w, float h) {
            VPElemento e;
            e.tipo = VPElemento::Linea;
            e.x = x, e.y = yy, e.w = w, e.h = h;
            e.spessore = float(VP::SpessoreRighe);
            e.colore = penna;
            elementi.push_back(e);
        };
        for (const Segmento &s : unisci(std::move(orizzontali)))
            linea(float(s.da), float(s.fisso), float(s.a - s.da), 0);
        for (const Segmento &s : unisci(std::move(verticali)))
            linea(float(s.fisso), float(s.da), 0, float(s.a - s.da));
        a = b + 1;
    }
}
