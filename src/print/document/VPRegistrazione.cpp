/*
 * Writes a laid out document as plain text: the sheet size, the origin if shifted, then a heading
 * for each page and a line for each element, in the order the page holds them. registrazione()
 * joins the texts of registrazionePagina(), which gets each line from riga(). testiPagina() gives
 * the bare texts of one page instead, unescaped and without positions.
 */
#include "print/document/VPRegistrazione.h"

#include <QColor>
#include <cmath>

namespace {

QString n(float v)
{
    // Rounds to the nearest whole number, halves away from zero: 9.8 and 10.2 both read 10, and
    // 10.5 reads 11, so small shifts may not show.
    return QString::number(std::lround(v));
}

QString colore(QRgb c)
{
    // Gives "#rrggbb" without the alpha, so two colours that differ only in opacity read the same.
    return QColor(c).name();
}

QString tra_virgolette(const QString &t)
{
    QString s = t;
    // Backslashes go first: done later, this would double those added for quotes and line breaks.
    // Escaping line breaks keeps each element on one line.
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString riga(const VPDocumento &d, const VPElemento &e)
{
    const QString pos = n(e.x) + u',' + n(e.y) + u' ' + n(e.w) + u'x' + n(e.h);
    switch (e.tipo) {
    case VPElemento::Testo: {
        // What risorsa refers to depends on tipo: a registered font here, a registered image for
        // Immagine.
        const VPStileFont &f = d.fontRegistrato(e.risorsa);
        QString stile = f.nome + u' ' + QString::number(double(f.dimensione));
        if (f.grassetto)
            stile += QLatin1String(" grassetto");
        if (f.corsivo)
            stile += QLatin1String(" corsivo");
        if (f.sottolineato)
            stile += QLatin1String(" sottolineato");
        if (f.barrato)
            stile += QLatin1String(" barrato");
        QString s = QLatin1String("testo ") + pos + QLatin1String(" a=") + QString::number(e.allineamento) +
                    u' ' + stile + u' ' + colore(e.colore);
        // Written only for turned text, so a text without an angle has no such field.
        if (e.angolo != 0)
            s += QLatin1String(" angolo=") + QString::number(double(e.angolo));
        return s + u' ' + tra_virgolette(e.testo);
    }
    case VPElemento::Linea:
        // w and h are the offsets to the end point: x 10, y 20, w 100, h 0 reads "10,20 ->
        // 110,20".
        return QLatin1String("linea ") + n(e.x) + u',' + n(e.y) + QLatin1String(" -> ") + n(e.x + e.w) +
               u',' + n(e.y + e.h) + u' ' + n(e.spessore) + u' ' + colore(e.colore);
    case VPElemento::Rettangolo:
    case VPElemento::Ellisse: {
        QString s = QLatin1String(e.tipo == VPElemento::Rettangolo ? "rettangolo " : "ellisse ") + pos;
        if (e.riempito)
            s += QLatin1String(" pieno ") + colore(e.riempimento);
        // The test is on the unrounded thickness, so a border of 0.3 is still written, as "bordo
        // 0". A shape with neither fill nor border keeps its position and size.
        if (e.spessore > 0)
            s += QLatin1String(" bordo ") + n(e.spessore) + u' ' + colore(e.colore);
        return s;
    }
    case VPElemento::Immagine: {
        const QString &sorgente = d.immagineRegistrata(e.risorsa).sorgente;
        // Images are told apart by source and box alone: two without a source in the same box read
        // alike.
        return QLatin1String("immagine ") + pos + u' ' +
               (sorgente.isEmpty() ? QStringLiteral("(immagine)") : sorgente);
    }
    }
    return {};
}

} // namespace

QString registrazionePagina(const VPDocumento &documento, int pagina)
{
    QString s = QLatin1String("pagina ") + QString::number(pagina) + u'\n';
    // pagina counts from 1 and must be a page the document has, since it is used as an index
    // without a check.
    for (const VPElemento &e : documento.pagine()[size_t(pagina) - 1].elementi)
        s += riga(documento, e) + u'\n';
    return s;
}

QString registrazione(const VPDocumento &documento)
{
    QString s = QLatin1String("foglio ") + n(float(documento.PageWidth())) + u'x' +
                n(float(documento.PageHeight())) + u'\n';
    // The line appears when either shift is not zero, and then gives both.
    if (documento.SpostamentoX() != 0 || documento.SpostamentoY() != 0)
        s += QLatin1String("origine ") + n(float(documento.SpostamentoX())) + u',' +
             n(float(documento.SpostamentoY())) + u'\n';
    for (int p = 1; p <= int(documento.pagine().size()); ++p)
        s += registrazionePagina(documento, p);
    return s;
}

QStringList testiPagina(const VPDocumento &documento, int pagina)
{
    QStringList testi;
    // A page number out of range gives an empty list, just as a page without text does.
    if (pagina < 1 || pagina > int(documento.pagine().size()))
        return testi;
    for (const VPElemento &e : documento.pagine()[size_t(pagina) - 1].elementi)
        if (e.tipo == VPElemento::Testo)
            testi.append(e.testo);
    return testi;
}
