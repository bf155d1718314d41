#include "Percorso.h"

#include "core/avvio/Versione.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QFontDialog>
#include <QListView>
#include <QSettings>
#include <QTabWidget>

namespace {

// The body font of the first print profile ("Prospetto"), picked from the font dialog's own
// list of families, then the options closed with okOAnnulla.
Guardiano::Azione carattereProspetto(const QString &famiglia, Guardiano &guardiano, const QString &okOAnnulla)
{
    return [=, &guardiano](QWidget &d) {
        guardiano.atteso("frmCarattere", [famiglia](QWidget &f) {
            auto *font = f.findChild<QFontDialog *>(QStringLiteral("dlgFont"));
            ASSERT_NE(font, nullptr);
            // The families are the dialog's first list.
            scegliVoce(font->findChildren<QListView *>().value(0), famiglia);
            EXPECT_EQ(font->currentFont().family(), famiglia);
            premi(f, QStringLiteral("OK"));
        });
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Prospetto"));
        premi(d, QStringLiteral("Carattere"));
        premi(d, okOAnnulla);
    };
}

} // namespace

// Strumenti > Configurazione: the report profile's font changed, the next report preview prints
// with it; a change closed with Annulla leaves the settings and the report as they were.
TEST_F(Percorso, APrintProfilesFontInTheNextReport)
{
    nuovoSistema(QStringLiteral("Opzioni"));
    digitaPronostico(10);

    // Stampa > Prospetto sistema, printed from the preview to a PDF: the fonts it embeds.
    int stampe = 0;
    auto fontDelProspetto = [&] {
        const QString pdf = documenti().filePath(QStringLiteral("prospetto%1.pdf").arg(++stampe));
        guardiano.atteso("frmAnteprima",
                         [&](QWidget &anteprima) { anteprimaSuPdf(anteprima, guardiano, pdf); });
        menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
        guardiano.attendi();
        EXPECT_GT(paginePdf(pdf), 0);
        return fontPdf(pdf).join(QLatin1Char(' '));
    };
    const QString serif = QStringLiteral("DejaVu Serif");
    ASSERT_FALSE(fontDelProspetto().contains(QStringLiteral("DejaVuSerif")));

    guardiano.atteso("frmOptions", carattereProspetto(serif, guardiano, QStringLiteral("OK")));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_TRUE(fontDelProspetto().contains(QStringLiteral("DejaVuSerif")));

    // Another font, then Annulla: the report keeps the font chosen before, and so does the
    // profile when the options open again.
    guardiano.atteso("frmOptions", carattereProspetto(QStringLiteral("DejaVu Sans Mono"), guardiano,
                                                      QStringLiteral("Annulla")));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    const QString font = fontDelProspetto();
    EXPECT_TRUE(font.contains(QStringLiteral("DejaVuSerif"))) << qPrintable(font);
    EXPECT_FALSE(font.contains(QStringLiteral("DejaVuSansMono"))) << qPrintable(font);
    QString mostrato;
    guardiano.atteso("frmOptions", [&mostrato, this](QWidget &d) {
        guardiano.atteso("frmCarattere", [&mostrato](QWidget &f) {
            mostrato = f.findChild<QFontDialog *>(QStringLiteral("dlgFont"))->currentFont().family();
            premi(f, QStringLiteral("Annulla"));
        });
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Prospetto"));
        premi(d, QStringLiteral("Carattere"));
        premi(d, QStringLiteral("Annulla"));
    });
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_EQ(mostrato, serif);

    // The program asks whether to save the system before it closes.
    guardiano.attesoTitolo(nomeProdotto(), [](QWidget &m) { premi(m, QStringLiteral("No")); });
    esci();
    // The program keeps the profile's font in its settings.
    EXPECT_EQ(QSettings().value(QStringLiteral("VP.FontName1")).toString(), serif);
}
