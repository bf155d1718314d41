#include "Percorso.h"

#include "core/avvio/Versione.h"
#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QFontDialog>
#include <QListView>
#include <QSettings>
#include <QTabWidget>

namespace {

// The body font of the first print profile ("Prospetto") as the font dialog shows it, then one
// picked from its own lists of families and sizes; the options closed with okOAnnulla.
Guardiano::Azione carattereProspetto(const QString &famiglia, int punti, int &puntiPrima,
                                     Guardiano &guardiano, const QString &okOAnnulla)
{
    return [=, &puntiPrima, &guardiano](QWidget &d) {
        guardiano.atteso("frmCarattere", [famiglia, punti, &puntiPrima](QWidget &f) {
            auto *font = f.findChild<QFontDialog *>(QStringLiteral("dlgFont"));
            ASSERT_NE(font, nullptr);
            expectTestiQt(*font, {QStringLiteral("Carattere"), QStringLiteral("Dimensione")});
            puntiPrima = font->currentFont().pointSize();
            // The families are the dialog's first list, the sizes its third.
            const auto liste = font->findChildren<QListView *>();
            scegliVoce(liste.value(0), famiglia);
            scegliVoce(liste.value(2), QString::number(punti));
            EXPECT_EQ(font->currentFont().family(), famiglia);
            EXPECT_EQ(font->currentFont().pointSize(), punti);
            premi(f, QStringLiteral("OK"));
        });
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Prospetto"));
        premi(d, QStringLiteral("Carattere"));
        premi(d, okOAnnulla);
    };
}

// A report on paper: the fonts it embeds and the height of a word of its body text.
struct Carta
{
    QString font;
    double altezza = 0;
};

} // namespace

// Strumenti > Configurazione: the report profile's font and size changed, the next report prints
// with them; a change closed with Annulla leaves the settings and the report as they were.
TEST_F(Percorso, APrintProfilesFontInTheNextReport)
{
    nuovoSistema(QStringLiteral("Opzioni"));
    digitaPronostico(10);

    // Stampa > Prospetto sistema, printed from the preview to a PDF.
    int stampe = 0;
    auto prospetto = [&] {
        const QString pdf = documenti().filePath(QStringLiteral("prospetto%1.pdf").arg(++stampe));
        guardiano.atteso("frmAnteprima",
                         [&](QWidget &anteprima) { anteprimaSuPdf(anteprima, guardiano, pdf); });
        menu(finestra(), {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
        guardiano.attendi();
        EXPECT_GT(paginePdf(pdf), 0);
        return Carta{fontPdf(pdf).join(QLatin1Char(' ')),
                     altezzaParolaPdf(pdf, QStringLiteral("Pronostico:"))};
    };
    const QString serif = QStringLiteral("DejaVu Serif");
    constexpr int grande = 16;
    const Carta prima = prospetto();
    ASSERT_FALSE(prima.font.contains(QStringLiteral("DejaVuSerif")));

    int puntiPrima = 0;
    guardiano.atteso("frmOptions",
                     carattereProspetto(serif, grande, puntiPrima, guardiano, QStringLiteral("OK")));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    const Carta scelta = prospetto();
    EXPECT_TRUE(scelta.font.contains(QStringLiteral("DejaVuSerif"))) << qPrintable(scelta.font);
    // The body text grows with the size chosen.
    ASSERT_GT(puntiPrima, 0);
    ASSERT_GT(prima.altezza, 0);
    EXPECT_NEAR(scelta.altezza / prima.altezza, double(grande) / puntiPrima, 0.1 * grande / puntiPrima)
        << "words " << prima.altezza << " pt high at " << puntiPrima << " points, " << scelta.altezza
        << " pt at " << grande;

    // Another font and size, then Annulla: the report keeps the font chosen before, and so does
    // the profile when the options open again.
    int puntiMostrati = 0;
    guardiano.atteso("frmOptions", carattereProspetto(QStringLiteral("DejaVu Sans Mono"), 24, puntiMostrati,
                                                      guardiano, QStringLiteral("Annulla")));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_EQ(puntiMostrati, grande);
    const Carta annullata = prospetto();
    EXPECT_TRUE(annullata.font.contains(QStringLiteral("DejaVuSerif"))) << qPrintable(annullata.font);
    EXPECT_FALSE(annullata.font.contains(QStringLiteral("DejaVuSansMono"))) << qPrintable(annullata.font);
    EXPECT_EQ(annullata.altezza, scelta.altezza);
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
    // The program keeps the profile's font and size in its settings.
    EXPECT_EQ(QSettings().value(QStringLiteral("VP.FontName1")).toString(), serif);
    EXPECT_EQ(QSettings().value(QStringLiteral("VP.FontSize1")).toInt(), grande);
}
