/*
 * Ties every stored setting listed here to its variable, its kind and its default, and carries
 * single values between the settings store and memory. The list functions return fresh lists whose
 * entries point at global variables, so a list can be walked to load, to compare or to save.
 * carica goes from the store to the variable; letta gives what the store holds and forma what the
 * variable would be stored as, in the same variant, so the two can be compared before scrivi
 * writes one. The profile and slip lists copy defaults out of record 0 while they are built, so
 * that record must hold its values before they are made.
 */
#include "core/VociImpostazioni.h"

#include "core/Arrotonda.h"
#include "core/CartellaDati.h"
#include "core/CartelleLavoro.h"
#include "core/Globali.h"
#include "core/avvio/Versione.h"
#include "core/mkzFunzioniRegistro.h"

namespace {

using Numero = VoceImpostazione::Numero;
using Flag = VoceImpostazione::Flag;
using Testo = VoceImpostazione::Testo;
using Centesimi = VoceImpostazione::Centesimi;
using Marca = VoceImpostazione::Marca;

// Joins several lambdas into one callable for std::visit: the using line puts each operator() in
// one overload set, and the type held by legame picks among them. A kind left without a lambda
// does not compile, so a new kind of setting has to be added to every visit below.
template <typename... F>
struct Visitatore : F...
{
    using F::operator()...;
};

// Packs a colour with red in the lowest byte, as a Windows COLORREF: rgb(128, 255, 128) is 128 +
// 65280 + 8388608 = 8454016. Each part must lie in 0..255, since nothing is masked and a larger
// one would spill into the next.
constexpr int32_t rgb(int rosso, int verde, int blu)
{
    return rosso | (verde << 8) | (blu << 16);
}

// The defaults of the heading lines: the maker's own name and address.
const QString nomeProduttore = QStringLiteral("Ombracolino Software");
const QString indirizzoProduttore = QStringLiteral("Via dei Tigli 12 - 40100 Bologna");
const QString nomeProduttoreBreve = QStringLiteral("Ombracolino");

// Appends the twelve entries of one text block to the list. Size and boldness come from the caller
// because some blocks differ in them from record 0; the other font defaults are copied from r0,
// and the position, the angle and the last two are constants. The entries keep pointers into b,
// which must therefore outlive the list, while r0 is only read here.
void aggiungiBlocco(VociImpostazioni &voci, const QString &prefisso, const QString &suffisso,
                    BloccoTestoSK &b, const BloccoTestoSK &r0, int32_t dimensione, bool grassetto)
{
    // Prefix, field and suffix are joined with nothing between them: VPSK.BPrezzo, FontSize and 3
    // give VPSK.BPrezzoFontSize3.
    const auto nome = [&](const char *campo) { return prefisso + QLatin1String(campo) + suffisso; };
    voci.push_back({nome("FontName"), Testo{&b.FontName, r0.FontName}});
    voci.push_back({nome("FontSize"), Numero{&b.FontSize, dimensione}});
    voci.push_back({nome("FontBold"), Flag{&b.FontBold, grassetto}});
    voci.push_back({nome("FontItalic"), Flag{&b.FontItalic, r0.FontItalic}});
    voci.push_back({nome("FontUnderline"), Flag{&b.FontUnderline, r0.FontUnderline}});
    voci.push_back({nome("FontStrikethru"), Flag{&b.FontStrikethru, r0.FontStrikethru}});
    voci.push_back({nome("FontColor"), Numero{&b.FontColor, r0.FontColor}});
    voci.push_back({nome("X"), Numero{&b.X, 0}});
    voci.push_back({nome("Y"), Numero{&b.Y, 0}});
    voci.push_back({nome("Angle"), Numero{&b.Angle, 0}});
    voci.push_back({nome("Esposizione"), Numero{&b.Esposizione, 1}});
    voci.push_back({nome("Centra"), Numero{&b.Centra, 0}});
}

} // namespace

