/*
 * Carries one association between a document and a dialog, and supplies the dialog's texts and
 * picture numbers for it. The function da fills the fields, and scriviIn later hands the same
 * fields back to the document. The methods between them only read: tipo selects the answer, and
 * the names, the zodiac's dates and the pictures depend on valore as well. In the text and number
 * methods Mercante leaves the switch for the final return, so each path gives a value.
 */
#include "print/slips/SceltaAssociazione.h"

#include "core/NomiNumeri.h"
#include "core/mkzFunzioniGeneriche.h"
#include "model/DocumentoAssociabile.h"

#include <limits>

SceltaAssociazione SceltaAssociazione::da(TipoAssociazione tipo, const DocumentoAssociabile &d)
{
    SceltaAssociazione s;
    s.tipo = tipo;
    switch (tipo) {
    case TipoAssociazione::Zodiaco:
        s.valore = d.Zodiaco();
        s.sinistra = d.ZodiacoImmagineLeft();
        s.destra = d.ZodiacoImmagineRight();
        break;
    // The single picture value goes into sinistra; destra keeps its initial 0, which scriviIn does
    // not read for these two kinds.
    case TipoAssociazione::Umore: s.valore = d.Umore(), s.sinistra = d.UmoreImmagine(); break;
    case TipoAssociazione::Mercante: s.valore = d.Mercante(), s.sinistra = d.MercanteImmagine(); break;
    }
    return s;
}

void SceltaAssociazione::scriviIn(DocumentoAssociabile &d) const
{
    // tipo decides which setters run, so it must still be the one the fields were filled for:
    // valore means a sign, a mood or an image only together with it.
    switch (tipo) {
    case TipoAssociazione::Zodiaco:
        d.setZodiaco(valore);
        d.setZodiacoImmagineLeft(sinistra);
        d.setZodiacoImmagineRight(destra);
        break;
    case TipoAssociazione::Umore:
        d.setUmore(valore);
        d.setUmoreImmagine(sinistra);
        break;
    case TipoAssociazione::Mercante:
        d.setMercante(valore);
        d.setMercanteImmagine(sinistra);
        break;
    }
}

QString SceltaAssociazione::titolo() const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return QStringLiteral("Associa Zodiaco");
    case TipoAssociazione::Umore: return QStringLiteral("Associa Umore");
    case TipoAssociazione::Mercante: break;
    }
    return QStringLiteral("Associa Immagine");
}

QString SceltaAssociazione::richiesta() const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return QStringLiteral("Selezionare un segno zodiacale:");
    case TipoAssociazione::Umore: return QStringLiteral("Selezionare un umore:");
    case TipoAssociazione::Mercante: break;
    }
    return QStringLiteral("Selezionare un'immagine:");
}

QString SceltaAssociazione::nessuna() const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return QStringLiteral("Nessun segno zodiacale");
    case TipoAssociazione::Umore: return QStringLiteral("Nessun UMORE");
    case TipoAssociazione::Mercante: break;
    }
    return QStringLiteral("Nessuna IMMAGINE");
}

// The upper end of the values meant for nome. The value 0, no choice, is not counted, and the text
// for it comes from nessuna.
int32_t SceltaAssociazione::quanti() const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return 12;
    case TipoAssociazione::Umore: return 9;
    case TipoAssociazione::Mercante: break;
    }
    return 40;
}

QString SceltaAssociazione::nome(int32_t n) const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return mkzNomeSegnoZodiacale(n);
    case TipoAssociazione::Umore: return mkzNomeUmore(n);
    case TipoAssociazione::Mercante: break;
    }
    return mkzNomeMercante(n);
}

QString SceltaAssociazione::intestazione() const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return QStringLiteral("Sistema ZODIACO");
    case TipoAssociazione::Umore: return QStringLiteral("Sistema UMORE - Se ti senti...");
    case TipoAssociazione::Mercante: break;
    }
    return QStringLiteral("Sistema");
}

QString SceltaAssociazione::nomeMostrato() const
{
    return tipo == TipoAssociazione::Zodiaco ? nome(valore) : nome(valore).toUpper();
}

QString SceltaAssociazione::riga() const
{
    // Only the zodiac's line follows valore, joining the two dates of the sign; the others are
    // fixed texts.
    switch (tipo) {
    case TipoAssociazione::Zodiaco:
        return mkzZodiacoDataInizio(valore) + QStringLiteral(" - ") + mkzZodiacoDataFine(valore);
    case TipoAssociazione::Umore: return QStringLiteral("...questo è il tuo sistema.");
    case TipoAssociazione::Mercante: break;
    }
    return QStringLiteral("...le immagini della FORTUNA.");
}

namespace {

// The 64-bit base makes the sum 64-bit, so a large valore cannot overflow it: 11000 + 2147483647
// gives 2147494647, above the int32_t limit, and the result is -1. A negative sum also gives -1.
int32_t numeroImmagine(int64_t base, int32_t valore)
{
    const int64_t n = base + valore;
    return n >= 0 && n <= std::numeric_limits<int32_t>::max() ? int32_t(n) : -1;
}

} // namespace

// Mood 3 gives 11003 and image 40 gives 12040; with nothing chosen the result is the bare base,
// 11000 or 12000. The field sinistra counts only for the zodiac.
int32_t SceltaAssociazione::immagineSinistra() const
{
    switch (tipo) {
    case TipoAssociazione::Zodiaco: return IdImmagineZodiaco(valore, sinistra);
    case TipoAssociazione::Umore: return numeroImmagine(11000, valore);
    case TipoAssociazione::Mercante: break;
    }
    return numeroImmagine(12000, valore);
}

// A mood or an image shows the same picture on both sides, so destra matters only for a sign.
int32_t SceltaAssociazione::immagineDestra() const
{
    return tipo == TipoAssociazione::Zodiaco ? IdImmagineZodiaco(valore, destra) : immagineSinistra();
}
