/*
 * Turns a tip's plain text into rich text whose lines are already broken to fit half the main
 * screen. The text is split at its own line breaks, each paragraph is filled word by word, and a
 * word too wide for a line is cut between characters. Widths are measured on the raw text in the
 * tips' font; escaping and joining come last.
 */
#include "core/forms/SuggerimentoACapo.h"

#include "core/forms/SpazioSchermo.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QToolTip>

namespace {

// A run with no blank in it, cut where a line is full; a character is never split in two.
QStringList tagliaParola(const QString &parola, const QFontMetrics &misura, int massimo)
{
    // The list returned holds at least one piece, which the caller's takeLast needs.
    QStringList pezzi;
    QString pezzo;
    QTextBoundaryFinder lettere(QTextBoundaryFinder::Grapheme, parola);
    for (qsizetype da = 0, a = lettere.toNextBoundary(); a != -1; da = a, a = lettere.toNextBoundary()) {
        const QStringView lettera = QStringView(parola).mid(da, a - da);
        // An empty piece takes its first character even when that alone is wider than the limit,
        // so no empty piece is cut off.
        if (!pezzo.isEmpty() && misura.horizontalAdvance(pezzo + lettera.toString()) > massimo) {
            pezzi << pezzo;
            pezzo.clear();
        }
        pezzo += lettera;
    }
    pezzi << pezzo;
    return pezzi;
}

// One paragraph in lines: each word with the blanks after it goes on the line while the line,
// less those blanks, fits.
QStringList righeParagrafo(const QString &paragrafo, const QFontMetrics &misura, int massimo)
{
    // Blanks at the start stay with the first word, and the second branch catches a paragraph made
    // of blanks alone.
    static const QRegularExpression parolaConSpazi(QStringLiteral("\\s*\\S+\\s*|\\s+"));
    QStringList righe;
    QString riga;
    const auto entra = [&](const QString &testo) {
        return misura.horizontalAdvance(testo.trimmed()) <= massimo;
    };
    for (auto trovate = parolaConSpazi.globalMatch(paragrafo); trovate.hasNext();) {
        const QString parola = trovate.next().captured();
        if (entra(riga + parola)) {
            riga += parola;
            continue;
        }
        if (!riga.isEmpty())
            righe << riga;
        riga.clear();
        if (entra(parola)) {
            riga = parola;
            continue;
        }
        QStringList pezzi = tagliaParola(parola, misura, massimo);
        // The last piece stays open as the current line, so the words that follow can join it.
        riga = pezzi.takeLast();
        righe << pezzi;
    }
    // A paragraph with no text matches nothing and still adds one empty line here, which keeps
    // blank lines in the tip.
    righe << riga;
    return righe;
}

} // namespace

QString suggerimentoACapo(const QString &testo)
{
    if (testo.isEmpty())
        return {};
    // The pair comes first in the pattern so that "\r\n" counts as one break, not two.
    static const QRegularExpression aCapo(QStringLiteral("\\r\\n|\\r|\\n"));
    const QFontMetrics misura(QToolTip::font());
    const int massimo = metaSchermo();
    QStringList righe;
    for (const QString &paragrafo : testo.split(aCapo))
        righe << righeParagrafo(paragrafo, misura, massimo);
    // Escaped only after the cutting: an entity such as &lt; would otherwise be measured as four
    // characters, or split.
    for (QString &riga : righe)
        riga = riga.toHtmlEscaped();
    return QStringLiteral("<p style=\"white-space:pre\">") + righe.join(QStringLiteral("<br>")) +
           QStringLiteral("</p>");
}
