#include "core/CartellaDati.h"
#include "core/ImpostazioniNonSalvabili.h"
#include "core/NomeAccorciato.h"
#include "core/PrompterScriptato.h"
#include "core/forms/ApritoreDesktop.h"
#include "core/forms/PrompterQt.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "support/StampaQt.h"
#include "support/Suggerimento.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QList<QUrl> aperti;
bool registra(const QUrl &url)
{
    aperti << url;
    return true;
}

QPushButton *pulsante(QMessageBox *box, const QString &testo)
{
    for (QAbstractButton *b : box->buttons())
        if (b->text() == testo)
            return qobject_cast<QPushButton *>(b);
    return nullptr;
}

// Asks the counter reset's question, whose Guida button opens the manual at its topic, and presses
// on each box that shows the next of pulsanti: the texts of the boxes shown, and the answer.
std::pair<QStringList, Prompter::Risposta> chiediConGuida(PrompterQt &prompter, QStringList pulsanti)
{
    QStringList visti;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || pulsanti.isEmpty())
            return;
        visti << box->text();
        QPushButton *premuto = pulsante(box, pulsanti.takeFirst());
        ASSERT_NE(premuto, nullptr) << box->text().toStdString();
        // Pressed once this timer is done: a timer does not fire in a box opened from its own timeout.
        QTimer::singleShot(0, premuto, [premuto] { QTest::mouseClick(premuto, Qt::LeftButton); });
    });
    giro.start(20);
    const auto risposta =
        prompter.messaggioConGuida("Confermi l'azzeramento dei contatori ? ", Prompter::SiNo,
                                   Prompter::Informazione, "ATTENZIONE!", 4500);
    return {visti, risposta};
}

// The lines a text is wrapped into at a width, in a font, as a label wraps it: each paragraph on lines
// of its own.
QStringList righeACapo(const QString &testo, const QFont &carattere, int larghezza)
{
    QStringList righe;
    for (const QString &paragrafo : QString(testo).remove(u'\r').split(u'\n')) {
        QTextLayout impaginato(paragrafo, carattere);
        QTextOption opzioni;
        opzioni.setWrapMode(QTextOption::WordWrap);
        impaginato.setTextOption(opzioni);
        impaginato.beginLayout();
        for (QTextLine riga = impaginato.createLine(); riga.isValid(); riga = impaginato.createLine())
            riga.setLineWidth(larghezza);
        impaginato.endLayout();
        for (int i = 0; i < impaginato.lineCount(); ++i)
            righe << paragrafo.mid(impaginato.lineAt(i).textStart(), impaginato.lineAt(i).textLength());
    }
    return righe;
}

} // namespace

// The warning of settings that cannot be written, as its box shows it (its folder where a file stands
// at the folder's name; the folder that cannot be made, and where), a path longer than a box shortens a
// name to: the path is shown whole, with nothing in it that does not show, and however narrow or wide
// the box wraps it, it starts on the line of its '<', never with "</" left alone at a line's end. The
// box stays narrower than the screen.
TEST(PrompterQt, TheSettingsWarningShowsItsLongPathWholeAndNeverBreaksItRightAfterItsBracket)
{
    QTemporaryDir radice;
    const QString profonda =
        radice.filePath(QStringLiteral("una-cartella-dal-nome-lungo/un'altra-cartella-dal-nome-lungo/e-"
                                       "ancora-una-cartella-dal-nome-lungo"));
    ASSERT_TRUE(QDir().mkpath(profonda));
    QFile ostacolo(profonda + QStringLiteral("/impostazioni"));
    ASSERT_GT(ostacolo.fileName().size(), LunghezzaNomeMostrato);
    ASSERT_TRUE(ostacolo.open(QIODevice::WriteOnly));
    ostacolo.close();
    for (const QString &file : {ostacolo.fileName() + QStringLiteral("/Corvalindo2.conf"),
                                ostacolo.fileName() + QStringLiteral("/Ombracolino/Corvalindo2.conf")}) {
        const QString avviso = avvisoImpostazioniNonSalvabili(file);
        ASSERT_TRUE(avviso.contains(u'<')) << avviso.toStdString();
        QString mostrato;
        QFont carattere;
        int larghezza = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            const auto *etichetta = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(etichetta, nullptr);
            mostrato = etichetta->text();
            carattere = etichetta->font();
            larghezza = box->frameGeometry().width();
            box->done(QMessageBox::Ok);
        });
        PrompterQt prompter;
        prompter.messaggio(avviso, Prompter::SoloOk, Prompter::Avviso, QStringLiteral("Attenzione!"));
        ASSERT_FALSE(mostrato.isEmpty());
        EXPECT_TRUE(mostrato.contains(u'<' + QDir::toNativeSeparators(ostacolo.fileName())))
            << mostrato.toStdString();
        EXPECT_FALSE(mostrato.contains(u'…')) << mostrato.toStdString();
        EXPECT_FALSE(mostrato.contains(QChar(0x2060))) << mostrato.toStdString();
        EXPECT_LT(larghezza, QGuiApplication::primaryScreen()->availableGeometry().width());
        for (int larghezzaRighe = 120; larghezzaRighe <= 720; larghezzaRighe += 3)
            for (const QString &riga : righeACapo(mostrato, carattere, larghezzaRighe)) {
                const QString letta = riga.trimmed();
                EXPECT_FALSE(letta.endsWith(u'<') || letta.endsWith(QStringLiteral("</")))
                    << "at " << larghezzaRighe << " pixels: " << letta.toStdString();
            }
    }
}

