#include "Percorso.h"

#include "support/TestoPdf.h"
#include "ui/main/frmMain.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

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

// Strumenti > Configurazione, "Aggiornamenti": the account as the tab shows it; then, where an e-mail
// is given, that account typed and confirmed with OK (the message that follows read into avviso,
// where one comes, and closed with OK), else the options left with Annulla.
Guardiano::Azione accountAggiornamenti(QStringList &mostrato, Guardiano &guardiano, const QString &email = {},
                                       const QString &password = {}, QString *avviso = nullptr)
{
    return [=, &mostrato, &guardiano](QWidget &d) {
        scegliScheda(d.findChild<QTabWidget *>(QStringLiteral("SSTab1")), QStringLiteral("Aggiornamenti"));
        auto *casellaEmail = d.findChild<QLineEdit *>(QStringLiteral("txtEMail"));
        auto *casellaPassword = d.findChild<QLineEdit *>(QStringLiteral("txtPassword"));
        mostrato = QStringList{testoLetto(casellaEmail), casellaPassword->text()};
        if (email.isEmpty()) {
            premi(d, QStringLiteral("Annulla"));
            return;
        }
        scrivi(casellaEmail, email);
        scrivi(casellaPassword, password);
        if (avviso)
            guardiano.attesoTitolo(QStringLiteral("Attenzione!"), [avviso](QWidget &m) {
                *avviso = static_cast<QMessageBox &>(m).text();
                premi(m, QStringLiteral("OK"));
            });
        premi(d, QStringLiteral("OK"));
    };
}

// A report on paper: the fonts it embeds and the height of a word of its body text.
struct Carta
{
    QString font;
    double altezza = 0;
};

// Stampa > Prospetto sistema, printed from the preview to a PDF file.
Carta prospettoSuCarta(QMainWindow &finestra, Guardiano &guardiano, const QString &pdf)
{
    guardiano.atteso("frmAnteprima",
                     [&guardiano, pdf](QWidget &anteprima) { anteprimaSuPdf(anteprima, guardiano, pdf); });
    menu(finestra, {QStringLiteral("Stampa"), QStringLiteral("Prospetto sistema")});
    guardiano.attendi();
    EXPECT_GT(paginePdf(pdf), 0);
    return Carta{fontPdf(pdf).join(QLatin1Char(' ')), altezzaParolaPdf(pdf, QStringLiteral("Pronostico:"))};
}

// What a user sets in the options, one setting of each kind: a heading line of the shop, the
// folder of the systems, the report profile's body font and size, the slip printer and the
// slip's top margin.
struct Impostazioni
{
    QString riga;
    QString cartella;
    QString famiglia;
    QString punti;
    QString stampante;
    QString margine;
};

void expectImpostazioni(const Impostazioni &lette, const Impostazioni &attese, const char *quando)
{
    EXPECT_EQ(lette.riga, attese.riga) << "the first \"Dati personali\" line " << quando;
    EXPECT_EQ(lette.cartella, attese.cartella) << "\"Percorso sistemi:\" " << quando;
    EXPECT_EQ(lette.famiglia, attese.famiglia) << "the body font of \"Prospetto\" " << quando;
    EXPECT_EQ(lette.punti, attese.punti) << "the body font's size of \"Prospetto\" " << quando;
    EXPECT_EQ(lette.stampante, attese.stampante) << "the slip printer " << quando;
    EXPECT_EQ(lette.margine, attese.margine) << "the slip's \"Margine ALTO:\" " << quando;
}

