/*
 * Holds a table's cells and settings and works out from them the sizes, wrapped texts and row
 * groups needed to draw it. imposta() and impostaImmagine() change the table and mark the layout
 * stale; the getters that need the layout call calcola(), which rebuilds it whole on first use
 * after a change. Callers count rows and columns from 1 in imposta(), impostaImmagine() and
 * valore(), while the geometry getters count from 0. A width or height of 0 stands for automatic,
 * and spans are kept inside the table, which calcola() relies on to write its arrays.
 */
#include "print/document/VPTabella.h"

#include "print/document/VPCostanti.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

bool comeBooleano(const QVariant &v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool();
    // Text counts as true when it is "true" in any case, or a whole number other than 0: " True "
    // and "-1" are true, while "0", "0.5" and any other word are false, since toInt() gives 0 for
    // what it cannot read.
    if (v.typeId() == QMetaType::QString)
        return v.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               v.toString().toInt() != 0;
    return v.toDouble() != 0;
}

} // namespace

VPTabella::VPTabella(const VPStileFont &stile, QRgb coloreTesto, int bordo, double larghezzaStampabile,
                     VPMetriche &metriche)
    : m_stile(stile), m_coloreTesto(coloreTesto), m_bordo(bordo), m_larghezzaStampabile(larghezzaStampabile),
      m_metriche(metriche)
{}

