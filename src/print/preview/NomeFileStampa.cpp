/*
 * Makes the file name and the queue name of a printed report. Both join title and system through
 * unito, but only the file name is cleaned by adatto and shortened until entra accepts it.
 */
#include "print/preview/NomeFileStampa.h"

#include "core/NomeAccorciato.h"
#include "core/avvio/Versione.h"

namespace {

// The longest file name, in bytes, that the common file systems take.
constexpr qsizetype NomeFileMassimo = 255;
const QString Estensione = QStringLiteral(".pdf");

QString adatto(const QString &testo)
{
    QString s = testo;
    for (QChar &c : s) {
        if (QStringLiteral("/\\:*?\"<>|").contains(c) || c.category() == QChar::Other_Control)
            c = u'_';
    }
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    const auto daTogliere = [](QChar c) { return c == u'.' || c.isSpace(); };
    while (inizio < fine && daTogliere(s[inizio]))
        ++inizio;
    while (fine > inizio && daTogliere(s[fine - 1]))
        --fine;
    return s.mid(inizio, fine - inizio);
}

// With title and system both empty the product name stands in, so the name is not blank.
QString unito(const QString &titolo, const QString &sistema)
{
    if (sistema.isEmpty())
        return titolo.isEmpty() ? nomeProdotto() : titolo;
    return titolo.isEmpty() ? sistema : titolo + QStringLiteral(" - ") + sistema;
}

// Counts UTF-8 bytes, extension included: "è" takes two.
bool entra(const QString &nome)
{
    return (nome + Estensione).toUtf8().size() <= NomeFileMassimo;
}

} // namespace

QString nomeFileStampa(const QString &titolo, const QString &sistema)
{
    const QString t = adatto(titolo);
    const QString s = adatto(sistema);
    QString nome = unito(t, s);
    // Tightens the system's limit by one character a turn; the title is left whole.
    for (int massimo = int(s.size()); !entra(nome) && massimo > 1; --massimo)
        nome = unito(t, nomeAccorciato(s, massimo));
    return nome + Estensione;
}

QString nomeLavoroStampa(const QString &titolo, const QString &sistema)
{
    return unito(titolo, sistema);
}