// Replaces the text of a box as typed, accented letters included: Qt's test keys spell ASCII
// only, so an accented letter comes as the key of an Italian keyboard that writes it.
void scriviItaliano(QWidget *casella, const QString &testo)
{
    scrivi(casella, QString());
    if (!casella)
        return;
    for (const QChar c : testo) {
        if (c.unicode() < 0x80)
            QTest::keyClick(casella, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, casella, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }
}

QLineEdit *casella(QWidget &opzioni, const char *nome)
{
    return opzioni.findChild<QLineEdit *>(QLatin1String(nome));
}

// The path box of the "Percorso sistemi:" field.
QLineEdit *casellaCartellaSistemi(QWidget &opzioni)
{
    auto *campo = opzioni.findChild<QWidget *>(QStringLiteral("mkzPathDefault"));
    return campo ? campo->findChild<QLineEdit *>() : nullptr;
}

// The family and the size the font dialog's boxes show, in the dialog's order: family, style,
// size.
std::pair<QString, QString> carattereMostrato(QWidget &carattere)
{
    auto *font = carattere.findChild<QFontDialog *>(QStringLiteral("dlgFont"));
    if (!font) {
        ADD_FAILURE() << "no font dialog in " << qPrintable(descriviFinestra(carattere));
        return {};
    }
    const auto caselle = font->findChildren<QLineEdit *>();
    return {testoLetto(caselle.value(0)), testoLetto(caselle.value(2))};
}

// The slip printer the list shows.
QString stampanteMostrata(QWidget &opzioni)
{
    auto *stampanti = opzioni.findChild<QComboBox *>(QStringLiteral("cboSKStampante"));
    if (!stampanti || !stampanti->isVisible()) {
        ADD_FAILURE() << "the slip printer list is not in sight";
        return {};
    }
    return stampanti->currentText();
}

// Strumenti > Configurazione as the user reads it, tab by tab; closed with Annulla.
Guardiano::Azione leggiOpzioni(Impostazioni &lette, Guardiano &guardiano)
{
    return [&lette, &guardiano](QWidget &d) {
        auto *schede = d.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        scegliScheda(schede, QStringLiteral("Generale"));
        lette.riga = testoLetto(casella(d, "txtDatiPersonali1"));
        lette.cartella = testoLetto(casellaCartellaSistemi(d));
        guardiano.atteso("frmCarattere", [&lette](QWidget &f) {
            std::tie(lette.famiglia, lette.punti) = carattereMostrato(f);
            premi(f, QStringLiteral("Annulla"));
        });
        scegliScheda(schede, QStringLiteral("Prospetto"));
        premi(d, QStringLiteral("Carattere"));
        scegliScheda(schede, QStringLiteral("Schedine"));
        lette.stampante = stampanteMostrata(d);
        lette.margine = testoLetto(casella(d, "txtSKMargineAlto"));
        premi(d, QStringLiteral("Annulla"));
    };
}

// Strumenti > Configurazione: one setting of each kind typed or picked as a user does, the
// options closed with okOAnnulla. The slip printer becomes another entry of its list than the
// one it shows (the PDF output is the last one); with no printer installed the PDF output is the
// list's only entry and stays. What the font dialog showed before the pick is kept in
// mostratoPrima.
Guardiano::Azione impostaOpzioni(Impostazioni &scelte, Guardiano &guardiano, const QString &okOAnnulla,
                                 Impostazioni &mostratoPrima)
{
    return [&scelte, &guardiano, okOAnnulla, &mostratoPrima](QWidget &d) {
        auto *schede = d.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
        scegliScheda(schede, QStringLiteral("Generale"));
        scriviItaliano(casella(d, "txtDatiPersonali1"), scelte.riga);
        scrivi(casellaCartellaSistemi(d), scelte.cartella);
        guardiano.atteso("frmCarattere", [&scelte, &mostratoPrima](QWidget &f) {
            std::tie(mostratoPrima.famiglia, mostratoPrima.punti) = carattereMostrato(f);
            // The families are the dialog's first list, the sizes its third.
            const auto liste =
                f.findChild<QFontDialog *>(QStringLiteral("dlgFont"))->findChildren<QListView *>();
            scegliVoce(liste.value(0), scelte.famiglia);
            scegliVoce(liste.value(2), scelte.punti);
            premi(f, QStringLiteral("OK"));
        });
        scegliScheda(schede, QStringLiteral("Prospetto"));
        premi(d, QStringLiteral("Carattere"));
        scegliScheda(schede, QStringLiteral("Schedine"));
        auto *stampanti = d.findChild<QComboBox *>(QStringLiteral("cboSKStampante"));
        ASSERT_NE(stampanti, nullptr);
        mostratoPrima.stampante = stampanti->currentText();
        tasto(stampanti, stampanti->currentIndex() == stampanti->count() - 1 ? Qt::Key_Home : Qt::Key_End);
        scelte.stampante = stampanti->currentText();
        if (stampanti->count() > 1) {
            EXPECT_NE(scelte.stampante, mostratoPrima.stampante) << "no other slip printer picked";
        }
        scrivi(casella(d, "txtSKMargineAlto"), scelte.margine);
        premi(d, okOAnnulla);
    };
}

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
        return prospettoSuCarta(finestra(), guardiano,
                                documenti().filePath(QStringLiteral("prospetto%1.pdf").arg(++stampe)));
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
    guardiano.attesoTitolo(QStringLiteral("Ombracolino Corvalindo"),
                           [](QWidget &m) { premi(m, QStringLiteral("No")); });
    esci();
    // The program keeps the profile's font and size in its settings.
    EXPECT_EQ(QSettings().value(QStringLiteral("VP.FontName1")).toString(), serif);
    EXPECT_EQ(QSettings().value(QStringLiteral("VP.FontSize1")).toInt(), grande);
}

