/*
 * Holds documents in memory for the shop report tests, together with a writer of play files and a
 * preview to print into. Each document struct answers an abstract interface from plain public
 * fields, so a test sets the fields it cares about and leaves the rest at their defaults. parole
 * packs numbers into the masks that scriviGiocate writes to disk. AnteprimaNegozio first resets
 * shared global settings, then copies the profile into its preview, and costruisci runs a report
 * on that preview between StartDoc and EndDoc.
 */
#pragma once

#include "../ProfiliProva.h"

#include "model/clsDati.h"
#include "print/document/VPRegistrazione.h"
#include "print/preview/DatiAnteprima.h"
#include "print/shopreports/VistaBancoBase.h"
#include "print/shopreports/VistaBancoGenerati.h"
#include "print/shopreports/VistaBancoSistemi.h"
#include "print/shopreports/VistaBancoTipo1.h"
#include "print/shopreports/VistaBancoTipo2.h"
#include "print/shopreports/VistaMatrici.h"
#include "print/shopreports/VistaSistemaRid.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <initializer_list>
#include <map>
#include <vector>

// Documents the tests fill field by field; a getter outside the filled range answers 0.

struct RidProva final : VistaSistemaRid
{
    int32_t giocataImporto = 1, giocataVolte = 0, tempRiga = 1;
    int32_t zodiaco = 0, zodiacoSinistra = 0, zodiacoDestra = 0, umore = 0, mercante = 0;
    float costoSistema = 0, costoQuota = 0;
    int32_t quote = 1;
    // Twenty-one slots let positions 1 to 20 serve as indices without shifting; the getters do not
    // read slot 0.
    std::array<int, 21> pronostico{}, condizionati{};
    int numerone = 0;
    QString tempFile;

    int32_t GiocataImporto() const override { return giocataImporto; }
    int32_t GiocataVolte() const override { return giocataVolte; }
    int32_t TempRiga() const override { return tempRiga; }
    int32_t Zodiaco() const override { return zodiaco; }
    int32_t ZodiacoImmagineLeft() const override { return zodiacoSinistra; }
    int32_t ZodiacoImmagineRight() const override { return zodiacoDestra; }
    int32_t Umore() const override { return umore; }
    int32_t Mercante() const override { return mercante; }
    float CostoSistema() const override { return costoSistema; }
    int32_t Quote() const override { return quote; }
    float CostoQuota() const override { return costoQuota; }
    // The range is tested before the cast, since a negative i would become a huge size_t. Position
    // 20 reads the last slot, while 0 and 21 answer 0.
    int Pronostico(int i) const override { return i >= 1 && i <= 20 ? pronostico[size_t(i)] : 0; }
    int Numerone() const override { return numerone; }
    int Condizionati(int i) const override { return i >= 1 && i <= 20 ? condizionati[size_t(i)] : 0; }
    QString TempFile() const override { return tempFile; }
};

// One matrix row, answered for whichever row is asked.
struct MatriciProva final : VistaMatrici
{
    QString tipo = QStringLiteral("Ridotto");
    int numeri = 12, tipoGiocata = 10, garanziaNumero = 1, garanzia = 9, estratti = 10;
    int32_t colonne = 1234;
    int condizionati = 0;
    QString condizione;

    QString MatriciDescrizioneTipo(int32_t) const override { return tipo; }
    int MatriciNumeri() const override { return numeri; }
    int MatriciTipoGiocata(int32_t) const override { return tipoGiocata; }
    int MatriciGaranziaNumero(int32_t) const override { return garanziaNumero; }
    int MatriciGaranzia(int32_t) const override { return garanzia; }
    int MatriciEstratti(int32_t) const override { return estratti; }
    int32_t MatriciColonne(int32_t) const override { return colonne; }
    int MatriciNumeriCondizionati(int32_t) const override { return condizionati; }
    QString MatriciCondizione(int32_t) const override { return condizione; }
};

// Returns its fields as they stand; only Pronostico checks its argument, with the same range as in
// RidProva.
struct BancoProva final : VistaBancoBase
{
    int32_t giocataImporto = 1, giocataVolte = 0, picchetto = 1;
    int numerone = 0;
    std::array<int, 21> pronostico{};

    int32_t GiocataImporto() const override { return giocataImporto; }
    int32_t GiocataVolte() const override { return giocataVolte; }
    int Numerone() const override { return numerone; }
    int Pronostico(int i) const override { return i >= 1 && i <= 20 ? pronostico[size_t(i)] : 0; }
    int32_t Picchetto() const override { return picchetto; }
};

// Catalogue rows by number.
struct SistemiProva final : VistaBancoSistemi
{
    struct Riga
    {
        int32_t quote = 0;
        float costoSistema = 0, costoQuota = 0;
    };
    // A map lets a test fill distant rows, say 3 and 700, with nothing between them.
    std::map<int32_t, Riga> righe;

    // count comes first because at throws for a missing row, and operator[] cannot be used on a
    // const map.
    int32_t Quote(int32_t r) const override { return righe.count(r) ? righe.at(r).quote : 0; }
    float CostoSistema(int32_t r) const override { return righe.count(r) ? righe.at(r).costoSistema : 0; }
    float CostoQuota(int32_t r) const override { return righe.count(r) ? righe.at(r).costoQuota : 0; }
};

// Generated systems 1..n (index 0 unused).
struct GeneratiProva final : VistaBancoGenerati
{
    struct Sistema
    {
        int32_t riga = 1;
        // Same layout as the result of parole, which can be assigned here directly.
        std::array<int, 3> pronostico{}, fisse{}, condizionati{};
    };
    // The filler element makes the first push_back land at index 1. Keep it when replacing the
    // list: with an empty vector MaxSistemi would answer -1.
    std::vector<Sistema> sistemi{Sistema{}};
    int32_t maxSistemi = -1; // -1: as many as the list holds
    QString tempFile;