// Each kind with a variable starts a local from the default, lets the read replace it, then
// assigns the variable once. The variable is thus set even when the store lacks the value, and
// whatever it held before is lost.
void VoceImpostazione::carica(const ChiaveRegistro &chiave) const
{
    std::visit(Visitatore{[&](const Numero &v) {
                              int32_t x = v.predefinito;
                              chiave.leggiNumero(nome, x);
                              *v.variabile = x;
                          },
                          [&](const Flag &v) {
                              // The default passes through the stored form too, so the one test
                              // against 0 serves both for it and for what was read: -1 and 1 both
                              // load as true.
                              int32_t x = v.predefinito ? -1 : 0;
                              chiave.leggiNumero(nome, x);
                              *v.variabile = x != 0;
                          },
                          [&](const Testo &v) {
                              QString x = v.predefinito;
                              // An empty text read for a folder stands for the default folder, so
                              // the line below puts predefinito back; for any other text, empty is
                              // a value of its own and is kept.
                              chiave.leggiStringa(nome, x);
                              *v.variabile = v.cartella && x.isEmpty() ? v.predefinito : x;
                          },
                          [&](const Centesimi &v) {
                              // The default is in hundredths like the stored number, and the
                              // division comes last for both: 100 loads as 1.0 and 250 as 2.5.
                              int32_t x = v.predefinito;
                              chiave.leggiNumero(nome, x);
                              *v.variabile = float(x) / 100.0f;
                          },
                          [](const Marca &) {}},
               legame);
}

// The entry's kind decides how the name is read: texts and marks as a string, the other kinds as a
// number. The result is raw, with no default filled in and no conversion: a flag stored as 1 comes
// back as 1, so a comparison with the -1 that forma gives shows that it is stored in another form.
std::optional<VoceImpostazione::Forma> VoceImpostazione::letta(const ChiaveRegistro &chiave) const
{
    if (std::holds_alternative<Testo>(legame) || std::holds_alternative<Marca>(legame)) {
        QString testo;
        if (chiave.leggiStringa(nome, testo))
            return testo;
        return std::nullopt;
    }
    int32_t numero = 0;
    if (chiave.leggiNumero(nome, numero))
        return numero;
    return std::nullopt;
}

// The way back from carica, in the form that letta returns. A mark has no variable, so its own
// text is the value to store.
std::optional<VoceImpostazione::Forma> VoceImpostazione::forma() const
{
    return std::visit(
        Visitatore{[](const Numero &v) -> std::optional<Forma> { return *v.variabile; },
                   [](const Flag &v) -> std::optional<Forma> { return int32_t(*v.variabile ? -1 : 0); },
                   [](const Testo &v) -> std::optional<Forma> {
                       // The default is passed along so that the folder equal to it can be stored
                       // empty; carica turns the empty text back into the default of that moment,
                       // which may be another path if the data folder has changed.
                       return v.cartella ? formaCartellaLavoro(*v.variabile, v.predefinito) : *v.variabile;
                   },
                   [](const Centesimi &v) -> std::optional<Forma> {
                       // The product is made in double and rounded, because a float seldom holds a
                       // price exactly: 0.29 times 100 comes to about 28.9999992, which a plain
                       // cast would store as 28 instead of 29.
                       if (const auto c = ArrotondaPariInt32(double(*v.variabile) * 100.0))
                           return *c;
                       return std::nullopt;
                   },
                   [](const Marca &v) -> std::optional<Forma> { return v.valore; }},
        legame);
}

// The type held by forma alone chooses between a number and a text, and the variable is not
// consulted. The caller must pass the kind that letta reads for this name, as values from forma()
// and letta are.
void VoceImpostazione::scrivi(ChiaveRegistro &chiave, const QString &nome, const Forma &forma)
{
    if (const auto *numero = std::get_if<int32_t>(&forma))
        chiave.scriviNumero(nome, *numero);
    else
        chiave.scriviStringa(nome, std::get<QString>(forma));
}

// Kinds other than the mark are answered before the store is touched. A missing mark gives false,
// so the program's own can be written, as does one that versionePiuRecente does not find later.
bool VoceImpostazione::restaComeMemorizzata(const ChiaveRegistro &chiave) const
{
    if (!std::holds_alternative<Marca>(legame))
        return false;
    // Read from the store at this moment, not from what the run remembers, since another run of a
    // later release may have left its mark in the meantime.
    const std::optional<Forma> memorizzata = letta(chiave);
    // Points into memorizzata, so that must live as long as the pointer is used. It is null when
    // the store has no mark.
    const auto *versione = memorizzata ? std::get_if<QString>(&*memorizzata) : nullptr;
    return versione && versionePiuRecente(*versione);
}

