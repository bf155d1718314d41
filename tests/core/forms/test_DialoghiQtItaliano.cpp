/*
 * Opens the input box, the file dialogs and the print dialog, gathers the texts they hold and
 * checks that the Italian ones are present and, for each dialog, that their English counterparts
 * are absent. A modal dialog blocks the call that opens it, so the reading is done by a timer that
 * fires inside the dialog's own event loop and then closes it, which lets the call return.
 * Standard buttons need no dialog on screen and are compared directly.
 */
#include "core/Localizzazione.h"
#include "core/forms/PrompterQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every visible text of a dialog: its labels, group titles and buttons.
QStringList testi(const QWidget &dialogo)
{
    // The search goes down through all levels and does not look at visibility, so a hidden child's
    // text is listed too. Texts keep their mnemonic mark, which is why the expectations are
    // written like "&Apri".
    QStringList visti;
    for (const QLabel *l : dialogo.findChildren<QLabel *>())
        visti << l->text();
    for (const QGroupBox *g : dialogo.findChildren<QGroupBox *>())
        visti << g->title();
    for (const QAbstractButton *b : dialogo.findChildren<QAbstractButton *>())
        visti << b->text();
    return visti;
}

// Reads the next modal dialog as a user sees it, then closes it with Esc.
QStringList leggiDialogo(const std::function<void()> &apri)
{
    QStringList visti;
    QString titolo;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        QWidget *dialogo = QApplication::activeModalWidget();
        // Until the dialog is on screen the timer just tries again 10 ms later.
        if (!dialogo || !dialogo->isVisible())
            return;
        giro.stop();
        // Texts and title are copied before Esc, since the dialog may be gone once the call that
        // opened it returns.
        visti = testi(*dialogo);
        titolo = dialogo->windowTitle();
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    giro.start(10);
    apri();
    // The title goes last, where the tests find it with last(); if no dialog had opened, the list
    // would hold just an empty title.
    return visti << titolo;
}

class DialoghiQtItaliano : public testing::Test
{
protected:
    // The program's own start-up routine, as main() runs it.
    DialoghiQtItaliano() { impostaLocaleItaliano(); }
    // As a member it is built before the constructor's body sets the locale; its dialogs open
    // later, in the tests, with the locale in place.
    PrompterQt prompter;
};

} // namespace

TEST_F(DialoghiQtItaliano, TheInputBoxAndTheStandardButtonsSpeakItalian)
{
    const QStringList inputBox =
        leggiDialogo([&] { prompter.inputBox("Inserire il nome del nuovo sistema:", "Nuovo", ""); });
    EXPECT_TRUE(inputBox.contains("Annulla")) << inputBox.join('|').toStdString();
    EXPECT_FALSE(inputBox.contains("Cancel")) << inputBox.join('|').toStdString();

    const std::pair<QDialogButtonBox::StandardButton, const char *> pulsanti[] = {
        {QDialogButtonBox::Ok, "OK"},         {QDialogButtonBox::Cancel, "Annulla"},
        {QDialogButtonBox::Yes, "&Sì"},       {QDialogButtonBox::No, "&No"},
        {QDialogButtonBox::Close, "Chiudi"},  {QDialogButtonBox::Save, "Salva"},
        {QDialogButtonBox::Open, "Apri"},     {QDialogButtonBox::Apply, "Applica"},
        {QDialogButtonBox::Help, "Aiuto"},    {QDialogButtonBox::Abort, "Interrompi"},
        {QDialogButtonBox::Retry, "Riprova"}, {QDialogButtonBox::Ignore, "Ignora"},
    };
    QDialogButtonBox scatola;
    QMessageBox box;
    for (const auto &[pulsante, testo] : pulsanti) {
        EXPECT_EQ(scatola.addButton(pulsante)->text(), QString::fromUtf8(testo)) << testo;
        // The two enums give a standard button the same value, so one table serves both kinds of
        // box.
        EXPECT_EQ(box.addButton(QMessageBox::StandardButton(int(pulsante)))->text(), QString::fromUtf8(testo))
            << testo;
    }
    // The temporary dialog lives until the end of the statement, long enough for its button to be
    // read.
    EXPECT_EQ(QProgressDialog().findChild<QPushButton *>()->text(), "Annulla");
}

TEST_F(DialoghiQtItaliano, TheFileDialogsSpeakItalianUnderTheirOwnTitles)
{
    const QStringList apri =
        leggiDialogo([&] { prompter.apriFile("Filtro da disco", QDir::tempPath(), ""); });
    for (const char *testo : {"Cerca in:", "&Nome del file:", "File di tipo:", "&Apri", "Annulla"})
        EXPECT_TRUE(apri.contains(QString::fromUtf8(testo))) << testo << ": " << apri.join('|').toStdString();
    EXPECT_EQ(apri.last(), "Filtro da disco");

    const QStringList salva =
        leggiDialogo([&] { prompter.salvaFile("Salva con nome", QDir::tempPath(), ""); });
    EXPECT_TRUE(salva.contains("&Salva")) << salva.join('|').toStdString();
    EXPECT_EQ(salva.last(), "Salva con nome");

    const QStringList multipli =
        leggiDialogo([&] { prompter.apriFileMultipli("Cancellazione File", QDir::tempPath(), ""); });
    EXPECT_TRUE(multipli.contains("&Apri")) << multipli.join('|').toStdString();
    // contains() compares whole entries, mnemonic included: "Cancel" matches a button with exactly
    // that text, not a longer sentence with the word in it.
    for (const QStringList &visti : {apri, salva, multipli})
        for (const char *inglese : {"Look in:", "File &name:", "Files of type:", "&Open", "&Save", "Cancel"})
            EXPECT_FALSE(visti.contains(inglese)) << inglese;
}

// The catalogue leaves a few texts of the print dialog in English; the program fills them in.
TEST_F(DialoghiQtItaliano, ThePrintDialogSpeaksItalian)
{
    QPrinter stampante;
    QPrintDialog dialogo(&stampante);
    // The dialog is a local variable, so it outlives Esc and its tool tips can still be read
    // below.
    const QStringList visti = leggiDialogo([&] { dialogo.exec(); });
    for (const char *testo : {"Stampante", "Stam&pa", "&Opzioni >>", "Annulla", "Stampa fronte/retro",
                              "Disattivata", "Rilegatura sul lato lungo", "Pagine"})
        EXPECT_TRUE(visti.contains(QString::fromUtf8(testo)))
            << testo << ": " << visti.join('|').toStdString();
    for (const char *inglese : {"Printer", "&Print", "&Options >>", "Cancel", "Double Sided Printing", "Off",
                                "Long side binding", "Pages"})
        EXPECT_FALSE(visti.contains(inglese)) << inglese;
    // Tool tips are not among the texts gathered above, so they are checked on each child widget;
    // an empty one passes.
    for (const QWidget *w : dialogo.findChildren<QWidget *>())
        EXPECT_FALSE(w->toolTip().startsWith("Specify")) << w->toolTip().toStdString();
}
