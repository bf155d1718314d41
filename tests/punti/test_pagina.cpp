/*
 * Drives the CPGenerale property page through its own widgets and checks what reaches the MkzPunti
 * controls selected on it. Pagina loads two controls with different starting values into the page,
 * then the tests type, tab and click on child widgets found by object name. Results are read back
 * from the page and from the controls, and MessaggiRegistrati collects the messages shown where a
 * test cares about them. Because the two controls start apart, a check on both can tell settings
 * that were applied from settings that were left alone.
 */
#include "MessaggiRegistrati.h"
#include "punti/CPGenerale.h"
#include "punti/MkzPunti.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Only primo is configured. secondo keeps the 0 to 10 range of a new control, so a refused apply
// must leave 1 to 14 on one and 0 to 10 on the other.
struct Pagina
{
    CPGenerale pagina;
    MkzPunti primo;
    MkzPunti secondo;

    explicit Pagina(bool mostra = true)
    {
        primo.setPunteggioMassimo(14);
        primo.setPunteggioMinimo(1);
        primo.setLabelPresenze(QStringLiteral("P:"));
        primo.setLedStyle(MkzPunti::mkzLSRettangolo);
        // The order of the list matters: the page fills its fields from the first control, which
        // is why the tests expect 1, 14 and "P:" at the start.
        pagina.SelectionChanged({&primo, &secondo});
        if (mostra) {
            pagina.show();
            // Keyboard focus exists only in the active window. Without this,
            // QApplication::focusWidget() could be null and the tab order and focus checks would
            // have nothing to look at.
            QApplication::setActiveWindow(&pagina);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&pagina));
        }
    }

    template <typename T = QWidget>
    T *parte(const char *nome)
    {
        // Gives null when no child has both this name and this type. The callers use the pointer
        // directly, so the names passed in must match the page's object names.
        return pagina.findChild<T *>(QString::fromLatin1(nome));
    }

    void scrivi(const char *casella, const QString &testo)
    {
        auto *riga = parte<QLineEdit>(casella);
        riga->setFocus();
        // Selecting everything and pressing Backspace empties the field through real key events,
        // so the page sees an edit as it would from a user, and the new text does not mix with the
        // old.
        riga->selectAll();
        QTest::keyClick(riga, Qt::Key_Backspace);
        QTest::keyClicks(riga, testo);
    }

    void applica() { QTest::mouseClick(parte<QPushButton>("cmdApplica"), Qt::LeftButton); }
};

