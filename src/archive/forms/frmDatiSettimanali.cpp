/*
 * Edits the weekly data on a working copy, m_copia, and writes to gDati only after the user saves.
 * Edits in the boxes go straight into the copy through their change signals, while MostraTutto and
 * MostraPicchetto go the other way and fill the boxes from it. One picchetto is on screen at a
 * time, and m_picchetto says which one the description and weight boxes stand for. RunMe loads the
 * copy, shows it, remembers it as m_aperta to detect changes, and stores it on acceptance. Import
 * replaces the copy and shows it again; export writes it out without touching gDati.
 */
#include "archive/forms/frmDatiSettimanali.h"

#include "archive/FileDatiSettimanali.h"
#include "archive/forms/CaselleConcorso.h"
#include "core/CartellaDati.h"
#include "core/EsitoSalvataggio.h"
#include "core/FiltriDialogo.h"
#include "core/Globali.h"
#include "core/Prompter.h"
#include "core/avvio/Versione.h"
#include "core/forms/NavigazioneCaselle.h"
#include "engine/forms/FinestraDialogo.h"
#include "model/clsDati.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmDatiSettimanali::frmDatiSettimanali(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)),
      txtNumeroConcorso(casellaCentrata(this, QStringLiteral("txtNumeroConcorso"), 6)),
      calConcorso(calendarioConcorso(this)), cboOra(new QComboBox(this)),
      txtPicchettoDesc(new QLineEdit(this)), UpDownPicchetti(new QSpinBox(this)),
      fraPicchetto(new QGroupBox(this)), m_navigazione(new NavigazioneCaselle(this))
{
    setWindowTitle(QStringLiteral("Dati settimanali"));
    cboOra->setObjectName(QStringLiteral("cboOra"));
    // Thirteen entries, 0 to 12; the position in the list is itself the value kept in m_copia.ora,
    // so entries must not be reordered or skipped.
    for (int i = 0; i <= 12; ++i)
        cboOra->addItem(voceOra(i));
    txtPicchettoDesc->setObjectName(QStringLiteral("txtPicchettoDesc"));
    UpDownPicchetti->setObjectName(QStringLiteral("UpDownPicchetti"));
    // Picchetti are numbered from 1, and that number indexes the copy's arrays directly. This
    // range is what keeps m_picchetto inside them.
    UpDownPicchetti->setRange(1, CopiaDatiSettimanali::Picchetti);
    fraPicchetto->setObjectName(QStringLiteral("fraPicchetto"));

    QHBoxLayout *concorso = rigaConcorso(this, txtNumeroConcorso, QStringLiteral("del"), calConcorso,
                                         QStringLiteral("ore"), cboOra);
    QFrame *banda = bandaEstrazione(this, txtEstrazione, QStringLiteral("numerone"));
    for (std::size_t i = 0; i < txtEstrazione.size(); ++i)
        connect(txtEstrazione[i], &QLineEdit::textChanged, this,
                [this, i](const QString &t) { m_copia.estrazione[i] = t; });

    auto *pesi = new QGridLayout(fraPicchetto);
    pesi->addWidget(new QLabel(QStringLiteral("Descrizione:"), fraPicchetto), 0, 0, 1, 2);
    pesi->addWidget(txtPicchettoDesc, 0, 2, 1, 6);
    pesi->addWidget(UpDownPicchetti, 0, 8, 1, 2);
    for (std::size_t n = 0; n < txtPicchetto.size(); ++n) {
        txtPicchetto[n] = casellaCentrata(fraPicchetto, QStringLiteral("txtPicchetto%1").arg(n), 3);
        auto *etichetta = new QLabel(QString::number(n + 1), fraPicchetto);
        etichetta->setStyleSheet(QStringLiteral("background-color: rgb(192, 255, 192);"));
        etichetta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Five label and box pairs to a row, below the description in row 0. For n = 7 the row is
        // 1 + 7 / 5 = 2 and the column 2 * (7 % 5) = 4, so label 8 is in column 4 and its box in
        // column 5.
        const int riga = 1 + int(n) / 5, colonna = 2 * (int(n) % 5);
        pesi->addWidget(etichetta, riga, colonna);
        pesi->addWidget(txtPicchetto[n], riga, colonna + 1);
        // Box n holds the weight of number n + 1, so box 0 writes to entry 1. The picchetto is
        // read when the edit happens, not captured here, so one connection serves whichever
        // picchetto is shown.
        connect(txtPicchetto[n], &QLineEdit::textChanged, this, [this, n](const QString &t) {
            m_copia.pesi[std::size_t(m_picchetto)][n + 1] = pesoDaTesto(t);
        });
        // Lets eventFilter catch Page Up and Page Down while a weight box has the focus.
        txtPicchetto[n]->installEventFilter(this);
    }
    txtPicchettoDesc->installEventFilter(this);

    auto *cmdSalva = pulsanteComando(this, QStringLiteral("cmdSalva"), QStringLiteral("Salva e chiudi"));
    QFont grassetto = cmdSalva->font();
    grassetto.setBold(true);
    cmdSalva->setFont(grassetto);
    auto *cmdAnnulla = pulsanteComando(this, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla"));
    auto *cmdApri = pulsanteComando(this, QStringLiteral("cmdApri"), QStringLiteral("Apri"));
    auto *cmdArchivia =
        pulsanteComando(this, QStringLiteral("cmdArchivia"), QStringLiteral("Archivia con nome..."));
    auto *cmdCancella =
        pulsanteComando(this, QStringLiteral("cmdCancellaPicchetto"), QStringLiteral("Cancella picchetto"));
    // Row 5 is the first one free after the four rows of weights.
    pesi->addWidget(cmdCancella, 5, 6, 1, 4);

    auto *comandi = new QHBoxLayout;
    for (QPushButton *p : {cmdSalva, cmdAnnulla, cmdApri, cmdArchivia})
        comandi->addWidget(p);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(concorso);
    layout->addWidget(banda);
    layout->addWidget(fraPicchetto);
    layout->addLayout(comandi);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(txtNumeroConcorso, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_copia.numero = t; });
    connect(calConcorso, &QDateEdit::dateChanged, this, [this](QDate d) { m_copia.data = d; });
    connect(cboOra, &QComboBox::currentIndexChanged, this, [this](int i) { m_copia.ora = i; });
    connect(txtPicchettoDesc, &QLineEdit::textChanged, this,
            [this](const QString &t) { m_copia.descrizioni[std::size_t(m_picchetto)] = t; });
    // m_picchetto has to change before the redraw, which uses it to choose what to show and from
    // then on decides where edits go.
    connect(UpDownPicchetti, &QSpinBox::valueChanged, this, [this](int p) {
        m_picchetto = p;
        MostraPicchetto();
    });
    connect(cmdSalva, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAnnulla, &QPushButton::clicked, this, &frmDatiSettimanali::Annulla);
    connect(cmdApri, &QPushButton::clicked, this, &frmDatiSettimanali::ApriFile);
    connect(cmdArchivia, &QPushButton::clicked, this, &frmDatiSettimanali::Archivia);
    connect(cmdCancella, &QPushButton::clicked, this, &frmDatiSettimanali::CancellaPicchetto);

    // Enter moves along the boxes; the weights go round to the description.
    m_navigazione->selezionaEntrando(txtNumeroConcorso);
    QList<QWidget *> campi = {txtNumeroConcorso, calConcorso};
    for (QLineEdit *c : txtEstrazione) {
        m_navigazione->selezionaEntrando(c);
        campi.append(c);
    }
    m_navigazione->catena(campi, txtPicchettoDesc);
    QList<QWidget *> pesiInOrdine = {txtPicchettoDesc};
    for (QLineEdit *c : txtPicchetto) {
        m_navigazione->selezionaEntrando(c);
        pesiInOrdine.append(c);
    }
    m_navigazione->catena(pesiInOrdine, txtPicchettoDesc);
    QWidget *ordine[] = {txtPicchettoDesc, UpDownPicchetti};
    // The description and the selector were created before the draw boxes, so Tab would reach them
    // first without these calls. The order becomes last draw box, description, selector, first
    // weight.
    setTabOrder(txtEstrazione[10], ordine[0]);
    setTabOrder(ordine[0], ordine[1]);
    setTabOrder(ordine[1], txtPicchetto[0]);
    for (std::size_t i = 1; i < txtEstrazione.size(); ++i)
        setTabOrder(txtEstrazione[i - 1], txtEstrazione[i]);
    for (std::size_t n = 1; n < txtPicchetto.size(); ++n)
        setTabOrder(txtPicchetto[n - 1], txtPicchetto[n]);
    setTabOrder(txtPicchetto[19], cmdSalva);
    setTabOrder(cmdSalva, cmdAnnulla);
    setTabOrder(cmdAnnulla, cmdApri);
    setTabOrder(cmdApri, cmdArchivia);
}

