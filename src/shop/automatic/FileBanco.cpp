/*
 * Saves the automatic and bank documents as system files and loads them back. Both directions go
 * through an Immagine, a plain copy of the file's values, and a Catalogo, what the file must agree
 * with; percorri walks the image to write or read it. Saving fills the image from the documents
 * and hands its bytes to the shop file writer. Loading resets the documents, reads into a fresh
 * image and copies it over when the whole walk succeeded. The two tools differ in their catalogue
 * and in where a row's matrix comes from.
 */
#include "shop/automatic/FileBanco.h"

#include "shop/automatic/FormatoFileBanco.h"
#include "shop/automatic/clsBancoBase.h"
#include "shop/automatic/clsBancoSistemi.h"
#include "shop/automatic/clsBancoTipo1.h"
#include "shop/automatic/clsBancoTipo2.h"
#include "shop/matrices/FileNegozio.h"

namespace {

using formato_banco::Catalogo;
using formato_banco::Immagine;

// Rows count from 1 in the documents and from 0 in matrici, so row r lands at r - 1, the index
// percorri uses. The expected row count comes from sistemi, since its rows are the ones saved and
// loaded.
Catalogo catalogoRAuto(const clsBancoSistemi &sistemi, const clsBancoTipo2 &tipo2)
{
    Catalogo c;
    c.righe = sistemi.MaxSistemi();
    for (int32_t r = 1; r <= tipo2.Righe(); ++r)
        c.matrici.push_back({tipo2.ID(r), tipo2.Tipo(r), tipo2.Sostituite(r)});
    return c;
}

// The matrix list stays empty: matriceDellaRiga accepts a bank row before it would index the list.
Catalogo catalogoBanco(const clsBancoSistemi &sistemi, const clsBancoTipo1 &tipo1)
{
    Catalogo c;
    c.banco = true;
    c.tipoBanco = tipo1.TipoBanco();
    c.righe = sistemi.MaxSistemi();
    return c;
}

// The documents' values; each row's matrix as the caller names it.
template <class Matrice>
Immagine immagine(const clsBancoBase &base, const clsBancoSistemi &sistemi, int32_t tipoBanco,
                  Matrice matrice)
{
    Immagine f;
    f.tipoBanco = tipoBanco;
    // Number i sits in slot i - 1, so 20 goes to slot 19; applica undoes the same shift.
    for (int i = 1; i <= 20; ++i)
        f.pronostico[std::size_t(i - 1)] = base.Pronostico(i);
    f.picchetto = base.Picchetto();
    f.giocataImporto = base.GiocataImporto();
    f.giocataVolte = base.GiocataVolte();
    f.numerone = base.Numerone();
    f.numeroRighe = sistemi.MaxSistemi();
    for (int32_t r = 1; r <= sistemi.MaxSistemi(); ++r) {
        formato_banco::RigaFile riga;
        std::tie(riga.ID, riga.Tipo) = matrice(r);
        riga.QTA = sistemi.QTA(r);
        riga.CostoSistema = sistemi.CostoSistema(r);
        riga.CostoQuota = sistemi.CostoQuota(r);
        riga.Quote = sistemi.Quote(r);
        f.righe.push_back(riga);
    }
    return f;
}

// The image is const here, which switches off the parts of percorri that resize the rows and
// replace their matrices: what is written is exactly what immagine collected.
QByteArray scrivi(const Immagine &f, const Catalogo &catalogo)
{
    ScritturaCampi scrittura;
    formato_banco::percorri(scrittura, f, catalogo);
    return scrittura.dati();
}

// Called after a successful read, when percorri has already matched the row count with that of
// sistemi, so r stays within its rows. The matrices have also been replaced by the catalogue's
// where an older one was named.
void applica(const Immagine &f, clsBancoBase &base, clsBancoSistemi &sistemi)
{
    for (int i = 1; i <= 20; ++i)
        base.setPronostico(i, f.pronostico[std::size_t(i - 1)]);
    base.setPicchetto(f.picchetto);
    base.setGiocataImporto(f.giocataImporto);
    base.setGiocataVolte(f.giocataVolte);
    base.setNumerone(f.numerone);
    for (int32_t r = 1; r <= int32_t(f.righe.size()); ++r) {
        const formato_banco::RigaFile &riga = f.righe[std::size_t(r - 1)];
        sistemi.setID(r, riga.ID);
        sistemi.setTipo(r, riga.Tipo);
        sistemi.setQTA(r, riga.QTA);
        sistemi.setCostoSistema(r, riga.CostoSistema);
        sistemi.setCostoQuota(r, riga.CostoQuota);
        sistemi.setQuote(r, riga.Quote);
    }
}

void azzera(clsBancoBase &base, clsBancoSistemi &sistemi)
{
    sistemi.AzzeraSistema();
    base.AzzeraSistema();
}

EsitoFileNegozio leggi(const QByteArray &dati, clsBancoBase &base, clsBancoSistemi &sistemi,
                       const Catalogo &catalogo)
{
    base.AzzeraSistema();
    sistemi.AzzeraSistema();
    // Decoding into a local image keeps a file that fails halfway from leaving some of its values
    // in the documents.
    Immagine f;
    LetturaCampi lettura(dati);
    formato_banco::percorri(lettura, f, catalogo);
    // percorri returns nothing, even when it stops early; the reader holds the outcome of all its
    // checks.
    const EsitoFileNegozio esito = lettura.esito();
    if (esito == EsitoFileNegozio::Letto)
        applica(f, base, sistemi);
    else
        azzera(base, sistemi);
    return esito;
}

EsitoFileNegozio apri(const QString &percorso, clsBancoBase &base, clsBancoSistemi &sistemi,
                      const Catalogo &catalogo)
{
    // The first callback decodes the bytes; the second lets the shared file routine reset the
    // documents on its own, without going through leggi.
    const EsitoFileNegozio esito = apriFileNegozio(
        percorso, [&](const QByteArray &dati) { return leggi(dati, base, sistemi, catalogo); },
        [&] { azzera(base, sistemi); });
    // Naming comes last because leggi resets base on its way, and a refused file must not lend its
    // name to an empty system.
    if (esito == EsitoFileNegozio::Letto)
        nominaDaPercorso(base, percorso);
    return esito;
}

} // namespace

