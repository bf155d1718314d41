/*
 * Gives the tests of the AND editors a common way to open any editor by name, play the user in it
 * and compare the resulting system. A table maps each name to a function that creates the editor
 * and runs it on a system. The caller passes an action, often built from the press, click and type
 * helpers, which runs while the editor is open. Systems are compared and copied through their file
 * bytes, and a guard object swaps the archive folder for a temporary one.
 */
#include "EditoriAnd.h"

#include "conditions/frmBaricentro.h"
#include "conditions/frmConsecutivita.h"
#include "conditions/frmDistanze.h"
#include "conditions/frmFiltroArchivio.h"
#include "conditions/frmIeIIMeta.h"
#include "conditions/frmInterruzioni.h"
#include "conditions/frmParSim.h"
#include "conditions/frmPariDispari.h"
#include "conditions/frmPosizioniPD.h"
#include "conditions/frmPresenzeSu.h"
#include "conditions/frmResti.h"
#include "conditions/frmSequele.h"
#include "conditions/frmSommaCifra.h"
#include "conditions/frmSommaNumero.h"
#include "conditions/frmSommaPercentuali.h"
#include "conditions/frmVortice.h"
#include "core/Globali.h"
#include "model/LettoreSistema.h"
#include "model/ScrittoreSistema.h"
#include "model/clsDati.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Hides the editor type behind a plain function, so that editors of unrelated classes fit in one
// table. Each call creates a fresh editor, and no state carries over from one opening to the next.
template <class Editore>
EditoreAnd voce(const char *nome)
{
    return {QString::fromLatin1(nome), [](clsSistema &s) {
                Editore e;
                return e.RunMe(s);
            }};
}

} // namespace

const std::vector<EditoreAnd> &editoriAnd()
{
    // Built at the first call and kept until the program ends, which keeps the references handed
    // out by both lookup functions valid.
    static const std::vector<EditoreAnd> elenco = {
        voce<frmFiltroArchivio>("FiltroArchivio"),
        voce<frmPariDispari>("PariDispari"),
        voce<frmIeIIMeta>("IeIIMeta"),
        voce<frmConsecutivita>("Consecutivita"),
        voce<frmInterruzioni>("Interruzioni"),
        voce<frmVortice>("Vortice"),
        voce<frmParSim>("ParSim"),
        voce<frmResti>("Resti"),
        voce<frmSommaNumero>("SommaNumero"),
        voce<frmSommaCifra>("SommaCifra"),
        voce<frmSommaPercentuali>("SommaPercentuali"),
        voce<frmPresenzeSu>("PresenzeSu"),
        voce<frmPosizioniPD>("PosizioniPD"),
        voce<frmSequele>("Sequele"),
        voce<frmDistanze>("Distanze"),
        voce<frmBaricentro>("Baricentro"),
    };
    return elenco;
}

const EditoreAnd &editoreAnd(const QString &nome)
{
    for (const EditoreAnd &e : editoriAnd())
        if (e.nome == nome)
            return e;
    // An unknown name is recorded as a failure, but the function still has to return a reference,
    // so the test continues with the first editor of the table.
    ADD_FAILURE() << "no editor " << nome.toStdString();
    return editoriAnd().front();
}

bool esegui(const EditoreAnd &editore, clsSistema &sistema, const std::function<void(QDialog &)> &azione)
{
    // The action must be armed before the editor opens, since the next call does not return until
    // the window has closed.
    AzioneModale a(azione);
    return editore.apri(sistema);
}

void premiOk(QDialog &d)
{
    QTest::mouseClick(figlio<QPushButton>(d, "cmdOK"), Qt::LeftButton);
}

void premiAnnulla(QDialog &d)
{
    QTest::keyClick(&d, Qt::Key_Escape);
}

void premiCancella(QDialog &d)
{
    QTest::mouseClick(figlio<QPushButton>(d, "cmdCancella"), Qt::LeftButton);
}

void cliccaPunteggio(QDialog &d, const QString &selettore, int punteggio)
{
    auto *s = d.findChild<MkzPunti *>(selettore);
    // These assertions leave only this helper; the calling action carries on without the click.
    ASSERT_NE(s, nullptr) << selettore.toStdString();
    auto *parte = s->findChild<QWidget *>(QStringLiteral("cmdPre_%1").arg(punteggio));
    ASSERT_NE(parte, nullptr) << punteggio;
    QTest::mouseClick(parte, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
}

void scriviCasella(QDialog &d, const QString &casella, const QString &testo)
{
    auto *c = d.findChild<QLineEdit *>(casella);
    ASSERT_NE(c, nullptr) << casella.toStdString();
    c->setFocus();
    // Selecting the old text makes the typing replace it. An empty text sends no keys at all,
    // which is why clearing the box needs Delete.
    c->selectAll();
    if (testo.isEmpty())
        QTest::keyClick(c, Qt::Key_Delete);
    else
        QTest::keyClicks(c, testo);
}

QByteArray byteDi(const clsSistema &sistema)
{
    return ScrittoreSistema::contenuto(sistema);
}

std::unique_ptr<clsSistema> copiaDi(const clsSistema &sistema)
{
    // The copy holds only what the writer puts into the bytes and the reader takes out again. A
    // failed read is reported, yet the caller still gets a system, never a null pointer.
    auto copia = std::make_unique<clsSistema>();
    EXPECT_EQ(LettoreSistema::leggi(*copia, byteDi(sistema), clsDati()).esito,
              LettoreSistema::Esito::Riuscito);
    return copia;
}

// The previous folder is saved in the initialiser, before the body overwrites the global path.
// Nested objects must therefore end in reverse order, or an outdated path is put back.
StoricoProva::StoricoProva(const QByteArray &contenuto) : m_archivioPrima(gArchivioPath)
{
    // The process number separates test programs running at the same time, and the counter
    // separates several objects within one program.
    static int numero = 0;
    m_cartella = QDir::temp().filePath(
        QStringLiteral("storico-prova-%1-%2").arg(QCoreApplication::applicationPid()).arg(++numero));
    QDir().mkpath(m_cartella);
    QFile f(QDir(m_cartella).filePath(QStringLiteral("Storico.dat")));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenuto);
    gArchivioPath = m_cartella + QLatin1Char('/');
}

QByteArray StoricoProva::estrazioni(int quante)
{
    constexpr int byteEstrazione = 36;
    QByteArray b(qsizetype(quante) * byteEstrazione, '\0');
    // Each draw takes 36 bytes, of which only the first is not zero: the draw with index 2 starts
    // at byte 72.
    for (int i = 0; i < quante; ++i)
        b[qsizetype(i) * byteEstrazione] = char(0xFF); // numbers 1 to 8 drawn
    return b;
}

StoricoProva::~StoricoProva()
{
    gArchivioPath = m_archivioPrima;
    QDir(m_cartella).removeRecursively();
}
