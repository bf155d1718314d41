#include "core/Localizzazione.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Texts of Qt's print dialog and its printer properties that Qt's Italian catalogue does not
// translate. Asked only after the catalogue, so they fill its gaps and never override it.
class TestiQtMancanti final : public QTranslator
{
public:
    QString translate(const char *, const char *testo, const char *, int) const override
    {
        static const QHash<QString, QString> italiano = {
            {QStringLiteral("Double Sided Printing"), QStringLiteral("Stampa fronte/retro")},
            {QStringLiteral("Off"), QStringLiteral("Disattivata")},
            {QStringLiteral("Long side binding"), QStringLiteral("Rilegatura sul lato lungo")},
            {QStringLiteral("Short side binding"), QStringLiteral("Rilegatura sul lato corto")},
            {QStringLiteral("Pages"), QStringLiteral("Pagine")},
            {QStringLiteral(
                 "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
                 "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."),
             QStringLiteral("Indicare pagine o intervalli separati da virgole; un intervallo è dato da due "
                            "numeri separati da un trattino. Ad esempio 3,5-7,9 stampa le pagine 3, 5, 6, 7 "
                            "e 9.")},
            {QStringLiteral("Invalid Pages Definition"), QStringLiteral("Pagine non valide")},
            {QStringLiteral("%1 does not follow the correct syntax. Please use ',' to separate ranges and "
                            "pages, '-' to define ranges and make sure ranges do not intersect with each "
                            "other."),
             QStringLiteral("%1 non è scritto correttamente: separare pagine e intervalli con ',', indicare "
                            "gli intervalli con '-' e fare in modo che non si sovrappongano.")},
            {QStringLiteral("Page Setup Conflicts"),
             QStringLiteral("Impostazioni della pagina in conflitto")},
            {QStringLiteral("There are conflicts in page setup options. Do you want to fix them?"),
             QStringLiteral("Alcune impostazioni della pagina sono in conflitto. Correggerle?")},
            {QStringLiteral("Advanced Option Conflicts"), QStringLiteral("Opzioni avanzate in conflitto")},
            {QStringLiteral("There are conflicts in some advanced options. Do you want to fix them?"),
             QStringLiteral("Alcune opzioni avanzate sono in conflitto. Correggerle?")},
            {QStringLiteral("Duplex Settings Conflicts"),
             QStringLiteral("Impostazioni fronte/retro in conflitto")},
            {QStringLiteral("There are conflicts in duplex settings. Do you want to fix them?"),
             QStringLiteral("Le impostazioni fronte/retro sono in conflitto. Correggerle?")},
            {QStringLiteral("There are conflicts in some options. Please fix them."),
             QStringLiteral("Alcune opzioni sono in conflitto: correggerle.")},
            {QStringLiteral("Advanced"), QStringLiteral("Avanzate")},
            {QStringLiteral("CUPS Banner page"), QStringLiteral("Pagine di separazione")},
            {QStringLiteral("Banner page at start"), QStringLiteral("Pagina di separazione iniziale")},
            {QStringLiteral("Banner page at end"), QStringLiteral("Pagina di separazione finale")},
            {QStringLiteral("Print Device Input Slot"), QStringLiteral("Alimentazione della carta")},
            {QStringLiteral("Print Device Output Bin"), QStringLiteral("Raccoglitore di uscita")},
        };
        return italiano.value(QString::fromUtf8(testo));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void impostaLocaleItaliano()
{
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    // Qt's dialogs speak English unless given Qt's own Italian catalogue, whatever the desktop's
    // language; it is loaded by name, so the process locale plays no part. Without the catalogue
    // (a system that lacks it) they stay English and the program works on.
    static QTranslator catalogoQt;
    static TestiQtMancanti testiMancanti;
    if (catalogoQt.isEmpty() &&
        !catalogoQt.load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return;
    // Installed once however often this runs; the last installed is asked first.
    QCoreApplication::removeTranslator(&catalogoQt);
    QCoreApplication::removeTranslator(&testiMancanti);
    QCoreApplication::installTranslator(&testiMancanti);
    QCoreApplication::installTranslator(&catalogoQt);
}
