/*
 * Turns the start of a text into a double. Blanks are dropped first, then a text starting with "&"
 * is read as a whole number in base 16 or 8, and any other has its decimal part copied to a plain
 * string that from_chars converts.
 */
#include "core/NumeroIniziale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

QString senzaSpazi(const QString &testo)
{
    QString s;
    s.reserve(testo.size());
    for (QChar c : testo)
        if (!isBlank(c))
            s.append(c);
    return s;
}

int valoreCifra(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    // Higher than any base used here, so a character that is no digit ends the loop in
    // interoInBase.
    return 99;
}

// Stops at the first character that is no digit of the base: "&O178" gives 1 * 8 + 7 = 15, as 8 is
// not octal. With no digit at all the result is 0.
double interoInBase(const QString &s, qsizetype da, int base)
{
    double valore = 0;
    for (qsizetype i = da; i < s.size() && valoreCifra(s.at(i)) < base; ++i)
        valore = valore * base + valoreCifra(s.at(i));
    return valore;
}

} // namespace

double NumeroIniziale(const QString &testo)
{
    const QString s = senzaSpazi(testo);
    if (s.size() >= 2 && s.at(0) == u'&') {
        const QChar prefisso = s.at(1).toUpper();
        if (prefisso == u'H')
            return interoInBase(s, 2, 16);
        if (prefisso == u'O')
            return interoInBase(s, 2, 8);
        return 0;
    }

    std::string numero;
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        numero += char(s.at(i++).unicode());
    bool cifre = false;
    // isDigit also accepts digits of other scripts; the limit of 128 keeps to ASCII, which the
    // cast to char holds unchanged.
    while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        numero += char(s.at(i++).unicode());
        cifre = true;
    }
    if (i < s.size() && s.at(i) == u'.') {
        numero += '.';
        ++i;
        while (i < s.size() && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            numero += char(s.at(i++).unicode());
            cifre = true;
        }
    }
    // A lone sign or point is no number. Past this check numero is not empty, which front() below
    // needs.
    if (!cifre)
        return 0;
    if (i < s.size() && (s.at(i).toUpper() == u'E' || s.at(i).toUpper() == u'D')) {
        // The exponent is gathered apart and joined only if it has digits: "12E" stays 12, while
        // "1D3" becomes "1e3", 1000.
        std::string esponente = "e";
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            esponente += char(s.at(j++).unicode());
        bool cifreEsponente = false;
        while (j < s.size() && s.at(j).isDigit() && s.at(j).unicode() < 128) {
            esponente += char(s.at(j++).unicode());
            cifreEsponente = true;
        }
        if (cifreEsponente)
            numero += esponente;
    }
    // from_chars reads "." as the decimal point whatever the process locale (strtod would
    // follow LC_NUMERIC, which the toolkit sets from the user's environment); it takes no "+".
    const char *inizio = numero.data() + (numero.front() == '+' ? 1 : 0);
    double valore = 0;
    const auto esito = std::from_chars(inizio, numero.data() + numero.size(), valore);
    return esito.ec == std::errc() && std::isfinite(valore) ? valore : 0;
}
