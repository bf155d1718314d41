#pragma once

#include <QString>

#include <cstdint>

// One of the six text blocks printed on a slip or coupon. Positions are twips from the slip
// origin; Esposizione 0 hides the block, 3 places it at X, Y.
struct BloccoTestoSK
{
    QString FontName;
    int32_t FontSize = 0;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    int32_t FontColor = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Angle = 0;
    int32_t Esposizione = 0;
    int32_t Centra = 0;

    bool operator==(const BloccoTestoSK &) const = default;
};

// The slip-printer record of one slip type: printer, calibration, mark grid, colours and
// text blocks. The blocks are members named as the stored values name them
// ("VPSK.BPrezzoFontSize" is BPrezzo.FontSize).
struct ImpostazioniVPSK
{
    bool Predefinito = false;
    QString Device;
    int32_t PaperBin = 0;
    int32_t Orientation = 0;
    int32_t MargineAlto = 0;
    int32_t MargineSinistro = 0;
    int32_t SpaziaturaOrizzontale = 0;
    int32_t SpaziaturaVerticale = 0;
    int32_t ColonnePerSchedina = 0;
    int32_t MarcaturaForma = 0;
    int32_t MarcaturaDimensioni = 0;
    int32_t PenColor = 0;
    int32_t BrushColor = 0;
    int32_t SfondoColor = 0;
    BloccoTestoSK SDescrizione;
    BloccoTestoSK BDescrizione;
    BloccoTestoSK BPrezzo;
    BloccoTestoSK CDescrizione;
    BloccoTestoSK CPrezzo;
    BloccoTestoSK CDescrizione2;
    int32_t CTipoPronostico = 0;

    bool operator==(const ImpostazioniVPSK &) const = default;
};