TEST(PrompterQt, TheGuidaButtonOpensTheManualAtItsTopicAndLeavesTheQuestionOpen)
{
    aperti.clear();
    impostaApritoreUrl(&registra);
    PrompterQt prompter;
    const auto [visti, risposta] = chiediConGuida(prompter, {"&Guida", "&No"});
    EXPECT_EQ(risposta, Prompter::No);
    EXPECT_EQ(visti.size(), 2) << "the question came back after the manual";
    // The desktop's openers drop anchors: the topic is reached through a page that moves on to it.
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti.first(), QUrl::fromLocalFile(paginaPonte(cartellaDati())));
    QFile ponte(aperti.first().toLocalFile());
    ASSERT_TRUE(ponte.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(ponte.readAll()).contains("/Corvalindo.html#t4500\""));

    // A plain message has no Guida button.
    bool senzaGuida = false;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        senzaGuida = pulsante(box, "&Guida") == nullptr;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(prompter.messaggio("Testo", Prompter::SiNo, Prompter::Domanda, "Titolo"), Prompter::No);
    EXPECT_TRUE(senzaGuida);
    impostaApritoreUrl(nullptr);
}

// The program's own opener on a desktop with no browser (the test platform opens nothing): the
// failure names the page the desktop was handed, the one written into the data folder, and the
// question comes back.
TEST(PrompterQt, TheGuidaButtonsFailureNamesThePageItTriedToOpen)
{
    installaApritoreDesktop();
    PrompterQt prompter;
    Prompter::set(&prompter);
    const QStringList visti = chiediConGuida(prompter, {"&Guida", "OK", "&No"}).first;
    Prompter::set(nullptr);
    impostaApritoreUrl(nullptr);
    ASSERT_EQ(visti.size(), 3) << visti.join('|').toStdString();
    EXPECT_EQ(visti[1], "Impossibile avviare il browser web per aprire il manuale d'uso:\n" +
                            QDir::toNativeSeparators(paginaPonte(cartellaDati())));
    EXPECT_TRUE(QFile::exists(paginaPonte(cartellaDati())));
    EXPECT_EQ(visti[2], visti[0]);
}

// Where the bridge page cannot be written nothing is handed over, and the user is told which file
// could not be written.
TEST(PrompterQt, ABridgePageThatCannotBeWrittenIsReported)
{
    aperti.clear();
    impostaApritoreUrl(&registra);
    const QString ponte = paginaPonte(cartellaDati());
    QFile::remove(ponte);
    ASSERT_TRUE(QDir().mkpath(ponte)) << "a folder stands where the page goes";
    PrompterScriptatoInstallato p;
    mkzApriGuida(4500);
    QDir(ponte).removeRecursively();
    impostaApritoreUrl(nullptr);
    EXPECT_TRUE(aperti.isEmpty());
    ASSERT_EQ(p.prompter.testiMessaggi().size(), 1);
    EXPECT_TRUE(p.prompter.testiMessaggi().first().startsWith(
        "Impossibile scrivere il file <" + QDir::toNativeSeparators(ponte) + "> che apre il manuale d'uso."))
        << p.prompter.testiMessaggi().first().toStdString();
}

