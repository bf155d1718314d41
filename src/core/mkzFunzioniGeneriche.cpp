/*
 * Small helpers for the rest of the program: pauses, numbers and times as text, a file copy, group
 * arithmetic, fixed name tables, the choice of a printer, and the tidying of paths and blanks. The
 * group functions build on one another: dividi feeds mkzDivisioneEccesso and mkzNumeroGruppo,
 * mkzInizioGruppo uses the first of these and mkzPosizioneNelGruppo the second. The only thing
 * remembered between calls is the printer lister, which has to be installed before
 * mkzStampanteValida can check a name.
 */
#include "core/mkzFunzioniGeneriche.h"

#include "core/Arrotonda.h"
#include "core/FileRegolare.h"
#include "core/NumeroIniziale.h"
#include "core/Prompter.h"
#include "core/SalvaFile.h"
#include "core/avvio/Versione.h"

#include <QFile>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace {

// Null until impostaElencoStampanti is called; read without a lock.
ElencoStampanti elencoStampanti = nullptr;

// Shares its index with the two date tables below: the fifth entry is Capricorno, from 22 Dicembre
// to 20 Gennaio. An entry moved in one table has to move in all three.
constexpr std::array<const char *, 12> segni = {"Acquario",   "Ariete",    "Bilancia", "Cancro",
                                                "Capricorno", "Gemelli",   "Leone",    "Pesci",
                                                "Sagittario", "Scorpione", "Toro",     "Vergine"};
constexpr std::array<const char *, 12> segniInizio = {
    "21 Gennaio", "21 Marzo",    "23 Settembre", "22 Giugno",  "22 Dicembre", "21 Maggio",
    "23 Luglio",  "20 Febbraio", "23 Novembre",  "23 Ottobre", "21 Aprile",   "24 Agosto"};
constexpr std::array<const char *, 12> segniFine = {
    "19 Febbraio", "20 Aprile", "22 Ottobre",  "22 Luglio",   "20 Gennaio", "21 Giugno",
    "23 Agosto",   "20 Marzo",  "21 Dicembre", "22 Novembre", "20 Maggio",  "22 Settembre"};
constexpr std::array<const char *, 9> umori = {"Felice",    "Triste",     "Sorridente",
                                               "Indeciso",  "Innamorato", "Imbarazzato",
                                               "Scherzoso", "Furioso",    "Indiavolato"};
// The place in the list is the number callers pass, so a name inserted in the middle would
// renumber all those after it.
constexpr std::array<const char *, 40> mercanti = {
    "Struzzo",        "Fenicottero", "Cigno",        "Pavone",    "Paradisea",   "Pappagallo",   "Fagiano",
    "Farfalla",       "Cane",        "Gatto",        "Tigre",     "Zebra",       "Giraffa",      "Cervo",
    "Stambecco",      "Rinoceronte", "Foca",         "Balena",    "Canguro",     "Fiori",        "Rosa",
    "Fungo e Carote", "Uva",         "Mele",         "Ananasso",  "Castellana",  "Giapponesina", "Mietitrice",
    "Ancella",        "Artista",     "Moschettiere", "Guerriero", "Bersagliere", "Beduino",      "Lattante",
    "Piramidi",       "Pagoda",      "Castello",     "Gondola",   "Caravella"};

template <std::size_t N>
QString nomeDi(const std::array<const char *, N> &nomi, int n)
{
    // Numbers start at 1 and the array at 0. The names are plain ASCII; a letter stored as several
    // bytes would come out of fromLatin1 as several characters.
    return n >= 1 && n <= int(N) ? QString::fromLatin1(nomi[std::size_t(n - 1)]) : QString();
}

QString dueCifre(int64_t v)
{
    // Only the last two digits are kept, so 7 gives "07" and 100 gives "00".
    return QStringLiteral("%1").arg(v % 100, 2, 10, QLatin1Char('0'));
}

// a / b by whole part, the remainder taken on whole numbers; empty when b rounds to 0 or a
// value does not fit.
struct Divisione
{
    // Floor of the quotient of the values as given, not of the rounded ones.
    double parteIntera;
    // Remainder of the two rounded values; it takes the sign of the dividend.
    int32_t resto;
};