// Making the list loads nothing and changes no variable: it only takes addresses and defaults. The
// defaults are constants, so this list does not depend on record 0 as those of the profiles and
// slips do.
VociImpostazioni vociGenerali()
{
    VociImpostazioni voci = {{QStringLiteral("UpdateFlag"), Numero{&gUpdateFlag, 1}}};
    // The index is both the suffix of the name and the array element, from 1 to 3; element 0 is
    // not stored by this list.
    for (int i = 1; i <= 3; ++i)
        voci.push_back(
            {QStringLiteral("UpdateFileFlag%1").arg(i), Numero{&gUpdateFileFlag[std::size_t(i)], 1}});
    // No service of ours exists yet: a default on a name we do not own could send the account
    // to whoever takes it.
    voci.push_back({QStringLiteral("UpdateServizio"), Testo{&gUpdateServizio, QString()}});
    voci.insert(voci.end(), {
                                {QStringLiteral("MatriciMinimoNonFissi"), Numero{&gMatriciMinimoNonFissi, 3}},
                                {QStringLiteral("PortaCalvesa"), Numero{&gPortaCalvesa, 1}},
                                {QStringLiteral("ArchivioCreato"), Flag{&gArchivioCreato, false}},
                                {QStringLiteral("ArchivioFiltroDa"), Numero{&gArchivioFiltroDa, 0}},
                                {QStringLiteral("ArchivioFiltroA"), Numero{&gArchivioFiltroA, 0}},
                                {QStringLiteral("ArchivioStampaTesto"), Numero{&gArchivioStampaTesto, 0}},
                                {QStringLiteral("CedolaRiepilogativa"), Numero{&gCedolaRiepilogativa, 0}},
                                {QStringLiteral("CedolaEsposizione"), Numero{&gCedolaEsposizione, 0}},
                            });
    // Here the count starts from 0, so the names run from Recent0 to Recent9, one for each
    // element. An absent one loads as an empty text.
    for (int i = 0; i <= 9; ++i)
        voci.push_back({QStringLiteral("Recent%1").arg(i), Testo{&gRecenti[std::size_t(i)], QString()}});
    // The default of CostoColonna is in hundredths, as Centesimi wants it: 100 is a price of 1.00
    // in memory. The elements of gDatiPersonali are counted from 1, like their names.
    voci.insert(voci.end(),
                {
                    {QStringLiteral("StatusForm"), Numero{&gStatusForm, 2}},
                    {QStringLiteral("Valuta"), Testo{&gValuta, QStringLiteral("Euro")}},
                    {QStringLiteral("ValutaAbbreviata"), Testo{&gValutaAbbreviata, QStringLiteral("€")}},
                    {QStringLiteral("ValutaDecimali"), Numero{&gValutaDecimali, 2}},
                    {QStringLiteral("CostoColonna"), Centesimi{&gCostoColonna, 100}},
                    {QStringLiteral("CostoColonnaTipo"), Numero{&gCostoColonnaTipo, 1}},
                    {QStringLiteral("DatiPersonali1"), Testo{&gDatiPersonali[1], nomeProduttore}},
                    {QStringLiteral("DatiPersonali2"), Testo{&gDatiPersonali[2], indirizzoProduttore}},
                    {QStringLiteral("DatiPersonali3"), Testo{&gDatiPersonali[3], QString()}},
                    {QStringLiteral("DatiPersonaliAbbreviati"),
                     Testo{&gDatiPersonaliAbbreviati, nomeProduttoreBreve}},
                });
    return voci;
}

// The data folder is asked for each time the list is made, so the folder defaults follow it. The
// last entry has no variable: carica passes over it, and forma gives the running program's
// version.
VociImpostazioni vociCartelle()
{
    const QString dati = cartellaDati();
    // The closing true marks the entry as a folder, which turns on the handling of the empty text
    // in carica and forma. The name also chooses the default, and that text is copied into the
    // entry, so the list does not need dati after the return.
    const auto cartella = [&dati](const QString &nome, QString &variabile) {
        return VoceImpostazione{nome, Testo{&variabile, cartellaLavoroPredefinita(nome, dati), true}};
    };
    return {cartella(QStringLiteral("PathDefault"), gPathDefault),
            cartella(QStringLiteral("PathDefaultColonne"), gPathDefaultColonne),
            cartella(QStringLiteral("PathConsole"), gPathConsole),
            cartella(QStringLiteral("ArchivioPath"), gArchivioPath),
            cartella(QStringLiteral("MatriciPath"), gMatriciPath),
            {QLatin1String(VersioneImpostazioni), Marca{versioneProgramma()}}};
}

VociImpostazioni vociAccount()
{
    return {{QStringLiteral("Username"), Testo{&gUsername, QString()}}};
}