QByteArray byteFileRAuto(const clsBancoBase &base, const clsBancoSistemi &sistemi,
                         const clsBancoTipo2 &catalogo)
{
    // The bank type 0 is a filler: percorri skips that field for an automatic catalogue. The
    // matrix is the catalogue's, whatever sistemi holds for the row.
    const Immagine f = immagine(base, sistemi, 0, [&catalogo](int32_t r) {
        return std::make_pair(catalogo.ID(r), catalogo.Tipo(r));
    });
    return scrivi(f, catalogoRAuto(sistemi, catalogo));
}

QByteArray byteFileBanco(const clsBancoBase &base, const clsBancoSistemi &sistemi,
                         const clsBancoTipo1 &catalogo)
{
    // A bank row keeps the matrix stored in sistemi, so one loaded from a file is written back
    // unchanged.
    const Immagine f = immagine(base, sistemi, catalogo.TipoBanco(), [&sistemi](int32_t r) {
        return std::make_pair(sistemi.ID(r), sistemi.Tipo(r));
    });
    return scrivi(f, catalogoBanco(sistemi, catalogo));
}

bool SalvaSistemaRAuto(const QString &percorso, bool senzaConferma, const clsBancoBase &base,
                       const clsBancoSistemi &sistemi, const clsBancoTipo2 &catalogo)
{
    return salvaFileNegozio(percorso, senzaConferma, byteFileRAuto(base, sistemi, catalogo));
}

bool SalvaSistemaBanco(const QString &percorso, bool senzaConferma, const clsBancoBase &base,
                       const clsBancoSistemi &sistemi, const clsBancoTipo1 &catalogo)
{
    return salvaFileNegozio(percorso, senzaConferma, byteFileBanco(base, sistemi, catalogo));
}

EsitoFileNegozio leggiByteRAuto(const QByteArray &dati, clsBancoBase &base, clsBancoSistemi &sistemi,
                                const clsBancoTipo2 &catalogo)
{
    // The catalogue is built before leggi runs, so the file is compared with the row count that
    // stood before the reset.
    return leggi(dati, base, sistemi, catalogoRAuto(sistemi, catalogo));
}

EsitoFileNegozio leggiByteBanco(const QByteArray &dati, clsBancoBase &base, clsBancoSistemi &sistemi,
                                const clsBancoTipo1 &catalogo)
{
    return leggi(dati, base, sistemi, catalogoBanco(sistemi, catalogo));
}

EsitoFileNegozio ApriSistemaRAuto(const QString &percorso, clsBancoBase &base, clsBancoSistemi &sistemi,
                                  const clsBancoTipo2 &catalogo)
{
    return apri(percorso, base, sistemi, catalogoRAuto(sistemi, catalogo));
}

EsitoFileNegozio ApriSistemaBanco(const QString &percorso, clsBancoBase &base, clsBancoSistemi &sistemi,
                                  const clsBancoTipo1 &catalogo)
{
    return apri(percorso, base, sistemi, catalogoBanco(sistemi, catalogo));
}