// Strumenti > Configurazione: a setting of each kind changed with OK, others typed over them
// and left with Annulla; the systems' folder typed, missing, is made by OK and not by Annulla. After the
// program is closed and started again the options show the ones kept with OK, a new system is saved in
// the folder chosen, and its report carries the heading line and the body font chosen.
TEST_F(Percorso, EveryKindOfSettingIsReadBackAfterARestart)
{
    nuovoSistema(QStringLiteral("Prova"));
    digitaPronostico(10);
    const QString primoPdf = documenti().filePath(QStringLiteral("prima delle opzioni.pdf"));
    const Carta prima = prospettoSuCarta(finestra(), guardiano, primoPdf);

    // The systems' folder picked is not there yet: OK makes it, Annulla makes none.
    Impostazioni scelte{QStringLiteral("Ricevitoria Caffè dello Sport"),
                        documenti().filePath(QStringLiteral("Sistemi del negozio")) + QLatin1Char('/'),
                        QStringLiteral("Liberation Serif"),
                        QStringLiteral("14"),
                        {},
                        QStringLiteral("1350")};
    Impostazioni mostrate;
    guardiano.atteso("frmOptions", impostaOpzioni(scelte, guardiano, QStringLiteral("OK"), mostrate));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    const int puntiPrima = mostrate.punti.toInt();
    ASSERT_GT(puntiPrima, 0) << qPrintable(mostrate.punti);
    EXPECT_TRUE(QFileInfo(scelte.cartella).isDir()) << "OK did not make the folder picked";

    // The options show what OK kept; other values typed over them and left with Annulla.
    Impostazioni lette;
    guardiano.atteso("frmOptions", leggiOpzioni(lette, guardiano));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    expectImpostazioni(lette, scelte, "after OK");
    Impostazioni annullate{QStringLiteral("Bar Centrale da Gino"),
                           documenti().filePath(QStringLiteral("Altrove")) + QLatin1Char('/'),
                           QStringLiteral("DejaVu Sans Mono"),
                           QStringLiteral("24"),
                           {},
                           QStringLiteral("2000")};
    guardiano.atteso("frmOptions", impostaOpzioni(annullate, guardiano, QStringLiteral("Annulla"), mostrate));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_FALSE(QFileInfo::exists(annullate.cartella)) << "a folder left with Annulla was made";

    // The program asks whether to save the system before it closes.
    guardiano.attesoTitolo(QStringLiteral("Ombracolino Corvalindo"),
                           [](QWidget &m) { premi(m, QStringLiteral("No")); });
    ASSERT_NO_FATAL_FAILURE(riavvia());

    lette = {};
    guardiano.atteso("frmOptions", leggiOpzioni(lette, guardiano));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    expectImpostazioni(lette, scelte, "after a restart");

    // A new system's File > Salva writes it, with no question, into the systems' folder.
    nuovoSistema(QStringLiteral("Negozio"));
    digitaPronostico(10);
    menu(finestra(), {QStringLiteral("File"), QStringLiteral("Salva")});
    guardiano.attendi();
    EXPECT_EQ(QDir(scelte.cartella).entryList(QDir::Files), QStringList{QStringLiteral("Negozio.Cvs")});

    // The report is headed by the shop's line and written in the font and size chosen.
    const QString pdf = documenti().filePath(QStringLiteral("dopo il riavvio.pdf"));
    const Carta carta = prospettoSuCarta(finestra(), guardiano, pdf);
    const QString testo = testoPdf(pdf);
    EXPECT_TRUE(testo.contains(scelte.riga)) << qPrintable(testo);
    EXPECT_FALSE(testo.contains(annullate.riga)) << qPrintable(testo);
    EXPECT_TRUE(carta.font.contains(QStringLiteral("LiberationSerif"))) << qPrintable(carta.font);
    EXPECT_FALSE(carta.font.contains(QStringLiteral("DejaVuSansMono"))) << qPrintable(carta.font);
    ASSERT_GT(prima.altezza, 0);
    const double rapporto = scelte.punti.toDouble() / puntiPrima;
    EXPECT_NEAR(carta.altezza / prima.altezza, rapporto, 0.1 * rapporto)
        << "words " << prima.altezza << " pt high at " << puntiPrima << " points, " << carta.altezza
        << " pt at " << qPrintable(scelte.punti);
    esci();
}