// n is the array index and the end of each name, and must be valid for every array used here.
// Record 0 supplies defaults only: with n = 0 the entries would be bound to the very record the
// defaults come from.
VociImpostazioni vociProfilo(int n)
{
    ImpostazioniVP &p = gImpostazioniVP[std::size_t(n)];
    const ImpostazioniVP &r0 = gImpostazioniVP[0];
    const QString s = QString::number(n);
    // These names are what the values are found by: changing a field's text here leaves the stored
    // value under the old name, and the next load takes the default.
    const auto vp = [&](const char *campo) { return QStringLiteral("VP.") + QLatin1String(campo) + s; };
    // Not every default is the same field of record 0. HdrFontName and HdrFontSize start from
    // FontName and FontSize, the size two less, so 10 gives 8. The udtFont fields start from the
    // plain font and TextColor, except that group A begins at size 48 and bold.
    return {
        {vp("Device"), Testo{&p.Device, r0.Device}},
        {vp("PaperBin"), Numero{&p.PaperBin, r0.PaperBin}},
        {vp("PaperSize"), Numero{&p.PaperSize, r0.PaperSize}},
        {vp("Orientation"), Numero{&p.Orientation, r0.Orientation}},
        {vp("MarginBottom"), Numero{&p.MarginBottom, r0.MarginBottom}},
        {vp("MarginLeft"), Numero{&p.MarginLeft, r0.MarginLeft}},
        {vp("MarginRight"), Numero{&p.MarginRight, r0.MarginRight}},
        {vp("MarginTop"), Numero{&p.MarginTop, r0.MarginTop}},
        {vp("BrushColor"), Numero{&p.BrushColor, r0.BrushColor}},
        {vp("FontName"), Testo{&p.FontName, r0.FontName}},
        {vp("FontSize"), Numero{&p.FontSize, r0.FontSize}},
        {vp("FontBold"), Flag{&p.FontBold, r0.FontBold}},
        {vp("FontItalic"), Flag{&p.FontItalic, r0.FontItalic}},
        {vp("FontUnderline"), Flag{&p.FontUnderline, r0.FontUnderline}},
        {vp("FontStrikethru"), Flag{&p.FontStrikethru, r0.FontStrikethru}},
        {vp("HdrColor"), Numero{&p.HdrColor, r0.HdrColor}},
        {vp("HdrFontName"), Testo{&p.HdrFontName, r0.FontName}},
        {vp("HdrFontSize"), Numero{&p.HdrFontSize, r0.FontSize - 2}},
        {vp("HdrFontBold"), Flag{&p.HdrFontBold, r0.HdrFontBold}},
        {vp("HdrFontItalic"), Flag{&p.HdrFontItalic, r0.HdrFontItalic}},
        {vp("HdrFontUnderline"), Flag{&p.HdrFontUnderline, r0.HdrFontUnderline}},
        {vp("HdrFontStrikethru"), Flag{&p.HdrFontStrikethru, r0.HdrFontStrikethru}},
        {vp("PenColor"), Numero{&p.PenColor, r0.PenColor}},
        {vp("TextColor"), Numero{&p.TextColor, r0.TextColor}},
        {vp("udtColorA"), Numero{&p.udtColorA, rgb(128, 255, 128)}},
        {vp("udtColorB"), Numero{&p.udtColorB, rgb(230, 230, 230)}},
        {vp("udtFontColorA"), Numero{&p.udtFontColorA, r0.TextColor}},
        {vp("udtFontNameA"), Testo{&p.udtFontNameA, r0.FontName}},
        {vp("udtFontSizeA"), Numero{&p.udtFontSizeA, 48}},
        {vp("udtFontBoldA"), Flag{&p.udtFontBoldA, true}},
        {vp("udtFontItalicA"), Flag{&p.udtFontItalicA, r0.FontItalic}},
        {vp("udtFontUnderlineA"), Flag{&p.udtFontUnderlineA, r0.FontUnderline}},
        {vp("udtFontStrikethruA"), Flag{&p.udtFontStrikethruA, r0.FontStrikethru}},
        {vp("udtFontColorB"), Numero{&p.udtFontColorB, r0.TextColor}},
        {vp("udtFontNameB"), Testo{&p.udtFontNameB, r0.FontName}},
        {vp("udtFontSizeB"), Numero{&p.udtFontSizeB, r0.FontSize}},
        {vp("udtFontBoldB"), Flag{&p.udtFontBoldB, r0.FontBold}},
        {vp("udtFontItalicB"), Flag{&p.udtFontItalicB, r0.FontItalic}},
        {vp("udtFontUnderlineB"), Flag{&p.udtFontUnderlineB, r0.FontUnderline}},
        {vp("udtFontStrikethruB"), Flag{&p.udtFontStrikethruB, r0.FontStrikethru}},
        {QStringLiteral("IntestazioneTesto") + s, Flag{&gIntestazioneTesto[std::size_t(n)], false}},
        {QStringLiteral("DatiProspetto") + s, Flag{&gDatiProspetto[std::size_t(n)], true}},
        {QStringLiteral("TabelleIntere") + s, Flag{&gTabelleIntere[std::size_t(n)], true}},
        {QStringLiteral("TabelleStile") + s, Numero{&gTabelleStile[std::size_t(n)], 0}},
        {QStringLiteral("ColonnePerSchedina") + s, Numero{&gColonnePerSchedina[std::size_t(n)], 1}},
        {QStringLiteral("SchedinaPerRiga") + s, Numero{&gSchedinaPerRiga[std::size_t(n)], 15}},
    };
}

