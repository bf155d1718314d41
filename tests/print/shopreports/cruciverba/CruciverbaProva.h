/*
 * Supplies a crossword that a test can shape and a preview ready to print it. One table serves two
 * layouts: a grid addressed by row and column when figura is 1, and otherwise a list of cells down
 * column 1. griglia and disegno fill it, the getters hand it to a report, and Numeri records reads
 * outside the layout in use. AnteprimaProva sets the globals, copies profile 1 and opens the
 * document, which its user must close with EndDoc.
 */
#pragma once

#include "../../ProfiliProva.h"

#include "core/Globali.h"
#include "core/Localizzazione.h"
#include "model/clsDati.h"
#include "print/preview/DatiAnteprima.h"
#include "print/shopreports/VistaCruciverba.h"

#include <array>

// A crossword document as the tests want it: plain values, every cell readable, and a flag
// raised when a builder reads a cell outside the document's table.
class CruciverbaProva final : public VistaCruciverba
{
public:
    int32_t figura = 1;
    QString nome = QStringLiteral("Prova");
    int32_t orizzontale = 10, verticale = 10;
    // Rows and columns count from 1. The 125 rows are there for the figures, whose cells run from
    // 1 to 124 in column 1.
    std::array<std::array<int32_t, 21>, 125> numeri{};
    int32_t inFigura = 20, maxRigaColonna = 10;
    int32_t diagonali = 0, fissa = 0;
    std::array<int32_t, 4> id{};
    std::array<uint8_t, 4> tipoGiocata{0, 10, 10, 10}, estratti{}, garanzia{}, garanziaNumero{};
    int32_t numerone = 0, importo = 1, volte = 0;
    int32_t zodiaco = 0, zodiacoSinistra = 0, zodiacoDestra = 0, umore = 0, mercante = 0;
    float costoSistema = 0;
    int32_t quote = 1;
    float costoQuota = 0;
    // Mutable because Numeri is const yet must raise it. Nothing here lowers it again, so one
    // stray read marks the object for good.
    mutable bool lettoFuori = false;

    // A grid of that size whose cell (r, c) holds ((r + c) mod 20) + 1.
    static CruciverbaProva griglia(int32_t colonne, int32_t righe)
    {
        CruciverbaProva c;
        c.orizzontale = colonne;
        c.verticale = righe;
        c.maxRigaColonna = std::max(colonne, righe);
        // Cell (1, 1) holds 3 and cell (10, 10) holds 1, so values stay within 1 to 20. The table
        // limits colonne to 20 and righe to 124.
        for (int r = 1; r <= righe; ++r)
            for (int k = 1; k <= colonne; ++k)
                c.numeri[size_t(r)][size_t(k)] = (r + k) % 20 + 1;
        return c;
    }
    // A figure whose cell k holds ((k - 1) mod 20) + 1.
    static CruciverbaProva disegno(int32_t figura)
    {
        CruciverbaProva c;
        c.figura = figura;
        // Numeri does not consult the two sizes for a figure. Passing 1 as figura would therefore
        // make an empty grid, where every read raises the flag.
        c.orizzontale = c.verticale = 0;
        c.maxRigaColonna = figura == 3 ? 14 : 13;
        // All 124 cells are filled whatever the figure: cell 20 holds 20, cell 21 holds 1 again
        // and cell 124 holds 4.
        for (int k = 1; k <= 124; ++k)
            c.numeri[size_t(k)][1] = (k - 1) % 20 + 1;
        return c;
    }

    int32_t Figura() const override { return figura; }
    QString NomeSistema() const override { return nome; }
    int32_t NumeriOrizzontale() const override { return orizzontale; }
    int32_t NumeriVerticale() const override { return verticale; }
    int32_t Numeri(int r, int c) const override
    {
        // On a 10 by 10 grid (10, 10) is readable, while (11, 1) raises the flag and answers 0, so
        // the report can go on and the test checks afterwards.
        const bool inGriglia = figura == 1 && r >= 1 && r <= verticale && c >= 1 && c <= orizzontale;
        const bool inFiguraCella = figura != 1 && c == 1 && r >= 1 && r <= 124;
        if (!inGriglia && !inFiguraCella) {
            lettoFuori = true;
            return 0;
        }
        return numeri[size_t(r)][size_t(c)];
    }
    int32_t NumeriInFigura() const override { return inFigura; }
    int32_t MaxNumeriRigaColonna() const override { return maxRigaColonna; }
    int32_t Diagonali() const override { return diagonali; }
    int32_t Fissa() const override { return fissa; }
    // Unlike Numeri, this getter and the four after it do not check k, which must be from 0 to 3.
    int32_t MatriceID(int k) const override { return id[size_t(k)]; }
    uint8_t MatriceTipoGiocata(int k) const override { return tipoGiocata[size_t(k)]; }
    uint8_t MatriceEstratti(int k) const override { return estratti[size_t(k)]; }
    uint8_t MatriceGaranzia(int k) const override { return garanzia[size_t(k)]; }
    uint8_t MatriceGaranziaNumero(int k) const override { return garanziaNumero[size_t(k)]; }
    int32_t Numerone() const override { return numerone; }
    int32_t GiocataImporto() const override { return importo; }
    int32_t GiocataVolte() const override { return volte; }
    int32_t Zodiaco() const override { return zodiaco; }
    int32_t ZodiacoImmagineLeft() const override { return zodiacoSinistra; }
    int32_t ZodiacoImmagineRight() const override { return zodiacoDestra; }
    int32_t Umore() const override { return umore; }
    int32_t Mercante() const override { return mercante; }
    // The first positive field wins, in this order: with zodiaco 0, umore 4 and mercante 2 the
    // answer is 2. Negative values count as unset.
    int32_t Associazione() const override { return zodiaco > 0 ? 1 : umore > 0 ? 2 : mercante > 0 ? 3 : 0; }
    float CostoSistema() const override { return costoSistema; }
    int32_t Quote() const override { return quote; }
    float CostoQuota() const override { return costoQuota; }
};

// The program's settings the reports read, as a fresh Italian installation has them.
inline void impostazioniProva()
{
    impostaLocaleItaliano();
    // Must precede the assignments below, which replace some of the defaults it loads.
    profiloPredefinito(1);
    ImpostazioniVP &profilo = gImpostazioniVP[1];
    profilo.udtFontNameA = QStringLiteral("Arial");
    profilo.udtFontSizeA = 48;
    profilo.udtFontBoldA = true;
    profilo.udtFontColorA = 0x800000;
    profilo.udtColorA = 8454016;
    gValutaDecimali = 2;
    gValutaAbbreviata = QStringLiteral("€");
    gAvvisoPiePagina = QStringLiteral("Il gioco è vietato ai minori");
    gDati.setConcorsoNumero(QStringLiteral("148"));
    gDati.setConcorsoData(QStringLiteral("12/12/2026"));
}

// A preview on profile 1 with its document started.
struct AnteprimaProva
{
    DatiAnteprima a;

    AnteprimaProva()
    {
        // Has to run before the copy of profile 1 is taken, or the preview would get whatever an
        // earlier test left there.
        impostazioniProva();
        a.ProfiloStampa = 1;
        a.Impostazioni = gImpostazioniVP[1];
        VPApplicaImpostazioni(a.vp, a.Impostazioni);
        a.vp.StartDoc();
    }
};