// Strumenti > Configurazione, "Aggiornamenti", on a desktop with no keyring (the tests' session has no
// bus to reach one), through the program's own keyring: OK with an account says the password cannot
// be kept, and why. The password stays in use for the run, as the options show it again; after a
// restart the e-mail is there, the password is not, and no settings file holds it.
TEST_F(Percorso, APasswordNoKeyringTakesIsToldAndKeptForTheRun)
{
    const QString email = QStringLiteral("ricevitoria@posta.it");
    const QString password = QStringLiteral("Segreta42");
    QStringList mostrato;
    QString avviso;
    guardiano.atteso("frmOptions", accountAggiornamenti(mostrato, guardiano, email, password, &avviso));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_EQ(avviso,
              QStringLiteral("La password del servizio aggiornamenti non può essere conservata: il desktop "
                             "non offre un portachiavi.\r\n\r\nLa password resta in uso fino alla "
                             "chiusura del programma; al prossimo avvio andrà inserita di nuovo (Strumenti "
                             "> Configurazione, scheda Aggiornamenti)."));

    guardiano.atteso("frmOptions", accountAggiornamenti(mostrato, guardiano));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_EQ(mostrato, (QStringList{email, password})) << "in the run";

    ASSERT_NO_FATAL_FAILURE(riavvia());
    guardiano.atteso("frmOptions", accountAggiornamenti(mostrato, guardiano));
    menu(finestra(), {QStringLiteral("Strumenti"), QStringLiteral("Configurazione")});
    guardiano.attendi();
    EXPECT_EQ(mostrato, (QStringList{email, QString()})) << "after a restart";
    for (const char *applicazione : {"Comune", "Corvalindo2"}) {
        QFile file(QSettings(QSettings::defaultFormat(), QSettings::UserScope, QStringLiteral("Ombracolino"),
                             QLatin1String(applicazione))
                       .fileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << applicazione;
        EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << applicazione;
    }
    esci();
}