bool frmDatiSettimanali::RunMe()
{
    // Starts from gDati at each opening, so edits abandoned earlier do not come back.
    m_copia = CopiaDatiSettimanali::da(gDati);
    m_picchetto = 1;
    MostraTutto();
    // Taken after MostraTutto, which can itself alter the copy: the date becomes the one the
    // picker shows and picchetto 1 is normalised. Taken earlier, such a change would make Esc ask
    // about an untouched window.
    m_aperta = m_copia;
    txtEstrazione[0]->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // gDati must be updated before the save that follows, which is given no copy of its own.
    m_copia.salvaIn(gDati);
    SalvaDatiSettimanali();
    return true;
}

void frmDatiSettimanali::MostraTutto()
{
    // Setting the boxes fires their handlers, which write into m_copia while it is being shown.
    // Filling from this snapshot, and putting it back afterwards, keeps those echoes out of the
    // data.
    const CopiaDatiSettimanali letta = m_copia;
    txtNumeroConcorso->setText(letta.numero);
    calConcorso->setDate(letta.data);
    cboOra->setCurrentIndex(letta.ora);
    for (std::size_t i = 0; i < txtEstrazione.size(); ++i)
        txtEstrazione[i]->setText(letta.estrazione[i]);
    // A picker that cannot show the date keeps its own; the copy takes what is shown.
    m_copia = letta;
    m_copia.data = calConcorso->date();
    {
        // The selector signals only when its value really changes, so it cannot be relied on to
        // refresh the weights: going from 1 to 1 is silent. It is muted and MostraPicchetto is
        // called once in either case.
        const QSignalBlocker blocco(UpDownPicchetti);
        UpDownPicchetti->setValue(m_picchetto);
    }
    MostraPicchetto();
}