    const Sistema *sistema(int32_t k) const
    {
        // Index 0 is refused although an element sits there. The pointer leads into the vector, so
        // it must not be kept across a change of sistemi.
        return k >= 1 && size_t(k) < sistemi.size() ? &sistemi[size_t(k)] : nullptr;
    }
    // Three systems added after the filler make a size of 4 and an answer of 3. With maxSistemi
    // set to 5 the answer is 5, and systems 4 and 5 then read as 0.
    int32_t MaxSistemi() const override { return maxSistemi >= 0 ? maxSistemi : int32_t(sistemi.size()) - 1; }
    int32_t RigaSistema(int32_t k) const override { return sistema(k) ? sistema(k)->riga : 0; }
    int Pronostico(int32_t k, int w) const override
    {
        // The whole && chain is the condition, so the pointer is followed only when the system
        // exists.
        return sistema(k) && w >= 1 && w <= 2 ? sistema(k)->pronostico[size_t(w)] : 0;
    }
    int Fisse(int32_t k, int w) const override
    {
        return sistema(k) && w >= 1 && w <= 2 ? sistema(k)->fisse[size_t(w)] : 0;
    }
    int Condizionati(int32_t k, int w) const override
    {
        return sistema(k) && w >= 1 && w <= 2 ? sistema(k)->condizionati[size_t(w)] : 0;
    }
    QString TempFile() const override { return tempFile; }
};

// Play sizes by row and position.
struct Tipo1Prova final : VistaBancoTipo1
{
    int32_t tipoBanco = 1;
    std::map<std::pair<int32_t, int32_t>, int> dimensioni;

    int32_t TipoBanco() const override { return tipoBanco; }
    int TipoGiocata(int32_t riga, int32_t p) const override
    {
        const auto d = dimensioni.find({riga, p});
        return d == dimensioni.end() ? 0 : d->second;
    }
};

// One matrix, answered for whichever row is asked.
struct Tipo2Prova final : VistaBancoTipo2
{
    // Tests set the values through m; the getters below only map this interface's names onto it.
    MatriciProva m;

    QString MatriciDescrizioneTipo(int32_t r) const override { return m.MatriciDescrizioneTipo(r); }
    int Numeri(int32_t) const override { return m.numeri; }
    int TipoGiocata(int32_t r) const override { return m.MatriciTipoGiocata(r); }
    int GaranziaNumero(int32_t r) const override { return m.MatriciGaranziaNumero(r); }
    int Garanzia(int32_t r) const override { return m.MatriciGaranzia(r); }
    int Estratti(int32_t r) const override { return m.MatriciEstratti(r); }
    int32_t Colonne(int32_t r) const override { return m.MatriciColonne(r); }
    int NumeriCondizionati(int32_t r) const override { return m.MatriciNumeriCondizionati(r); }
    QString Condizione(int32_t r) const override { return m.MatriciCondizione(r); }
};

// The two words of a set of numbers.
inline std::array<int, 3> parole(std::initializer_list<int> numeri)
{
    std::array<int, 3> p{};
    // Each number sets one bit, 1 to 10 in slot 1 and 11 to 20 in slot 2: {1, 10, 11} gives 1 +
    // 512 = 513 in slot 1 and 1 in slot 2. A repeated number changes nothing. Numbers must lie
    // between 1 and 20, since 21 would set the same bit as 11 and 0 would shift by a negative
    // count.
    for (int n : numeri)
        p[n <= 10 ? 1 : 2] |= 1 << ((n - 1) % 10);
    return p;
}

// Writes the plays as a bank column file: one 4-byte record each.
inline void scriviGiocate(const QString &percorso, const std::vector<std::array<int, 3>> &giocate)
{
    QByteArray dati;
    for (const auto &g : giocate) {
        uchar r[4];
        // The byte order is fixed whatever the host: words 513 and 1 become the bytes 01 02 01 00.
        // Slot 0 is not written.
        qToLittleEndian<uint16_t>(uint16_t(g[1]), r);
        qToLittleEndian<uint16_t>(uint16_t(g[2]), r + 2);
        // The length is given because a record may contain zero bytes, where an append without it
        // would stop.
        dati.append(reinterpret_cast<const char *>(r), 4);
    }
    // An existing file is replaced. If the open fails nothing is written and the caller is not
    // told. The file is closed when f goes out of scope, so it can be read once the function
    // returns.
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(dati);
}

// A preview on profile p as a fresh installation has it, with euro and two decimals, no contest.
struct AnteprimaNegozio
{
    DatiAnteprima anteprima;

    explicit AnteprimaNegozio(int profilo = 1)
    {
        // The reset comes first so that the colour below is laid over the defaults. These globals
        // keep their new values after the object is gone.
        profiloPredefinito(profilo);
        gImpostazioniVP[size_t(profilo)].udtColorA = 8454016;
        gValutaAbbreviata = QStringLiteral("€");
        gValutaDecimali = 2;
        gDati.setConcorsoNumero(QString());
        anteprima.ProfiloStampa = profilo;
        // Copied only now, with the profile complete; a later change to the global does not reach
        // this preview.
        anteprima.Impostazioni = gImpostazioniVP[size_t(profilo)];
        VPApplicaImpostazioni(anteprima.vp, anteprima.Impostazioni);
    }

    // One pass into a fresh document.
    template <class Costruttore>
    VPDocumento &costruisci(Costruttore costruttore)
    {
        // The returned document belongs to this object and is used again by the next call, so read
        // what is needed from it before building another.
        anteprima.vp.StartDoc();
        costruttore(anteprima);
        anteprima.vp.EndDoc();
        return anteprima.vp;
    }
};
