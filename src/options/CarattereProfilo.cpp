/*
 * Moves one of a page record's three fonts, with its colour, between the record and a
 * free-standing value. Reading and writing both go through the same set of references, so the
 * choice of record fields is made in one place and the two directions cannot drift apart.
 */
#include "options/CarattereProfilo.h"

namespace {

// The fields of one font of a page record.
struct Campi
{
    QString &nome;
    int32_t &dimensione;
    bool &grassetto, &corsivo, &sottolineato, &barrato;
    int32_t &colore;
};

Campi campi(ImpostazioniVP &r, CarattereProfilo::Quale quale)
{
    switch (quale) {
    case CarattereProfilo::Intestazione:
        return {r.HdrFontName,      r.HdrFontSize,       r.HdrFontBold, r.HdrFontItalic,
                r.HdrFontUnderline, r.HdrFontStrikethru, r.HdrColor};
    case CarattereProfilo::Grande:
        return {r.udtFontNameA,      r.udtFontSizeA,       r.udtFontBoldA, r.udtFontItalicA,
                r.udtFontUnderlineA, r.udtFontStrikethruA, r.udtFontColorA};
    case CarattereProfilo::Corpo: break;
    }
    // Corpo leaves the switch by its break and lands here, as does a value outside the enum, so
    // the references are bound in every case.
    return {r.FontName, r.FontSize, r.FontBold, r.FontItalic, r.FontUnderline, r.FontStrikethru, r.TextColor};
}

} // namespace

CarattereProfilo CarattereProfilo::leggi(const ImpostazioniVP &record, Quale quale)
{
    // The references are not const, so a const record is read through a local copy; the result
    // copies the fields before that copy goes.
    ImpostazioniVP copia = record;
    const Campi c = campi(copia, quale);
    return {c.nome, c.dimensione, c.grassetto, c.corsivo, c.sottolineato, c.barrato, c.colore};
}

void CarattereProfilo::scrivi(ImpostazioniVP &record, Quale quale) const
{
    // Being const does not stop the assignments below: the members are references, so they write
    // straight into record.
    const Campi c = campi(record, quale);
    c.nome = nome;
    c.dimensione = dimensione;
    c.grassetto = grassetto;
    c.corsivo = corsivo;
    c.sottolineato = sottolineato;
    c.barrato = barrato;
    c.colore = colore;
}