void frmDatiSettimanali::MostraPicchetto()
{
    // Normalised before it is read, so the boxes show the adjusted values and the copy agrees with
    // them.
    m_copia.normalizzaPicchetto(m_picchetto);
    const std::size_t p = std::size_t(m_picchetto);
    {
        // Muted because this text comes from the copy; only typing should travel back to it. The
        // weight boxes below are muted for the same reason.
        const QSignalBlocker blocco(txtPicchettoDesc);
        txtPicchettoDesc->setText(m_copia.descrizioni[p]);
    }
    for (std::size_t n = 0; n < txtPicchetto.size(); ++n) {
        const int peso = m_copia.pesi[p][n + 1];
        const QSignalBlocker blocco(txtPicchetto[n]);
        // A weight of 0 or less is shown as an empty box, so 35 appears as "35" and 0 as nothing.
        txtPicchetto[n]->setText(peso > 0 ? QString::number(peso) : QString());
    }
    fraPicchetto->setTitle(QStringLiteral("Picchetto N. ") + QString::number(m_picchetto));
}

// Empties the weights of the picchetto on screen and keeps its description. The signals are left
// on here on purpose: each box that held text passes its new empty content to m_copia through the
// edit handler.
void frmDatiSettimanali::CancellaPicchetto()
{
    for (QLineEdit *c : txtPicchetto)
        c->clear();
    txtPicchetto[0]->setFocus();
}

void frmDatiSettimanali::accept()
{
    // The save button is connected to QDialog::accept, which is virtual, so the click lands here.
    // When the check fails the dialog stays open and RunMe keeps waiting.
    if (numeriEstrazioneDistinti(txtEstrazione))
        QDialog::accept();
}

void frmDatiSettimanali::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Escape && m_copia != m_aperta) {
        Annulla();
        // Without this return QDialog would handle Esc as well and close the window even after the
        // user answered no.
        return;
    }
    QDialog::keyPressEvent(evento);
}

bool frmDatiSettimanali::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_PageUp || tasto == Qt::Key_PageDown) {
            // Page Up goes to the next picchetto and Page Down to the previous one. At either end
            // the spin box holds the value within its range, so Page Down on picchetto 1 changes
            // nothing. The switch itself is done by the valueChanged handler.
            UpDownPicchetti->setValue(m_picchetto + (tasto == Qt::Key_PageUp ? 1 : -1));
            // Marks the key as handled, so the box does not receive it too.
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

void frmDatiSettimanali::Annulla()
{
    if (Prompter::get().messaggio(QStringLiteral("Confermi l'uscita senza salvare i dati?"), Prompter::SiNo,
                                  Prompter::Informazione, QStringLiteral("Attenzione!")) == Prompter::Si)
        reject();
}

void frmDatiSettimanali::Archivia()
{
    // Same check as on saving, made before the user is asked for a file name.
    if (!numeriEstrazioneDistinti(txtEstrazione))
        return;
    // The proposed name is built from the number and date as edited, which may not be saved yet.
    const QString proposto =
        QDir(cartellaDati()).filePath(NomeFileDatiSettimanali(m_copia.numero, m_copia.data));
    const QString percorso = Prompter::get().salvaFile(QStringLiteral("Archivia con nome..."), proposto,
                                                       filtroQt(gFiltroDatiSettimanali));
    if (percorso.isEmpty())
        return;
    ScriviFileDatiSettimanali(percorso, m_copia)
        .mostra(QStringLiteral("Impossibile salvare il file <") + percorso + QStringLiteral(">."),
                Prompter::Critico, QStringLiteral("Errore!"));
}

void frmDatiSettimanali::ApriFile()
{
    const QString percorso = Prompter::get().apriFile(QStringLiteral("Selezionare il file dati..."),
                                                      cartellaDati(), filtroQt(gFiltroDatiSettimanali));
    if (percorso.isEmpty())
        return;
    // Reads into the working copy, so an import reaches gDati only if the user then saves.
    // m_aperta is not updated, which makes imported data that differs count as a change when Esc
    // is pressed.
    const QString errore = LeggiFileDatiSettimanali(percorso, m_copia);
    if (!errore.isEmpty())
        Prompter::get().messaggio(errore, Prompter::SoloOk, Prompter::Critico, nomeProdotto());
    // Runs after an error too, so the boxes match whatever the copy now holds. The picchetto
    // number on screen stays the same.
    MostraTutto();
}
