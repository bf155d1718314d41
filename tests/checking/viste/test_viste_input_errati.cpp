/*
 * Feeds damaged column files to three views and checks that each copes with them and leaves the
 * disk as it was. A timer-driven helper plays the user: it finds whichever modal window is open,
 * sends it a few keys and rejects it, so that the blocking calls return. Scripted answers stand in
 * for the prompts. The fixture adds up opened windows and messages over all the files, and the
 * test finally requires a fair number of both.
 */
#include "../strumenti/CartellaProva.h"

#include "checking/forms/frmAnalisi.h"
#include "checking/forms/frmColonneVideo.h"
#include "checking/forms/frmVerificaVincite.h"
#include "core/PrompterScriptato.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>
#include <random>

namespace {

// Uses, then closes, every window that opens while it lives, as a user trying it would.
class SuOgniFinestra
{
public:
    explicit SuOgniFinestra(std::function<void(QDialog &)> uso) : m_uso(std::move(uso))
    {
        // The timer has to tick inside the event loop of a modal window, because the code that
        // opened the window is blocked until it closes.
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            // The last condition keeps a window from being used a second time when its own use
            // runs the event loop and lets the timer tick again.
            if (!d || !d->isVisible() || d == m_inUso)
                return;
            m_inUso = d;
            ++aperte;
            m_uso(*d);
            d->reject();
            m_inUso = nullptr;
        });
        m_timer.start();
    }
    int aperte = 0;

private:
    std::function<void(QDialog &)> m_uso;
    QTimer m_timer;
    QDialog *m_inUso = nullptr;
};

class VisteInputErrati : public CartellaProva
{
protected:
    // Each view on a damaged file: its message or a usable window, the file as it was, and no
    // file written beside it.
    void prova(const QByteArray &danneggiato)
    {
        const QString file = percorso("danneggiato.Cvc");
        FileProva::scrivi(file, danneggiato);
        // Listed after the damaged file has been written, so that file belongs to the expected
        // content of the folder.
        const QStringList prima = QDir(m_cartella.path()).entryList(QDir::Files);
        p.prompter.azzera();
        // The four queued answers grow in length and mix digits with nonsense: "0", "77", ">>>"
        // and "EEEE".
        for (int i = 0; i < 4; ++i)
            p.prompter.rispondiTesto(QString::fromLatin1(QByteArray(1 + i, char(0x30 + i * 7))));
        SuOgniFinestra usa([](QDialog &d) {
            QTest::keyClick(&d, Qt::Key_Plus);
            QTest::keyClick(&d, Qt::Key_T, Qt::ControlModifier);
            QTest::keyClick(&d, Qt::Key_Minus);
        });
        frmAnalisi().RunMe(file, QString());
        // The last argument varies with the file length between 1 and 3; a file of 40 bytes gives
        // 2.
        frmColonneVideo().RunMe(file, QString(), 1 + int(danneggiato.size() % 3));
        frmVerificaVincite verifica;
        verifica.findChild<QLineEdit *>(QStringLiteral("txtNomeFile0"))->setText(file);
        verifica.findChild<QLineEdit *>(QStringLiteral("txtNomeFile1"))->setText(file);
        // The zero timer fires only once exec runs its event loop, so the Return key arrives when
        // the window is already open.
        QTimer::singleShot(0, &verifica, [&verifica] { QTest::keyClick(&verifica, Qt::Key_Return); });
        verifica.exec();
        // A failed assertion leaves only this helper: the caller goes on with the next damaged
        // file, and the two totals miss this one.
        ASSERT_EQ(FileProva::leggi(file), danneggiato);
        ASSERT_EQ(QDir(m_cartella.path()).entryList(QDir::Files), prima);
        aperte += usa.aperte;
        messaggi += int(p.prompter.testiMessaggi().size());
    }

    PrompterScriptatoInstallato p;
    int aperte = 0;
    int messaggi = 0;
};

} // namespace

TEST_F(VisteInputErrati, EveryTruncationAndRandomDamageGivesAMessageOrAUsableWindow)
{
    std::vector<Colonna> colonne = FileProva::integrale(11);
    colonne.resize(3);
    const QByteArray buono = FileProva::byte(colonne, FileProva::codaProva(0x7FF, 3));
    // The fixed seed makes the random damage the same on every run, so a failure can be
    // reproduced.
    std::mt19937 caso(21);
    FileProva::perOgniDanno(buono, 40, caso, [this](const QByteArray &danneggiato) { prova(danneggiato); });
    prova(buono);
    // Both outcomes were met: windows that opened, and messages instead.
    EXPECT_GT(aperte, 20);
    EXPECT_GT(messaggi, 20);
}
