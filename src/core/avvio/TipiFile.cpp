/*
 * Builds the texts that tell a freedesktop desktop about the program's documents. One table of
 * types feeds both the MIME package, which ties extensions to MIME types, and the desktop entry,
 * which says the program opens those MIME types, so the two agree. RegistrazioneTipiFile first
 * passes the program's path through comandoQuotato, then hands the result to voceDesktop, and
 * rewrites the installed files whenever these texts change.
 */
#include "core/avvio/TipiFile.h"

#include <QStringList>

const QList<TipoFile> &tipiFileCorvalindo()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A row added here reaches both the MIME package and the desktop entry.
    static const QList<TipoFile> tipi = {
        {QStringLiteral(".cvs"), QStringLiteral("Ombracolino.CorvalindoSistemi"),
         QStringLiteral("File sistema Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-sistemi")},
        {QStringLiteral(".cvr"), QStringLiteral("Ombracolino.CorvalindoRidotti"),
         QStringLiteral("File ridotti Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-ridotti")},
        {QStringLiteral(".cvc"), QStringLiteral("Ombracolino.CorvalindoColonne"),
         QStringLiteral("File colonne Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-colonne")},
        {QStringLiteral(".cxm"), QStringLiteral("Ombracolino.CorvalindoCalvesa"),
         QStringLiteral("File Calvesa Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-calvesa")},
        {QStringLiteral(".cvb"), QStringLiteral("Ombracolino.CorvalindoBanco"),
         QStringLiteral("File banco Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-banco")},
        {QStringLiteral(".cvu"), QStringLiteral("Ombracolino.CorvalindoCruciverba"),
         QStringLiteral("File cruciverba Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-cruciverba")},
        {QStringLiteral(".cva"), QStringLiteral("Ombracolino.CorvalindoRidottiAutomatici"),
         QStringLiteral("File ridotti automatici Corvalindo Ombracolino"),
         QStringLiteral("application/x-corvalindo-ridottiautomatici")},
    };
    return tipi;
}

// Also the base name of the SVG that RegistrazioneTipiFile installs under apps, so the entry's
// Icon key and the file name change together.
QString iconaProgramma()
{
    return QStringLiteral("corvalindo");
}

QString iconaDocumento()
{
    return QStringLiteral("corvalindo-file");
}

QString pacchettoMime()
{
    QString xml =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n");
    // The values go in without XML escaping, so the table's texts must hold no & or <. The
    // extension carries its own dot: .cvs gives the glob *.cvs.
    for (const TipoFile &t : tipiFileCorvalindo()) {
        xml += QStringLiteral("  <mime-type type=\"%1\">\n").arg(t.tipoMime);
        xml += QStringLiteral("    <comment>%1</comment>\n").arg(t.descrizione);
        xml += QStringLiteral("    <icon name=\"%1\"/>\n").arg(iconaDocumento());
        xml += QStringLiteral("    <glob pattern=\"*%1\"/>\n").arg(t.estensione);
        xml += QStringLiteral("  </mime-type>\n");
    }
    xml += QStringLiteral("</mime-info>\n");
    return xml;
}

QString comandoQuotato(const QString &percorsoProgramma)
{
    QString dentro;
    for (const QChar c : percorsoProgramma) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$'))
            dentro += QLatin1Char('\\');
        // A backslash is escaped once for the quoting and once more for the string value.
        if (c == QLatin1Char('\\'))
            dentro += QStringLiteral("\\\\\\");
        // In an Exec line % starts a field code and %% stands for a plain one: /opt/a%b comes out
        // as "/opt/a%%b".
        if (c == QLatin1Char('%'))
            dentro += QLatin1Char('%');
        // The character itself follows whatever was put before it, so a backslash, with three
        // added above, ends up as four.
        dentro += c;
    }
    return QLatin1Char('"') + dentro + QLatin1Char('"');
}

QString voceDesktop(const QString &comando)
{
    QStringList tipi;
    for (const TipoFile &t : tipiFileCorvalindo())
        tipi << t.tipoMime;
    // The launcher replaces %f with the path of one file. It stays outside the quotes, where field
    // codes are allowed, so comando has to arrive already quoted.
    const QString esegui = comando + QStringLiteral(" %f");
    // All three values go in through a single arg call, which does not look for place markers
    // inside the inserted text. With chained calls, a path holding %% followed by a digit could be
    // taken for one.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Ombracolino Corvalindo\n"
                          "GenericName=Sistemi Corvalindo\n"
                          "Comment=Progetta, sviluppa, stampa e controlla i sistemi Corvalindo\n"
                          "Exec=%1\n"
                          "Icon=%2\n"
                          "Terminal=false\n"
                          "Categories=Office;\n"
                          "MimeType=%3;\n"
                          "Actions=Apri;\n"
                          "\n"
                          "[Desktop Action Apri]\n"
                          "Name=Apri\n"
                          "Exec=%1\n")
        .arg(esegui, iconaProgramma(), tipi.join(QLatin1Char(';')));
}