std::optional<Divisione> dividi(double a, double b)
{
    const std::optional<int32_t> ia = ArrotondaPariInt32(a);
    const std::optional<int32_t> ib = ArrotondaPariInt32(b);
    // The test is on the rounded divisor, because a remainder by zero is undefined on integers.
    if (!ia || !ib || *ib == 0)
        return std::nullopt;
    return Divisione{std::floor(a / b), *ia % *ib};
}

QString rimpiazzaCorse(QString s, const QString &corsa)
{
    // One pass from left to right: the blank put in is not examined again, so a long run needs
    // further passes.
    return s.replace(corsa, QStringLiteral(" "));
}

} // namespace

void mkzPausa(int32_t millisecondi)
{
    // A negative value would become a huge wait once cast to unsigned. The sleep blocks the
    // calling thread, its event loop included.
    if (millisecondi > 0)
        QThread::msleep(unsigned(millisecondi));
}

float mkzValoreDecimale(const QString &testo)
{
    const double v = NumeroIniziale(QString(testo).replace(u',', u'.'));
    // The range is checked before the cast, since converting a double too large for a float is
    // undefined; such a value gives 0.
    return std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max() ? float(v) : 0.0f;
}

float mkzValoreDecimaleBis(const QString &testo)
{
    return mkzValoreDecimale(testo);
}

QString mkzFormattaTempo(float secondi)
{
    // Whole milliseconds first, then integer arithmetic: 3661.25 s is 3661250 ms, which splits
    // into 1 hour, 1 minute, 1 second and 250 ms, shown as "01:01:01.25".
    const std::optional<int32_t> totale = ArrotondaPariInt32(double(secondi * 1000.0f));
    if (!totale)
        return QStringLiteral("00:00:00.00");
    // Zero and negative times also end here, so a time that could be converted is never shown as
    // all zeros for being too short.
    if (*totale < 10)
        return QStringLiteral("00:00:00.01");
    int64_t resto = *totale;
    const int64_t ore = resto / 3600000;
    resto -= ore * 3600000;
    const int64_t minuti = resto / 60000;
    resto -= minuti * 60000;
    const int64_t sec = resto / 1000;
    resto -= sec * 1000;
    return dueCifre(ore) + u':' + dueCifre(minuti) + u':' + dueCifre(sec) + u'.' + dueCifre(resto / 10);
}

EsitoSalvataggio mkzCopiaFile(const QString &origine, const QString &destinazione)
{
    // Built before anything is opened because three different exits return it.
    const EsitoSalvataggio illeggibile =
        EsitoSalvataggio::fallito(QStringLiteral("Il file <%1> non può essere letto.").arg(origine));
    // Any regular file, copied as long as it was when opened: a pipe or a device would never end.
    QFile sorgente;
    if (apriFileRegolare(sorgente, origine, std::numeric_limits<qint64>::max()) != EsitoFileRegolare::Aperto)
        return illeggibile;
    // Opened only after the source, so an unreadable source leaves the destination untouched.
    FileSalvato bersaglio(destinazione);
    if (!bersaglio.open())
        return bersaglio.esito();
    // Counts down from the size at opening, in blocks of at most 1 MiB; bytes appended meanwhile
    // are not copied. An empty source skips the loop and still gives an empty copy.
    for (qint64 resta = sorgente.size(); resta > 0;) {
        const QByteArray blocco = sorgente.read(std::min<qint64>(resta, 1 << 20));
        // Nothing read while bytes are still due means a failed read or a file that has become
        // shorter; a partial copy must not be confirmed.
        if (blocco.isEmpty())
            return illeggibile;
        if (bersaglio.write(blocco) != blocco.size())
            return EsitoSalvataggio::fallito(bersaglio.motivo());
        resta -= blocco.size();
    }
    if (sorgente.error() != QFileDevice::NoError)
        return illeggibile;
    // Reached only when every expected byte was read and accepted; the earlier exits all leave
    // without confirming.
    bersaglio.conferma();
    return bersaglio.esito();
}

double mkzDivisioneEccesso(double a, double b)
{
    const std::optional<Divisione> d = dividi(a, b);
    if (!d)
        return 0;
    // 7 by 3 has whole part 2 and remainder 1, giving 3; 6.4 by 3 gives 2, since 6.4 counts as 6
    // in the remainder.
    return d->parteIntera + (d->resto > 0 ? 1 : 0);
}