TEST(CPGenerale, MostraIlPrimoControlloSenzaNienteDaApplicare)
{
    Pagina p;
    EXPECT_EQ(p.pagina.windowTitle(), QStringLiteral("Generale"));
    EXPECT_EQ(p.parte<QLineEdit>("txtPunteggioMin")->text(), QStringLiteral("1"));
    EXPECT_EQ(p.parte<QLineEdit>("txtPunteggioMax")->text(), QStringLiteral("14"));
    EXPECT_EQ(p.parte<QLineEdit>("txtPresenze")->text(), QStringLiteral("P:"));
    EXPECT_EQ(p.parte<QLineEdit>("txtRecuperi")->text(), QString());
    EXPECT_EQ(p.parte<QLineEdit>("txtLivello")->text(), QStringLiteral("Livello:"));
    EXPECT_FALSE(p.parte<QCheckBox>("chkDisattivaRecuperi")->isChecked());
    EXPECT_TRUE(p.parte<QRadioButton>("optRettangoli")->isChecked());
    EXPECT_FALSE(p.parte<QLabel>("picStyleLed")->pixmap().isNull());
    EXPECT_FALSE(p.pagina.Changed());
    EXPECT_FALSE(p.parte<QPushButton>("cmdApplica")->isEnabled());

    // The first six places of the tab order.
    p.parte("txtPunteggioMin")->setFocus();
    // The starting field plus five Tab presses give the six names compared below.
    QStringList ordine{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ordine.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(ordine, (QStringList{"txtPunteggioMin", "txtPunteggioMax", "chkDisattivaRecuperi",
                                   "txtPresenze", "txtRecuperi", "txtLivello"}));
}

struct CasoIntervallo
{
    const char *nome;
    QString minimo, massimo;
    // Empty when the pair is accepted; otherwise the single message expected.
    QString messaggio;
    const char *fuoco;
    // Compared only for accepted rows. A refused row is checked against the starting range of each
    // control.
    int minimoDopo, massimoDopo;
};

TEST(CPGenerale, ControlloDellIntervallo)
{
    const QString msgMin = QStringLiteral("Valore di 'Punteggio Minimo non valido!");
    const QString msgMax = QStringLiteral("Valore di 'Punteggio Massimo non valido!");
    // "2.5" becomes 2 and "10.5" becomes 10 because halves go to the even neighbour. "30.4" is
    // refused although it would round to 30, so the limit applies to the number as typed. " 1 2"
    // loses its spaces and reads 12, and "&H14" is hexadecimal, 16 + 4 = 20. The last row puts the
    // new minimum, 20, above the old maximum of both controls and must still be accepted.
    const CasoIntervallo casi[] = {
        {"minimo senza numero vale 0", "abc", "10", {}, nullptr, 0, 10},
        {"massimo 30", "0", "30", {}, nullptr, 0, 30},
        {"massimo 31", "0", "31", msgMax, "txtPunteggioMax", 1, 14},
        {"minimo -1", "-1", "10", msgMin, "txtPunteggioMin", 1, 14},
        {"minimo sopra il massimo: messaggio del minimo", "8", "5", msgMin, "txtPunteggioMin", 1, 14},
        {"massimo 30.4 rifiutato", "0", "30.4", msgMax, "txtPunteggioMax", 1, 14},
        {"mezzi arrotondati al pari", "2.5", "10.5", {}, nullptr, 2, 10},
        {"spazi ovunque ed esadecimale", " 1 2", "&H14", {}, nullptr, 12, 20},
        {"minimo sopra il massimo attuale del controllo", "20", "25", {}, nullptr, 20, 25},
    };
    for (const CasoIntervallo &caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Created before the page, so it is in place for any message and outlives the page. Both
        // are new for each row, so no row depends on the one before.
        MessaggiRegistrati messaggi;
        Pagina p;
        p.scrivi("txtPunteggioMin", caso.minimo);
        p.scrivi("txtPunteggioMax", caso.massimo);
        EXPECT_TRUE(p.parte<QPushButton>("cmdApplica")->isEnabled());
        p.applica();
        EXPECT_EQ(messaggi.messaggi, caso.messaggio.isEmpty() ? QStringList() : QStringList{caso.messaggio});
        for (MkzPunti *c : {&p.primo, &p.secondo}) {
            const bool rifiutato = !caso.messaggio.isEmpty();
            EXPECT_EQ(c->PunteggioMinimo(), rifiutato ? (c == &p.primo ? 1 : 0) : caso.minimoDopo);
            EXPECT_EQ(c->PunteggioMassimo(), rifiutato ? (c == &p.primo ? 14 : 10) : caso.massimoDopo);
        }
        // A refused apply leaves the page marked as changed, so the edit is still pending; a
        // successful one clears the mark.
        EXPECT_EQ(p.pagina.Changed(), !caso.messaggio.isEmpty());
        if (caso.fuoco) {
            EXPECT_EQ(QApplication::focusWidget(), p.parte(caso.fuoco));
        }
    }
}

TEST(CPGenerale, ApplicaLeStesseImpostazioniATuttiISelezionati)
{
    MessaggiRegistrati messaggi;
    Pagina p;
    p.scrivi("txtPresenze", QStringLiteral("Pres."));
    p.scrivi("txtRecuperi", QStringLiteral("Rec."));
    p.scrivi("txtLivello", QStringLiteral("Liv."));
    auto *disattiva = p.parte<QCheckBox>("chkDisattivaRecuperi");
    // The click lands near the left edge at half height, on the indicator. The centre of a
    // stretched check box or radio button can fall outside the area that reacts.
    QTest::mouseClick(disattiva, Qt::LeftButton, Qt::NoModifier, QPoint(4, disattiva->height() / 2));
    auto *quadrato = p.parte<QRadioButton>("optQuadrato");
    QTest::mouseClick(quadrato, Qt::LeftButton, Qt::NoModifier, QPoint(4, quadrato->height() / 2));
    ASSERT_TRUE(quadrato->isChecked());
    QTest::mouseClick(p.parte("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(p.pagina.result(), QDialog::Accepted);
    // The range was not edited, yet secondo moves from 0 to 10 to 1 to 14: applying writes the
    // range fields along with the edited ones.
    for (MkzPunti *c : {&p.primo, &p.secondo}) {
        EXPECT_EQ(c->LabelPresenze(), QStringLiteral("Pres."));
        EXPECT_EQ(c->LabelRecuperi(), QStringLiteral("Rec."));
        EXPECT_EQ(c->LabelLivello(), QStringLiteral("Liv."));
        EXPECT_EQ(c->DisattivaRecuperi(), 1);
        EXPECT_EQ(c->LedStyle(), MkzPunti::mkzLSQuadrato);
        EXPECT_EQ(c->PunteggioMinimo(), 1);
        EXPECT_EQ(c->PunteggioMassimo(), 14);
        // A new control is 1020 twips high; with these settings, recoveries off among them, both
        // must come down to 720.
        EXPECT_EQ(c->AltezzaTwips(), 720);
    }
    EXPECT_EQ(messaggi.messaggi, QStringList());
}

TEST(CPGenerale, OkRifiutatoResta_AnnullaNonApplica)
{
    MessaggiRegistrati messaggi;
    Pagina p;
    p.scrivi("txtPunteggioMax", QStringLiteral("40"));
    // 40 is above the limit of 30, so OK has to show one message and keep the page open instead of
    // accepting.
    QTest::mouseClick(p.parte("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(p.pagina.isVisible());
    EXPECT_EQ(messaggi.messaggi.size(), 1);

    p.scrivi("txtPresenze", QStringLiteral("Nuova"));
    QTest::mouseClick(p.parte("cmdAnnulla"), Qt::LeftButton);
    EXPECT_FALSE(p.pagina.isVisible());
    EXPECT_EQ(p.primo.LabelPresenze(), QStringLiteral("P:"));
    EXPECT_EQ(p.primo.PunteggioMassimo(), 14);
}

TEST(CPGenerale, StileSconosciutoNonVieneScritto)
{
    MkzPunti strano;
    // The cast makes a style that none of the three radio buttons stands for, and the setter keeps
    // it as given.
    strano.setLedStyle(MkzPunti::mkzLedStyle(5));
    CPGenerale pagina;
    pagina.SelectionChanged({&strano});
    for (const char *nome : {"optSpera", "optRettangoli", "optQuadrato"})
        EXPECT_FALSE(pagina.findChild<QRadioButton *>(QString::fromLatin1(nome))->isChecked()) << nome;
    auto *presenze = pagina.findChild<QLineEdit *>(QStringLiteral("txtPresenze"));
    QTest::keyClicks(presenze, QStringLiteral("X"));
    ASSERT_TRUE(pagina.Changed());
    EXPECT_TRUE(pagina.ApplyChanges());
    // With no radio button checked there is no style to write, so 5 survives while the edited
    // label goes through.
    EXPECT_EQ(int(strano.LedStyle()), 5);
    EXPECT_EQ(strano.LabelPresenze(), QStringLiteral("X"));
}

} // namespace