// The list has 87 entries: 14 for the slip itself, 12 for each of six text blocks, and one at the
// end. As with the print profiles, n must be a valid index, and it ends each name.
VociImpostazioni vociSchedina(int n)
{
    ImpostazioniVPSK &k = gImpostazioniSK[std::size_t(n)];
    const ImpostazioniVPSK &r0 = gImpostazioniSK[0];
    const QString s = QString::number(n);
    const auto sk = [&](const char *campo) { return QStringLiteral("VPSK.") + QLatin1String(campo) + s; };
    // The default of ColonnePerSchedina is what gSKTipoMaxColonne holds for this type as the list
    // is made, so each slip type can start from a different number.
    VociImpostazioni voci = {
        {sk("Predefinito"), Flag{&k.Predefinito, true}},
        {sk("Device"), Testo{&k.Device, r0.Device}},
        {sk("PaperBin"), Numero{&k.PaperBin, r0.PaperBin}},
        {sk("Orientation"), Numero{&k.Orientation, 1}},
        {sk("MargineAlto"), Numero{&k.MargineAlto, 1000}},
        {sk("MargineSinistro"), Numero{&k.MargineSinistro, 5000}},
        {sk("SpaziaturaOrizzontale"), Numero{&k.SpaziaturaOrizzontale, 256}},
        {sk("SpaziaturaVerticale"), Numero{&k.SpaziaturaVerticale, 284}},
        {sk("ColonnePerSchedina"), Numero{&k.ColonnePerSchedina, gSKTipoMaxColonne[std::size_t(n)]}},
        {sk("MarcaturaForma"), Numero{&k.MarcaturaForma, 3}},
        {sk("MarcaturaDimensioni"), Numero{&k.MarcaturaDimensioni, 5}},
        {sk("PenColor"), Numero{&k.PenColor, r0.PenColor}},
        {sk("BrushColor"), Numero{&k.BrushColor, r0.BrushColor}},
        {sk("SfondoColor"), Numero{&k.SfondoColor, rgb(230, 230, 230)}},
    };
    // The two price blocks start at 24 and bold whatever record 0 says. The four description
    // blocks take their boldness from record 0 and start at 8, or at 10 for CDescrizione2.
    const QString vpsk = QStringLiteral("VPSK.");
    aggiungiBlocco(voci, vpsk + QLatin1String("SDescrizione"), s, k.SDescrizione, r0.SDescrizione, 8,
                   r0.SDescrizione.FontBold);
    aggiungiBlocco(voci, vpsk + QLatin1String("BDescrizione"), s, k.BDescrizione, r0.BDescrizione, 8,
                   r0.BDescrizione.FontBold);
    aggiungiBlocco(voci, vpsk + QLatin1String("BPrezzo"), s, k.BPrezzo, r0.BPrezzo, 24, true);
    aggiungiBlocco(voci, vpsk + QLatin1String("CDescrizione"), s, k.CDescrizione, r0.CDescrizione, 8,
                   r0.CDescrizione.FontBold);
    aggiungiBlocco(voci, vpsk + QLatin1String("CPrezzo"), s, k.CPrezzo, r0.CPrezzo, 24, true);
    aggiungiBlocco(voci, vpsk + QLatin1String("CDescrizione2"), s, k.CDescrizione2, r0.CDescrizione2, 10,
                   r0.CDescrizione2.FontBold);
    voci.push_back({sk("CTipoPronostico"), Numero{&k.CTipoPronostico, 0}});
    return voci;
}