double mkzNumeroGruppo(double a, double b)
{
    const std::optional<Divisione> d = dividi(a, b);
    if (!d)
        return 0;
    return d->parteIntera + (d->resto != 0 ? 1 : 0);
}

double mkzPosizioneNelGruppo(double a, double b)
{
    // With groups of 3, position 7 is in group 3 and 7 - 3 * 2 = 1, its first place; position 6 is
    // in group 2 and gets place 3.
    return a - b * (mkzNumeroGruppo(a, b) - 1);
}

int32_t mkzInizioGruppo(int32_t a, int32_t b)
{
    const std::optional<int32_t> c = ArrotondaPariInt32(mkzDivisioneEccesso(a, b));
    if (!c)
        return 0;
    // For a = 4 and b = 3 the group is 2 and 4 - 3 * 1 = 1, so a opens it. The product is taken in
    // 64 bits because it could overflow 32.
    return *c > 1 && b > 2 && int64_t(a) - int64_t(b) * (*c - 1) == 1 ? 1 : 0;
}

int32_t mkzConfermaSovrascrittura(const QString &percorso)
{
    if (!QFile::exists(percorso))
        return 1;
    const Prompter::Risposta r =
        Prompter::get().messaggio(QStringLiteral("Sostituire il file <") + percorso + QStringLiteral("> ?"),
                                  Prompter::SiNo, Prompter::Avviso, nomeProdotto());
    // Any answer other than Si counts as a refusal.
    return r == Prompter::Si ? 1 : 2;
}

QString mkzNomeSegnoZodiacale(int n)
{
    return nomeDi(segni, n);
}

QString mkzZodiacoDataInizio(int n)
{
    return nomeDi(segniInizio, n);
}

QString mkzZodiacoDataFine(int n)
{
    return nomeDi(segniFine, n);
}

QString mkzNomeUmore(int n)
{
    return nomeDi(umori, n);
}

QString mkzNomeMercante(int n)
{
    return nomeDi(mercanti, n);
}

QString mkzBitInLista(int32_t maschera)
{
    QStringList valori;
    // Stops at 30 because bit 31 is the sign of an int32_t. Mask 137 is 128 + 8 + 1 and gives
    // "0-3-7"; mask 0 gives an empty text.
    for (int i = 0; i <= 30; ++i)
        if (maschera & (int32_t(1) << i))
            valori << QString::number(i);
    return valori.join(u'-');
}

void impostaElencoStampanti(ElencoStampanti elenco)
{
    elencoStampanti = elenco;
}

QString mkzStampanteValida(const QString &stampante, const QString &predefinita)
{
    // No lister and a lister without an answer differ: the first yields predefinita, the second
    // keeps the name. An empty list is an answer, and it yields predefinita.
    if (!elencoStampanti)
        return predefinita;
    const std::optional<QStringList> installate = elencoStampanti();
    if (!installate)
        return stampante;
    return installate->contains(stampante, Qt::CaseSensitive) ? stampante : predefinita;
}

QString stampantePdf()
{
    // mkzStampanteValida does not treat this name specially: the lister has to include it for it
    // to count as installed.
    return QStringLiteral("Stampa su file PDF");
}

QString mkzPathConBarra(const QString &percorso)
{
    if (percorso.endsWith(u'\\') || percorso.endsWith(u'/'))
        return percorso;
    // A path mixing both kinds gets "/". So does an empty path, which thus becomes the root
    // folder: callers must rule it out first.
    const bool allaWindows = percorso.contains(u'\\') && !percorso.contains(u'/');
    return percorso + (allaWindows ? u'\\' : u'/');
}

QString mkzCompattaSpazi(const QString &testo)
{
    QString s = senzaBlanchiEsterni(testo);
    // Longest run first: 10 blanks become 4, then 2, then 1. With 11 the passes leave 5, 3 and
    // finally 2.
    s = rimpiazzaCorse(s, QStringLiteral("    "));
    s = rimpiazzaCorse(s, QStringLiteral("   "));
    s = rimpiazzaCorse(s, QStringLiteral("  "));
    return senzaBlanchiEsterni(s);
}

QString senzaBlanchiEsterni(const QString &testo)
{
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    while (inizio < fine && testo[inizio] == u' ')
        ++inizio;
    // The bound is inizio, not 0, so a text of blanks alone ends as an empty one.
    while (fine > inizio && testo[fine - 1] == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}
