/*
 * Asks the user whether to hand over a downloaded setup. RunMe does not show the dialog itself: it
 * reads the recorded setup size from the registry and passes it to ConsegnaSetup with the path and
 * two callbacks, and the question appears only if the first callback is called.
 */
#include "update/forms/frmAggiornaProgramma.h"

#include "core/Globali.h"
#include "core/avvio/Versione.h"
#include "core/forms/Twips.h"
#include "core/mkzFunzioniHTMLBrowser.h"
#include "core/mkzFunzioniRegistro.h"
#include "update/ConsegnaSetup.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

frmAggiornaProgramma::frmAggiornaProgramma(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(nomeProdotto());
    setFixedSize(pixelDaTwips(7410, this), pixelDaTwips(4545, this));
    // This dialog derives straight from QDialog, so it needs its own twips conversion instead of
    // the one in FinestraAggiornamento.
    const auto posiziona = [this](QWidget *w, int x, int y, int l, int a) {
        w->setGeometry(pixelDaTwips(x, this), pixelDaTwips(y, this), pixelDaTwips(l, this),
                       pixelDaTwips(a, this));
    };
    posiziona(new QSvgWidget(QStringLiteral(":/update/banner.svg"), this), 0, 0, 7500, 900);
    posiziona(new QSvgWidget(QStringLiteral(":/update/icona140.svg"), this), 360, 1440, 480, 480);
    auto *domanda = new QLabel(testoDomanda(), this);
    domanda->setWordWrap(true);
    domanda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    posiziona(domanda, 1140, 1440, 6075, 2445);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setDefault(true);
    posiziona(m_ok, 4890, 4050, 1095, 375);
    m_annulla = new QPushButton(QStringLiteral("Annulla"), this);
    // With auto-default off, Enter still means OK when the focus is on Annulla.
    m_annulla->setAutoDefault(false);
    posiziona(m_annulla, 6120, 4050, 1095, 375);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_annulla, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmAggiornaProgramma::testoDomanda()
{
    return QStringLiteral(
        "Attenzione!\r\nE' stato rilevato un nuovo aggiornamento.\r\n\r\n"
        "Si desidera aggiornare il programma ora ?\r\n\r\n"
        "1) Scegliendo 'OK' verra chiuso il programma e lanciato il file di aggiornamento.\r\n\r\n"
        "2) Scegliendo 'Annulla' sarà possibile effettuare l'aggiornamento al prossimo avvio "
        "del programma.");
}

void frmAggiornaProgramma::RunMe(const QString &NomeFile)
{
    // Starts at -1, a length no file can have, so that a size that was not recorded cannot pass
    // for a real one.
    int32_t dimensione = -1;
    mkzRegistroLeggiNumero(gChiaveRegistro, voceDimensioneSetup(), dimensione, -1);
    // The first callback blocks in exec and is true only for OK; Annulla and Esc both make it
    // false. The second opens a folder.
    ConsegnaSetup(NomeFile, dimensione, {[this] { return exec() == Accepted; }, &mkzApriCartella}).offri();
}
