/*
 * Applies one downloaded package while showing its progress. RunMe sets up the job, starts a timer
 * and enters the modal loop; Estrai runs inside that loop, passes this window to
 * ApplicatorePacchetto as the receiver of progress, and closes it. Back in RunMe, a refused
 * package has its date reset in Update.dat and is reported. m_zip, m_cartella and m_rifiutato
 * carry the job and its outcome between the two methods.
 */
#include "update/forms/frmUnZipDati.h"

#include "core/Globali.h"
#include "core/forms/Twips.h"
#include "core/forms/mkzFunzioniFinestra.h"
#include "update/ApplicatorePacchetto.h"
#include "update/clsListaFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

namespace {

QProgressBar *barra(const QString &riempimento, const QString &testo, QWidget *genitore)
{
    auto *b = new QProgressBar(genitore);
    b->setRange(0, 100);
    b->setValue(0);
    b->setTextVisible(true);
    b->setAlignment(Qt::AlignCenter);
    // The two-argument arg fills both places in one pass: %1 is the fill colour, %2 the text
    // colour.
    b->setStyleSheet(QStringLiteral("QProgressBar { background: white; color: %2; text-align: center; }"
                                    " QProgressBar::chunk { background: %1; }")
                         .arg(riempimento, testo));
    return b;
}

// The update item a package belongs to; 0 for a package that is none (the matrices).
int32_t idVoce(const QString &pacchetto)
{
    // Only the file name is compared, ignoring case, so the folder the package lies in does not
    // matter.
    const QString nome = QFileInfo(pacchetto).fileName();
    // Items flagged as programs are skipped, so a setup's name never yields an ID here.
    for (int i = 1; i <= 3; ++i)
        if (!gUpdateFileEXE[std::size_t(i)] &&
            nome.compare(gUpdateFileNome[std::size_t(i)], Qt::CaseInsensitive) == 0)
            return gUpdateFileID[std::size_t(i)];
    return 0;
}

} // namespace

frmUnZipDati::frmUnZipDati(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Aggiornamento files..."));
    setFixedSize(pixelDaTwips(6015, this), pixelDaTwips(1110, this));
    const auto posiziona = [this](QWidget *w, int x, int y, int l, int a) {
        w->setGeometry(pixelDaTwips(x, this), pixelDaTwips(y, this), pixelDaTwips(l, this),
                       pixelDaTwips(a, this));
    };
    m_etichetta = new QLabel(QStringLiteral("Aggiornamento files..."), this);
    m_etichetta->setTextFormat(Qt::PlainText);
    posiziona(m_etichetta, 150, 120, 5745, 225);
    m_voce = barra(QStringLiteral("rgb(0, 192, 0)"), QStringLiteral("white"), this);
    posiziona(m_voce, 120, 405, 5745, 285);
    m_totale = barra(QStringLiteral("rgb(192, 255, 192)"), QStringLiteral("palette(window-text)"), this);
    posiziona(m_totale, 120, 720, 5745, 285);
}

QString frmUnZipDati::testoPacchettoRifiutato(const QString &nomePacchetto, bool riscaricabile)
{
    return QStringLiteral("Il pacchetto di aggiornamento \"") + nomePacchetto +
           QStringLiteral(
               "\" è danneggiato o non valido e non è stato applicato: i file esistenti non sono stati "
               "modificati.") +
           (riscaricabile
                ? QStringLiteral("\nSarà scaricato di nuovo al prossimo controllo degli aggiornamenti.")
                : QString());
}

void frmUnZipDati::RunMe(const QString &NomeFileZip, const QString &PathToUnZip)
{
    if (!QFileInfo::exists(NomeFileZip))
        return;
    m_zip = NomeFileZip;
    m_cartella = PathToUnZip;
    m_rifiutato = false;
    // The timer can fire only once exec runs the event loop, which gives the window time to appear
    // before the extraction occupies the thread.
    QTimer::singleShot(250, this, &frmUnZipDati::Estrai);
    exec();
    if (!m_rifiutato)
        return;
    const int32_t id = idVoce(NomeFileZip);
    // Update.dat is looked for beside the package, not in the folder being unpacked into. The
    // invalid date is stored as 0: if 45000 was recorded and the server still offers 45000, the
    // item goes from "not new" to "new".
    if (id != 0)
        clsListaFile(QFileInfo(NomeFileZip).absolutePath()).ScriviNuovi(id, QDateTime());
    // Shown after exec has returned, so the progress window is already closed. Only a package with
    // an ID is promised a new download.
    mkzMessaggioErrore(testoPacchettoRifiutato(QFileInfo(NomeFileZip).fileName(), id != 0));
}

void frmUnZipDati::Estrai()
{
    // Only Rifiutato counts as a refusal; another outcome closes the window without a message.
    m_rifiutato =
        ApplicatorePacchetto(m_zip, m_cartella).applica(*this) == ApplicatorePacchetto::Esito::Rifiutato;
    // accept() is needed because reject() is overridden to do nothing, which also keeps Esc from
    // closing the window during extraction.
    accept();
}

void frmUnZipDati::voce(const QString &nome)
{
    // Does not process events, so the new name is normally painted at the next percentage update.
    m_etichetta->setText(nome);
}

void frmUnZipDati::percentoVoce(int percento)
{
    m_voce->setValue(percento);
    // Repaints go through, but clicks and keys are held back so that they cannot interfere while
    // the package is being applied.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void frmUnZipDati::percentoTotale(int percento)
{
    m_totale->setValue(percento);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
