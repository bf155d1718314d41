/*
 * Moves a crossword document to and from its file bytes through an intermediate image. Saving
 * copies the document into the image and walks it with the field writer; loading walks the bytes
 * into a fresh image, checks it, and only then copies it into the document. The same field walk
 * serves both directions, so the order of the records is settled in one place. A field added to
 * the image has to be copied in both immagine and applica, or it is lost on one of the two trips.
 */
#include "shop/crossword/FileCruciverba.h"

#include "shop/crossword/FormatoFileCruciverba.h"
#include "shop/crossword/clsCruciverba.h"
#include "shop/matrices/FileNegozio.h"

namespace {

using formato_cruciverba::Immagine;

// The document counts cells, forecast numbers and matrix slots from 1 and the image from 0, so
// Numeri(1, 1) lands in numeri[0][0] and slot 3 in matrici[2].
Immagine immagine(const clsCruciverba &c)
{
    Immagine f;
    f.figura = c.Figura();
    f.numeriOrizzontale = c.NumeriOrizzontale();
    f.numeriVerticale = c.NumeriVerticale();
    f.fissa = c.Fissa();
    f.diagonali = c.Diagonali();
    for (int i = 1; i <= clsCruciverba::CelleRighe; ++i)
        for (int j = 1; j <= clsCruciverba::CelleColonne; ++j)
            f.numeri[std::size_t(i - 1)][std::size_t(j - 1)] = c.Numeri(i, j);
    for (int i = 1; i <= 20; ++i)
        f.pronostico[std::size_t(i - 1)] = c.Pronostico(i);
    f.picchetto = c.Picchetto();
    f.giocataImporto = c.GiocataImporto();
    f.giocataVolte = c.GiocataVolte();
    f.numerone = c.Numerone();
    for (int k = 1; k <= 3; ++k) {
        formato_cruciverba::MatriceFile &m = f.matrici[std::size_t(k - 1)];
        m.id = c.MatriceID(k);
        m.tipo = c.MatriceTipo(k);
        m.estratti = c.MatriceEstratti(k);
        m.garanzia = c.MatriceGaranzia(k);
        m.garanziaNumero = c.MatriceGaranziaNumero(k);
        m.numeri = c.MatriceNumeri(k);
        m.colonne = c.MatriceColonne(k);
        m.tipoGiocata = c.MatriceTipoGiocata(k);
    }
    f.costoQuota = c.CostoQuota();
    f.quote = c.Quote();
    f.associazione = c.Associazione();
    // The three stored values change meaning with the kind: 2 and 3 use two of them and write 0 in
    // the third, kind 0 leaves the image's zeros, and any other kind takes the Zodiaco values.
    // applicaAssociazione must keep the same split.
    switch (f.associazione) {
    case 0: break;
    case 2: f.valoriAssociazione = {c.Umore(), c.UmoreImmagine(), 0}; break;
    case 3: f.valoriAssociazione = {c.Mercante(), c.MercanteImmagine(), 0}; break;
    default: f.valoriAssociazione = {c.Zodiaco(), c.ZodiacoImmagineLeft(), c.ZodiacoImmagineRight()};
    }
    return f;
}

// Only the setters of the stored kind are called. With kind 0 none is, so the document keeps the
// association state that the reset before loading gave it.
void applicaAssociazione(const Immagine &f, clsCruciverba &c)
{
    const auto &v = f.valoriAssociazione;
    switch (f.associazione) {
    case 0: return;
    case 2:
        c.setUmore(v[0]);
        c.setUmoreImmagine(v[1]);
        return;
    case 3:
        c.setMercante(v[0]);
        c.setMercanteImmagine(v[1]);
        return;
    default:
        c.setZodiaco(v[0]);
        c.setZodiacoImmagineLeft(v[1]);
        c.setZodiacoImmagineRight(v[2]);
    }
}

// Mirror of immagine. It expects a document just reset and an image already accepted, since it
// does no checking of its own.
void applica(const Immagine &f, clsCruciverba &c)
{
    c.setFigura(f.figura);
    c.setNumeriOrizzontale(f.numeriOrizzontale);
    c.setNumeriVerticale(f.numeriVerticale);
    c.setFissa(f.fissa);
    c.setDiagonali(f.diagonali);
    for (int i = 1; i <= clsCruciverba::CelleRighe; ++i)
        for (int j = 1; j <= clsCruciverba::CelleColonne; ++j)
            c.setNumeri(i, j, f.numeri[std::size_t(i - 1)][std::size_t(j - 1)]);
    for (int i = 1; i <= 20; ++i)
        c.setPronostico(i, f.pronostico[std::size_t(i - 1)]);
    c.setPicchetto(f.picchetto);
    c.setGiocataImporto(f.giocataImporto);
    c.setGiocataVolte(f.giocataVolte);
    c.setNumerone(f.numerone);
    for (int k = 1; k <= 3; ++k) {
        const formato_cruciverba::MatriceFile &m = f.matrici[std::size_t(k - 1)];
        c.setMatriceID(k, m.id);
        c.setMatriceTipo(k, m.tipo);
        c.setMatriceEstratti(k, m.estratti);
        c.setMatriceGaranzia(k, m.garanzia);
        c.setMatriceGaranziaNumero(k, m.garanziaNumero);
        c.setMatriceNumeri(k, m.numeri);
        c.setMatriceColonne(k, m.colonne);
        c.setMatriceTipoGiocata(k, m.tipoGiocata);
    }
    c.setCostoQuota(f.costoQuota);
    c.setQuote(f.quote);
    applicaAssociazione(f, c);
}

} // namespace