// Work under the busy pointer that stops to ask shows the arrow over its question, and gets its
// busy pointer back once answered.
TEST(PrompterQt, AQuestionAskedUnderTheBusyPointerShowsTheArrow)
{
    PrompterQt prompter;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QList<Qt::CursorShape> sopraLaDomanda;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialogo || !dialogo->isVisible())
            return;
        sopraLaDomanda << QGuiApplication::overrideCursor()->shape();
        QTest::keyClick(dialogo, Qt::Key_Escape);
    });
    giro.start(20);
    prompter.messaggio("Sostituire il file <a.Cvc> ?", Prompter::SiNo, Prompter::Domanda, "ATTENZIONE!");
    prompter.inputBox("Inserire il numero copie:", "Stampa Cedole", "1");
    giro.stop();
    EXPECT_EQ(sopraLaDomanda, (QList<Qt::CursorShape>{Qt::ArrowCursor, Qt::ArrowCursor}));
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// A question asked while none of the program's windows is active (a request to end at a shutdown, the
// user in another program) belongs to the program's window on top, so that the window manager keeps it
// over that window: the modal dialog open, else the main window.
TEST(PrompterQt, AQuestionAskedWhileTheProgramIsNotActiveBelongsToItsWindowOnTop)
{
    QMainWindow principale;
    principale.show();
    QDialog finestraModale(&principale);
    PrompterQt prompter;
    struct Caso
    {
        const char *nome;
        bool conModale;
        QWidget *atteso;
    };
    for (const Caso &caso : {Caso{"the main window alone", false, &principale},
                             Caso{"a modal dialog over it", true, &finestraModale}}) {
        SCOPED_TRACE(caso.nome);
        if (caso.conModale) {
            finestraModale.setModal(true);
            finestraModale.show();
        }
        QWidget *proprietario = nullptr;
        bool chiesto = false;
        QTimer giro;
        QObject::connect(&giro, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            chiesto = true;
            proprietario = box->parentWidget();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        giro.start(20);
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        prompter.messaggio("Salvare le modifiche a Prova ?", Prompter::SiNoAnnulla, Prompter::Domanda,
                           "Corvalindo");
        giro.stop();
        EXPECT_TRUE(chiesto);
        EXPECT_EQ(proprietario, caso.atteso);
        finestraModale.hide();
    }
}

// An input box whose question is shorter than its title ("Stampa Cedole" asks for a count) is as
// wide as its title in the title bar's font, however large the desktop sets that type, so that the
// title bar shows it whole; the answer typed still comes back.
TEST(PrompterQt, AnInputBoxIsAsWideAsItsTitleAtTheDesktopsType)
{
    const QFont titoli = QApplication::font("QTitleBar");
    QFont grande = titoli;
    grande.setPointSizeF(titoli.pointSizeF() * 2.5);
    QApplication::setFont(grande, "QTitleBar");
    grande.setBold(true);
    const int titolo = QFontMetrics(grande).horizontalAdvance(QStringLiteral("Stampa Cedole"));
    int larghezza = 0;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        larghezza = box->width();
        QTest::keyClicks(box->findChild<QLineEdit *>(), QStringLiteral("3"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    PrompterQt prompter;
    const QString risposta = prompter.inputBox(QStringLiteral("Inserire il numero copie:"),
                                               QStringLiteral("Stampa Cedole"), QString());
    QApplication::setFont(titoli, "QTitleBar");
    EXPECT_GE(larghezza, titolo);
    EXPECT_EQ(risposta, QStringLiteral("3"));
}

namespace {

// Types testo into w key by key; a letter no key of QTest's makes (an accented one) comes as the
// key event an Italian keyboard sends for it.
void digita(QWidget *w, const QString &testo)
{
    for (const QChar lettera : testo) {
        if (lettera.unicode() < 128) {
            QTest::keyClick(w, char(lettera.unicode()));
            continue;
        }
        for (const QEvent::Type tipo : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent evento(tipo, Qt::Key_unknown, Qt::NoModifier, QString(lettera));
            QApplication::sendEvent(w, &evento);
        }
    }
}

// The save dialog as a user meets it: the file type chosen by the keyboard (`giuNelTipo` steps
// down its list), the name typed over the proposed one unless `nome` is null, then Enter. Every
// message it shows is recorded and answered with Enter.
struct Salvataggio
{
    QString scelto;
    QStringList messaggi;
    QStringList suggerimenti; // the tip of each message box: the text whole
};

Salvataggio salvaComeUtente(const QString &iniziale, const QString &filtro, int giuNelTipo,
                            const QStringList &nomi)
{
    Salvataggio esito;
    PrompterQt prompter;
    qsizetype digitati = 0;
    // Enter runs apart from the timer: a refusal's message box waits inside it, and the timer
    // does not fire again while its own handler runs.
    bool invioInCorso = false;
    QTimer giro;
    QObject::connect(&giro, &QTimer::timeout, [&] {
        QWidget *modale = QApplication::activeModalWidget();
        if (!modale || !modale->isVisible())
            return;
        if (auto *box = qobject_cast<QMessageBox *>(modale)) {
            esito.messaggi << box->text();
            esito.suggerimenti << box->toolTip();
            QTest::keyClick(box, Qt::Key_Return);
            return;
        }
        auto *dialogo = qobject_cast<QFileDialog *>(modale);
        if (!dialogo || invioInCorso || digitati > nomi.size())
            return;
        auto *tipo = dialogo->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        auto *nome = dialogo->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(tipo, nullptr);
        ASSERT_NE(nome, nullptr);
        if (digitati == 0) {
            for (int i = 0; i < giuNelTipo; ++i)
                QTest::keyClick(tipo, Qt::Key_Down);
        }
        if (digitati < nomi.size() && !nomi[digitati].isNull()) {
            QTest::keyClick(nome, Qt::Key_A, Qt::ControlModifier);
            digita(nome, nomi[digitati]);
        }
        ++digitati;
        invioInCorso = true;
        QTimer::singleShot(0, nome, [&invioInCorso, nome] {
            QTest::keyClick(nome, Qt::Key_Return);
            invioInCorso = false;
        });
    });
    giro.start(20);
    esito.scelto = prompter.salvaFile(QStringLiteral("Salva colonne"), iniziale, filtro);
    giro.stop();
    return esito;
}

} // namespace

// A name typed without an extension takes the one of the file type chosen in the dialog, so
// that the dialogs that list files by type find it again; a name with an extension stays.
TEST(PrompterQt, TheSaveDialogGivesABareNameTheExtensionOfTheChosenFileType)
{
    QTemporaryDir cartella;
    const QString qui = cartella.path() + u'/';
    const QString colonne = QStringLiteral("File colonne Corvalindo (*.Cvc *.cvc *.CVC)");
    const QString sistemaEColonne = QStringLiteral("File sistema Corvalindo (*.Cvs *.cvs *.CVS);;") + colonne;
    const QString tutti = QStringLiteral("Tutti i file Ombracolino (*.Cvc *.Cvs *.Cvr)");
    const struct
    {
        const char *caso;
        QString filtro;
        int giuNelTipo;
        QString nome; // null: Enter on the proposed name
        QString atteso;
    } casi[] = {
        {"the proposed name", colonne, 0, QString(), qui + "Rid1.Cvc"},
        {"a typed name", colonne, 0, QStringLiteral("Prova"), qui + "Prova.Cvc"},
        {"the second file type", sistemaEColonne, 1, QStringLiteral("Prova"), qui + "Prova.Cvc"},
        {"an extension typed", colonne, 0, QStringLiteral("Prova.txt"), qui + "Prova.txt"},
        {"a point in the name", colonne, 0, QStringLiteral("Sistema 1.2"), qui + "Sistema 1.2"},
        {"a file type of many extensions", tutti, 0, QStringLiteral("Prova"), qui + "Prova"},
        {"a file of any kind", QStringLiteral("Tutti i file (*)"), 0, QStringLiteral("Prova"), qui + "Prova"},
    };
    for (const auto &c : casi) {
        const Salvataggio esito = salvaComeUtente(qui + "Rid1", c.filtro, c.giuNelTipo, {c.nome});
        EXPECT_EQ(esito.scelto, c.atteso) << c.caso;
        EXPECT_TRUE(esito.messaggi.isEmpty()) << c.caso;
    }
}

// A name longer than the file system takes is refused when it is typed, with its reason, and
// the dialog waits for another.
TEST(PrompterQt, TheSaveDialogRefusesANameNoFileCanHaveAndSaysWhy)
{
    QTemporaryDir cartella;
    const QString qui = cartella.path() + u'/';
    const QString lungo = QString(128, u'è');
    const Salvataggio esito = salvaComeUtente(qui + "Rid1", QStringLiteral("File colonne Corvalindo (*.Cvc)"),
                                              0, {lungo, QStringLiteral("Corto")});
    EXPECT_EQ(esito.scelto, qui + "Corto.Cvc");
    // The box shows the path, too long to wrap, cut to its first 40 and last 39 characters; its
    // tip gives the message whole.
    const QString percorso = QStringLiteral("<") + qui + lungo + QStringLiteral(".Cvc>!");
    const QString motivo =
        QStringLiteral("\r\n\r\nIl nome del file è troppo lungo: il file system accetta "
                       "nomi di al massimo 255 byte (una lettera accentata ne occupa due).");
    EXPECT_EQ(esito.messaggi, QStringList{QStringLiteral("Impossibile salvare il file ") + percorso.left(40) +
                                          QStringLiteral("…") + percorso.right(39) + motivo});
    ASSERT_EQ(esito.suggerimenti.size(), 1);
    EXPECT_EQ(testoSuggerimento(esito.suggerimenti.front()),
              senzaACapo(QStringLiteral("Impossibile salvare il file ") + percorso + motivo));
}