// A value that is not text is taken as twips. Text may carry a unit and a comma or point for the
// decimals: "2,5 cm" is 2.5 times TwipsPerCm, and "300" or "300 tw" is 300. Text of another form
// gives 0 with ok false, so a caller that must tell it from a real 0 has to pass ok.
double VPTabella::twipsDaMisura(const QVariant &valore, bool *ok)
{
    if (ok)
        *ok = true;
    if (valore.typeId() != QMetaType::QString)
        return valore.toDouble(ok);
    static const QRegularExpression misura(
        QStringLiteral(R"(^\s*([-+]?\d*[.,]?\d+)\s*(cm|mm|in|pt|tw)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto m = misura.match(valore.toString());
    if (!m.hasMatch()) {
        if (ok)
            *ok = false;
        return 0;
    }
    const double n = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    const QString unita = m.captured(2).toLower();
    if (unita == u"cm")
        return n * VP::TwipsPerCm;
    if (unita == u"mm")
        return n * VP::TwipsPerCm / 10;
    if (unita == u"in")
        return n * VP::TwipsPerPollice;
    if (unita == u"pt")
        return n * VP::TwipsPerPunto;
    return n;
}

void VPTabella::ridimensiona(int righe, int colonne)
{
    righe = std::max(0, righe);
    colonne = std::max(0, colonne);
    Cella vuota;
    vuota.stile = m_stile;
    vuota.coloreTesto = m_coloreTesto;
    // This path needs the same number of columns: cells lie row after row, so another column count
    // would shift every row after the first. Column widths need no change here.
    if (colonne == m_colonne && righe >= m_righe) {
        // Rows added at the end leave the others in place, so a table grown one row at a
        // time costs no more than one built whole.
        m_celle.resize(size_t(righe) * size_t(colonne), vuota);
        m_righe = righe;
        m_altezze.resize(size_t(righe), 0);
        m_regolaSopra.resize(size_t(righe), false);
        return;
    }
    // The cells are moved while m_righe and m_colonne still hold the old size, which indice()
    // needs to find them; the new position is computed by hand with the new column count. The
    // members change only after the move.
    std::vector<Cella> nuove(size_t(righe) * size_t(colonne));
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c)
            nuove[size_t(r) * size_t(colonne) + size_t(c)] =
                (r < m_righe && c < m_colonne) ? std::move(m_celle[indice(r, c)]) : vuota;
    m_celle = std::move(nuove);
    m_righe = righe;
    m_colonne = colonne;
    // Spans set before the table shrank end at its new edge.
    for (int r = 0; r < righe; ++r)
        for (int c = 0; c < colonne; ++c) {
            // A cell in row 3, counted from 0, that spanned 4 rows is cut to 2 when the table
            // shrinks to 5 rows. Without this calcola() would mark cells past the end.
            Cella &x = m_celle[indice(r, c)];
            x.spanRighe = std::min(x.spanRighe, righe - r);
            x.spanColonne = std::min(x.spanColonne, colonne - c);
        }
    m_larghezze.resize(size_t(colonne), 0);
    m_altezze.resize(size_t(righe), 0);
    m_regolaSopra.resize(size_t(righe), false);
}

// Turns a range counted from 1 with both ends included into one counted from 0 with the end left
// out: rows 2 to 4 become r1 = 1, r2 = 4. A first row or column of 0 or less means all of them,
// and a last one below the first means just the first. A range that passes the edge is refused
// rather than cut, and so is an empty one.
bool VPTabella::intervallo(const VPCelle &celle, int &r1, int &c1, int &r2, int &c2) const
{
    r1 = celle.riga1 > 0 ? celle.riga1 : 1;
    r2 = celle.riga1 > 0 ? std::max(celle.riga1, celle.riga2) : m_righe;
    c1 = celle.colonna1 > 0 ? celle.colonna1 : 1;
    c2 = celle.colonna1 > 0 ? std::max(celle.colonna1, celle.colonna2) : m_colonne;
    if (r2 > m_righe || c2 > m_colonne)
        return false;
    --r1, --c1;
    return r1 < r2 && c1 < c2;
}

// Settings are tried in three groups: those of the whole table, which ignore celle, then those of
// rows or columns, then those of single cells. The last two need a valid range. False means the
// setting is unknown, the range is not in the table or the value was refused.
bool VPTabella::imposta(int impostazione, const VPCelle &celle, const QVariant &valore)
{
    m_calcolata = false;
    switch (impostazione) {
    case VP::Righe: ridimensiona(valore.toInt(), m_colonne); return true;
    case VP::Colonne: ridimensiona(m_righe, valore.toInt()); return true;
    case VP::RientroTabella: {
        bool ok = true;
        const double rientro = twipsDaMisura(valore, &ok);
        if (!ok || rientro < 0)
            return false;
        m_rientro = rientro;
        return true;
    }
    case VP::TabellaCentrata: m_centrata = comeBooleano(valore); return true;
    case VP::RigheIntestazione: {
        bool ok = true;
        const int righe = valore.toInt(&ok);
        if (!ok || righe < 0)
            return false;
        // May exceed the rows the table has now: righeIntestazione() limits it when read, so the
        // header can be set before the rows are added.
        m_righeIntestazione = righe;
        return true;
    }
    default: break;
    }
    int r1, c1, r2, c2;
    if (!intervallo(celle, r1, c1, r2, c2))
        return false;
    bool ok = true;
    switch (impostazione) {
    case VP::AltezzaRiga: {
        const double h = twipsDaMisura(valore, &ok);
        // A measure that cannot be read stops the loop before its first step, leaving the heights
        // as they were. A negative one becomes 0, which makes the row automatic.
        for (int r = r1; ok && r < r2; ++r)
            m_altezze[size_t(r)] = std::max(0.0, h);
        return ok;
    }
    case VP::RigaSopra:
        for (int r = r1; r < r2; ++r)
            m_regolaSopra[size_t(r)] = comeBooleano(valore);
        return true;
    case VP::LarghezzaColonna: {
        const double w = twipsDaMisura(valore, &ok);
        for (int c = c1; ok && c < c2; ++c)
            m_larghezze[size_t(c)] = std::max(0.0, w);
        return ok;
    }
    default: break;
    }
    for (int r = r1; r < r2; ++r) {
        for (int c = c1; c < c2; ++c) {
            Cella &x = m_celle[indice(r, c)];
            switch (impostazione) {
            case VP::RigaDopoColonna: x.regolaDopo = comeBooleano(valore); break;
            // At least 1 and no further than the edge: in a table of 5 columns, a cell in column 3
            // counted from 0 asking for 4 gets 2. calcola() and larghezzaCella() walk the span
            // without checking it again.
            case VP::SpanColonne: x.spanColonne = std::clamp(valore.toInt(), 1, m_colonne - c); break;
            case VP::SpanRighe: x.spanRighe = std::clamp(valore.toInt(), 1, m_righe - r); break;
            case VP::Testo: x.testo = valore.toString(); break;
            case VP::Allineamento: x.allineamento = uint8_t(std::clamp(valore.toInt(), 0, 8)); break;
            case VP::AllineamentoImmagine:
                x.allineamentoImmagine = uint8_t(std::clamp(valore.toInt(), 0, 8));
                break;
            case VP::ColoreSfondo:
                x.sfondo = VP::coloreDaLong(valore.toLongLong());
                // Kept apart from the colour, so that a background set to any colour, black
                // included, differs from none set.
                x.haSfondo = true;
                break;
            case VP::ColoreTesto: x.coloreTesto = VP::coloreDaLong(valore.toLongLong()); break;
            case VP::NomeFont: x.stile.nome = valore.toString(); break;
            case VP::DimensioneFont: x.stile.dimensione = std::clamp(valore.toFloat(), 1.0f, 1000.0f); break;
            case VP::Grassetto: x.stile.grassetto = comeBooleano(valore); break;
            case VP::Corsivo: x.stile.corsivo = comeBooleano(valore); break;
            case VP::Sottolineato: x.stile.sottolineato = comeBooleano(valore); break;
            case VP::Barrato: x.stile.barrato = comeBooleano(valore); break;
            default: return false;
            }
        }
    }
    return true;
}

bool VPTabella::impostaImmagine(const VPCelle &celle, int immagine, QSizeF misura)
{
    int r1, c1, r2, c2;
    if (!intervallo(celle, r1, c1, r2, c2))
        return false;
    // The picture's size counts in the row heights, so the layout must be worked out again. A
    // negative picture number leaves the cell without one, as calcola() reads it.
    m_calcolata = false;
    for (int r = r1; r < r2; ++r)
        for (int c = c1; c < c2; ++c) {
            Cella &x = m_celle[indice(r, c)];
            x.immagine = immagine;
            x.misuraImmagine = misura;
        }
    return true;
}

QVariant VPTabella::valore(int impostazione, int riga, int colonna) const
{
    switch (impostazione) {
    case VP::Righe: return m_righe;
    case VP::Colonne: return m_colonne;
    case VP::RientroTabella: return rientro();
    case VP::TabellaCentrata: return m_centrata;
    case VP::RigheIntestazione: return m_righeIntestazione;
    default: break;
    }
    // Unlike intervallo(), reading pulls a position into the table: 0 or less gives the first row,
    // and row 9 of a table of 4 gives the last. An empty table gives index 0, which the checks
    // below stop before a cell is read.
    const int r = std::clamp(riga > 0 ? riga - 1 : 0, 0, std::max(0, m_righe - 1));
    const int c = std::clamp(colonna > 0 ? colonna - 1 : 0, 0, std::max(0, m_colonne - 1));
    // Answered before the check for rows, since a table with columns and no rows already has
    // widths. The value is the width in use, even where the column was left automatic.
    if (impostazione == VP::LarghezzaColonna)
        return m_colonne > 0 ? larghezzaColonna(c) : 0.0;
    if (m_righe == 0 || m_colonne == 0)
        return {};
    const Cella &x = cella(r, c);
    switch (impostazione) {
    case VP::AltezzaRiga: return altezzaRiga(r);
    case VP::RigaSopra: return bool(m_regolaSopra[size_t(r)]);
    case VP::RigaDopoColonna: return x.regolaDopo;
    case VP::SpanColonne: return x.spanColonne;
    case VP::SpanRighe: return x.spanRighe;
    case VP::Testo: return x.testo;
    case VP::Allineamento: return int(x.allineamento);
    case VP::AllineamentoImmagine: return int(x.allineamentoImmagine);
    case VP::ColoreSfondo: return qlonglong(VP::longDaColore(x.sfondo));
    case VP::ColoreTesto: return qlonglong(VP::longDaColore(x.coloreTesto));
    case VP::NomeFont: return x.stile.nome;
    case VP::DimensioneFont: return x.stile.dimensione;
    case VP::Grassetto: return x.stile.grassetto;
    case VP::Corsivo: return x.stile.corsivo;
    case VP::Sottolineato: return x.stile.sottolineato;
    case VP::Barrato: return x.stile.barrato;
    default: return {};
    }
}

// An automatic column takes an equal share of the printable width, whatever the others were given:
// with 9000 twips and 3 columns it is 3000.
double VPTabella::larghezzaColonna(int c) const
{
    const double w = m_larghezze[size_t(c)];
    return w > 0 ? w : m_larghezzaStampabile / std::max(1, m_colonne);
}

double VPTabella::larghezza() const
{
    double w = 0;
    for (int c = 0; c < m_colonne; ++c)
        w += larghezzaColonna(c);
    return w;
}

// Centring takes the place of the indent that was set: a table of 6000 twips on 9000 starts at
// 1500, and one wider than the page starts at 0.
double VPTabella::rientro() const
{
    if (!m_centrata)
        return m_rientro;
    return std::max(0.0, (m_larghezzaStampabile - larghezza()) / 2);
}

double VPTabella::larghezzaCella(int r, int c) const
{
    double w = 0;
    for (int k = 0; k < cella(r, c).spanColonne; ++k)
        w += larghezzaColonna(c + k);
    return w;
}

// Gives the cell whose span covers this one, or the cell itself. The covering cell is stored as a
// single index: with 5 columns, 7 is row 1, column 2.
std::pair<int, int> VPTabella::origine(int r, int c) const
{
    calcola();
    const int o = m_copertura[indice(r, c)];
    if (o < 0)
        return {r, c};
    return {o / m_colonne, o % m_colonne};
}

QString VPTabella::testoAcapo(int r, int c) const
{
    calcola();
    return m_testiAcapo[indice(r, c)];
}

int VPTabella::fineGruppo(int r) const
{
    calcola();
    return m_fineGruppo[size_t(r)];
}

int VPTabella::righeIntestazione() const
{
    if (m_righeIntestazione <= 0 || m_righe == 0)
        return 0;
    // The header grows to the end of its last row's group, so that a page break does not cut a
    // spanning cell: one header row with a cell that spans 2 rows gives 2.
    return fineGruppo(std::min(m_righeIntestazione, m_righe) - 1) + 1;
}

const VPStileFont &VPTabella::stileDisegnato(int r, int c) const
{
    calcola();
    return m_stiliDisegnati[indice(r, c)];
}

double VPTabella::altezzaRiga(int r) const
{
    calcola();
    return m_altezzeCalcolate[size_t(r)];
}

// Works in passes that build on each other: which cells are covered, what each cell needs, the row
// heights from cells of one row, then the spanning cells and the groups. It reads the arrays
// directly, since altezzaRiga() or fineGruppo() would call back here before the layout is marked
// as done.
void VPTabella::calcola() const
{
    if (m_calcolata)
        return;
    const size_t n = m_celle.size();
    m_copertura.assign(n, -1);
    m_testiAcapo.assign(n, QString());
    m_stiliDisegnati.resize(n);
    for (int r = 0; r < m_righe; ++r)
        for (int c = 0; c < m_colonne; ++c) {
            // A cell already under another's span is passed over, and its own span counts for
            // nothing. Going by rows from the top left, the covering cell is met first.
            if (m_copertura[indice(r, c)] >= 0)
                continue;
            const Cella &x = cella(r, c);
            for (int dr = 0; dr < x.spanRighe; ++dr)
                for (int dc = 0; dc < x.spanColonne; ++dc)
                    if (dr || dc)
                        m_copertura[indice(r + dr, c + dc)] = int(indice(r, c));
        }

    // An automatic row with nothing in it still gets one line of the table's own font and the two
    // margins, whatever fonts its cells were given.
    const double minima = m_metriche.misure(m_stile).interlinea() + 2 * MargineVerticale;
    // What each cell needs: for its text and picture in a row left automatic, for its text alone in
    // a row given its height, where a picture shrinks to the cell but a text would run over the next
    // row. A cell with nothing in it needs nothing.
    std::vector<double> necessaria(n, 0), perTesto(n, 0);
    for (int r = 0; r < m_righe; ++r)
        for (int c = 0; c < m_colonne; ++c) {
            const size_t i = indice(r, c);
            const Cella &x = m_celle[i];
            m_stiliDisegnati[i] = x.stile;
            if (m_copertura[i] >= 0)
                continue;
            double h = 0;
            if (!x.testo.isEmpty()) {
                const double disponibile = larghezzaCella(r, c) - 2 * MargineOrizzontale;
                const qsizetype sicure = m_metriche.misure(x.stile).righeSicure(x.testo, disponibile);
                if (sicure > 0) {
                    m_testiAcapo[i] = x.testo; // lines that surely fit: nothing to measure
                    h = sicure * m_metriche.misure(x.stile).interlinea();
                } else {
                    // The style that comes back may differ from the cell's own: the text must be
                    // wrapped and measured with the one stored here, which stileDisegnato() hands
                    // out for drawing.
                    m_stiliDisegnati[i] = stileSenzaParoleSpezzate(m_metriche, x.stile, x.testo, disponibile);
                    const VPMisureFont &mis = m_metriche.misure(m_stiliDisegnati[i]);
                    const QStringList righe = mis.righe(x.testo, disponibile);
                    m_testiAcapo[i] = righe.join(QLatin1Char('\n'));
                    h = righe.size() * mis.interlinea();
                }
            }
            // Taken before the picture is counted, so that perTesto keeps the height of the text
            // alone.
            if (h > 0)
                perTesto[i] = h + 2 * MargineVerticale;
            if (x.immagine >= 0)
                h = std::max(h, x.misuraImmagine.height());
            if (h > 0)
                necessaria[i] = h + 2 * MargineVerticale;
        }

    // A row given a height too small for a text of its grows to it, as an automatic row does: a report
    // that shares out the rest of a small page among its rows gets them taller than the page has room
    // for, and goes on over the next one, rather than print them on top of each other.
    const auto bisogno = [&](int r, size_t i) {
        return m_altezze[size_t(r)] > 0 ? perTesto[i] : necessaria[i];
    };
    m_altezzeCalcolate.assign(size_t(m_righe), 0);
    for (int r = 0; r < m_righe; ++r) {
        // A given height is a minimum as far as texts go: a row set to 300 with a text needing 500
        // becomes 500, while a picture needing 800 leaves it at 300.
        double h = m_altezze[size_t(r)] > 0 ? m_altezze[size_t(r)] : minima;
        for (int c = 0; c < m_colonne; ++c) {
            const size_t i = indice(r, c);
            if (m_copertura[i] < 0 && m_celle[i].spanRighe == 1)
                h = std::max(h, bisogno(r, i));
        }
        m_altezzeCalcolate[size_t(r)] = h;
    }
    // A cell spanning rows grows the last of its rows when its rows are too short for it.
    m_fineGruppo.resize(size_t(m_righe));
    for (int r = 0; r < m_righe; ++r)
        m_fineGruppo[size_t(r)] = r;
    for (int r = 0; r < m_righe; ++r)
        for (int c = 0; c < m_colonne; ++c) {
            const size_t i = indice(r, c);
            const int span = m_celle[i].spanRighe;
            if (m_copertura[i] >= 0 || span == 1)
                continue;
            double somma = 0;
            for (int k = 0; k < span; ++k)
                somma += m_altezzeCalcolate[size_t(r + k)];
            const int ultima = r + span - 1;
            // Two rows of 300 under a cell that needs 900 become 300 and 600. Whether the picture
            // counts depends on the last row, the one that would grow. Growth made for an earlier
            // cell is already in the sum of a later one.
            if (const double serve = bisogno(ultima, i); serve > somma)
                m_altezzeCalcolate[size_t(ultima)] += serve - somma;
            // Each row of the span points at least to its last row. With spans over rows 0 to 1
            // and 1 to 2, row 0 ends at 1 and row 1 at 2; the backward pass below then carries the
            // 2 up to row 0.
            for (int k = r; k <= ultima; ++k)
                m_fineGruppo[size_t(k)] = std::max(m_fineGruppo[size_t(k)], ultima);
        }
    // Groups that overlap become one group, kept together across a page break.
    for (int r = m_righe - 2; r >= 0; --r)
        if (m_fineGruppo[size_t(r)] > r)
            m_fineGruppo[size_t(r)] = std::max(m_fineGruppo[size_t(r)], m_fineGruppo[size_t(r + 1)]);
    m_calcolata = true;
}