QByteArray byteFileCruciverba(const clsCruciverba &cruciverba)
{
    // Being const, the image makes percorri take its writing form, with F as const Immagine.
    const Immagine f = immagine(cruciverba);
    ScritturaCampi scrittura;
    formato_cruciverba::percorri(scrittura, f);
    return scrittura.dati();
}

bool SalvaSistemaCruciverba(const QString &percorso, bool senzaConferma, const clsCruciverba &cruciverba)
{
    return salvaFileNegozio(percorso, senzaConferma, byteFileCruciverba(cruciverba));
}

EsitoFileNegozio leggiByteCruciverba(const QByteArray &dati, clsCruciverba &cruciverba)
{
    // The reset comes before any reading, so each way out other than success leaves a reset
    // document, not the previous one.
    cruciverba.AzzeraSistema();
    // Reading goes into a separate image, so a file that fails halfway puts none of its fields
    // into the document.
    auto f = std::make_unique<Immagine>();
    LetturaCampi lettura(dati);
    formato_cruciverba::percorri(lettura, *f);
    // The walk checks fields one at a time; this test covers how they fit together, such as a 10
    // by 12 grid with diagonals set. The refusal must be recorded before esito is read below.
    if (!formato_cruciverba::coerente(*f))
        lettura.rifiuta();
    const EsitoFileNegozio esito = lettura.esito();
    if (esito == EsitoFileNegozio::Letto)
        applica(*f, cruciverba);
    return esito;
}

EsitoFileNegozio ApriSistemaCruciverba(const QString &percorso, clsCruciverba &cruciverba)
{
    // The reading callback already resets the document; the second callback gives apriFileNegozio
    // a way to do so without any bytes to read.
    const EsitoFileNegozio esito = apriFileNegozio(
        percorso, [&](const QByteArray &dati) { return leggiByteCruciverba(dati, cruciverba); },
        [&] { cruciverba.AzzeraSistema(); });
    // The name is taken from the path only after a successful read, because it must follow the
    // reset inside leggiByteCruciverba.
    if (esito == EsitoFileNegozio::Letto)
        nominaDaPercorso(cruciverba, percorso);
    return esito;
}
