#include "print/preview/forms/DialogoStampa.h"

#include "core/Prompter.h"
#include "print/document/VPInterrogazioneStampa.h"
#include "print/document/VPLavoroStampa.h"
#include "print/document/VPSistemaStampa.h"
#include "print/preview/forms/SchedeSulloSchermo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalBlocker>

#include <utility>

namespace {

// The file output as Qt names it in its list of printers.
QString voceFile()
{
    return QPrintDialog::tr("Print to File (PDF)");
}

// Turns off the box of Qt's printer properties that holds controllo, saying why over the box and
// over each of its fields, whose own tips would say what they are for.
void spento(QWidget *controllo, const QString &perche)
{
    QWidget *riquadro = controllo ? qobject_cast<QGroupBox *>(controllo) : nullptr;
    if (controllo && !riquadro)
        riquadro = controllo->parentWidget();
    if (!riquadro)
        return;
    riquadro->setEnabled(false);
    riquadro->setToolTip(perche);
    for (QWidget *campo : riquadro->findChildren<QWidget *>())
        campo->setToolTip(perche);
}

} // namespace

DialogoStampa::DialogoStampa(QPrinter *stampante, QWidget *parent)
    : DialogoStampa(stampante, parent, stampante->outputFormat() == QPrinter::PdfFormat,
                    stampante->pageLayout())
{}

// Qt's dialog puts the printer back on a printing system's printer as it is built, and on another
// paper where that printer lacks its own: the output and the page are read before.
DialogoStampa::DialogoStampa(QPrinter *stampante, QWidget *parent, bool suFile, const QPageLayout &pagina)
    : QPrintDialog(stampante, parent), m_suFile(suFile), m_pagina(pagina)
{
    if (QComboBox *elenco = stampanti()) {
        m_sceltaStampante.emplace(*elenco, QMetaMethod::fromSignal(&QComboBox::currentIndexChanged));
        m_rigaMostrata = elenco->currentIndex();
        if (m_sceltaStampante->trovati())
            connect(elenco, &QComboBox::currentIndexChanged, this, &DialogoStampa::stampanteScelta);
        // After Qt's own handler, wherever it runs.
        connect(elenco, &QComboBox::currentIndexChanged, this, &DialogoStampa::pagineSulFile);
    }
    if (auto *pulsante = findChild<QAbstractButton *>(QStringLiteral("properties"))) {
        m_proprieta.emplace(*pulsante, QMetaMethod::fromSignal(&QAbstractButton::clicked));
        if (m_proprieta->trovati())
            connect(pulsante, &QAbstractButton::clicked, this, &DialogoStampa::proprieta);
    }
    // Qt makes the printer's properties as they are first asked for, and shows them at once.
    qApp->installEventFilter(this);
}

bool DialogoStampa::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::Show && oggetto != this) {
        if (auto *dialogo = qobject_cast<QDialog *>(oggetto)) {
            for (const QObject *sopra = dialogo->parent(); sopra; sopra = sopra->parent())
                if (sopra == this) {
                    // Qt's window waits for the user, not on the printing system.
                    m_occupato.reset();
                    schedeSulloSchermo(*dialogo);
                    osservaProprieta(*dialogo);
                    break;
                }
        }
    }
    return QPrintDialog::eventFilter(oggetto, evento);
}

void DialogoStampa::osservaProprieta(QDialog &dialogo)
{
    if (!dialogo.inherits("QPrintPropertiesDialog") || m_proprietaMostrate == &dialogo)
        return;
    m_proprietaMostrate = &dialogo;
    m_opzioniMostrate.clear();
    sullaPaginaPropria(dialogo);
    connect(&dialogo, &QDialog::accepted, this, [this, &dialogo] { m_proprietaConfermate = &dialogo; });
    // The report is drawn on the whole sheet within its own margins, and the PDF file is written by
    // the program one page a sheet, with no job: what Qt offers otherwise there would be dropped.
    spento(dialogo.findChild<QWidget *>(QStringLiteral("topMargin")),
           QStringLiteral("I margini del report si impostano in Imposta pagina."));
    if (!suFileScelto()) {
        pagineDellUtente(dialogo);
        return;
    }
    spento(dialogo.findChild<QWidget *>(QStringLiteral("pagesPerSheetButtonGroup")),
           QStringLiteral("Il file PDF ha una pagina del report per foglio."));
    // The job's scheduling, billing, priority and banner pages are a printing system's, which never
    // sees the file.
    for (const char *riquadro : {"jobControlGroupBox", "bannerPagesGroupBox"})
        spento(dialogo.findChild<QWidget *>(QLatin1String(riquadro)),
               QStringLiteral("Le opzioni del processo valgono per le stampanti: il file PDF è scritto dal "
                              "programma, non messo in coda."));
}

void DialogoStampa::pagineDellUtente(QDialog &dialogo)
{
    auto *perFoglio = dialogo.findChild<QComboBox *>(QStringLiteral("pagesPerSheetCombo"));
    if (!perFoglio)
        return;
    // Qt shows one page a sheet whatever the printer prints: the job gets the user's own pages a sheet
    // (VPLavoroStampa), which the properties show instead, where Qt offers them ("2 (2x1)").
    const auto opzioni = VPInterrogazioneStampa::risposta().opzioni.value(stampanteMostrata());
    const QByteArray *pagine = VPLavoroStampa::valore(opzioni, "number-up");
    if (!pagine)
        return;
    for (int i = 0; i < perFoglio->count(); ++i)
        if (perFoglio->itemText(i).section(QLatin1Char(' '), 0, 0) == QLatin1String(*pagine)) {
            perFoglio->setCurrentIndex(i);
            m_opzioniMostrate.append(std::pair{QByteArrayLiteral("number-up"), *pagine});
            return;
        }
}

void DialogoStampa::sullaPaginaPropria(QDialog &dialogo) const
{
    // Chosen as the user would choose them, so that Qt sets the printer's description on them too.
    if (auto *carte = dialogo.findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))) {
        for (int i = 0; i < carte->count(); ++i) {
            const QVariant carta = carte->itemData(i);
            if (carta.canConvert<QPageSize>() &&
                carta.value<QPageSize>().isEquivalentTo(m_pagina.pageSize())) {
                carte->setCurrentIndex(i);
                break;
            }
        }
    }
    const bool orizzontale = m_pagina.orientation() == QPageLayout::Landscape;
    if (auto *verso = dialogo.findChild<QRadioButton *>(orizzontale ? QStringLiteral("landscape")
                                                                    : QStringLiteral("portrait"));
        verso && !verso->isChecked())
        verso->click();
}

QComboBox *DialogoStampa::stampanti() const
{
    return findChild<QComboBox *>(QStringLiteral("printers"));
}

QString DialogoStampa::stampanteMostrata() const
{
    const QComboBox *elenco = stampanti();
    return elenco ? elenco->currentText() : QString();
}

bool DialogoStampa::suFileScelto() const
{
    return stampanteMostrata() == voceFile();
}

void DialogoStampa::setVisible(bool visibile)
{
    QPrintDialog::setVisible(visibile);
    if (!visibile)
        return;
    // Choosing the file output enables the file name box, which already holds the printer's file
    // name.
    QComboBox *elenco = stampanti();
    const int file = elenco && m_suFile ? elenco->findText(voceFile()) : -1;
    if (file >= 0)
        elenco->setCurrentIndex(file);
    // Qt sets its controls for the output it shows as it shows.
    pagineSulFile();
}

void DialogoStampa::pagineSulFile()
{
    if (!suFileScelto())
        return;
    // Qt turns them off on its file output, which does not print through a printing system: the
    // program picks them itself, on every output.
    auto *insieme = findChild<QComboBox *>(QStringLiteral("pageSetCombo"));
    auto *digitate = findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    auto *testo = findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    if (insieme)
        insieme->setEnabled(true);
    if (digitate)
        digitate->setEnabled(true);
    if (digitate && testo)
        testo->setEnabled(digitate->isChecked());
}

bool DialogoStampa::gestoriPresi() const
{
    return m_sceltaStampante && m_sceltaStampante->trovati() && m_proprieta && m_proprieta->trovati();
}

int DialogoStampa::exec()
{
    if (!gestoriPresi()) {
        // Every printer the user may choose is asked for now, as Qt would not ask first. A list with
        // no printer, the file output alone, waits on nothing.
        QStringList nomi;
        if (const QComboBox *elenco = stampanti())
            for (int i = 0; i < elenco->count(); ++i)
                if (const QString nome = elenco->itemText(i); !nome.isEmpty() && nome != voceFile())
                    nomi.append(nome);
        if (!nomi.isEmpty() && !sistemaPronto(nomi)) {
            m_sistemaMuto = true;
            return QDialog::Rejected;
        }
    }
    return QPrintDialog::exec();
}

// Qt reads the printers' descriptions, which only a system that answers gives: nobody there at all
// would leave Qt's printer with none, and Proprietà with a blank sheet.
bool DialogoStampa::sistemaPronto(const QStringList &stampanti)
{
    return VPInterrogazioneStampa::interrogaPerQt(stampanti) && VPInterrogazioneStampa::risposta().risponde;
}

void DialogoStampa::stampanteScelta(int riga)
{
    QComboBox *elenco = stampanti();
    const QString nome = elenco->itemText(riga);
    if (nome == voceFile() || sistemaPronto({nome})) {
        m_rigaMostrata = riga;
        eseguiQt([this, riga] { m_sceltaStampante->esegui(riga); });
        return;
    }
    {
        const QSignalBlocker fermo(elenco);
        elenco->setCurrentIndex(m_rigaMostrata);
    }
    nonRisponde();
}

void DialogoStampa::proprieta()
{
    if (suFileScelto() || sistemaPronto({stampanteMostrata()}))
        eseguiQt([this] { m_proprieta->esegui(); });
    else
        nonRisponde();
}

void DialogoStampa::nonRisponde()
{
    Prompter::get().messaggio(VPSistemaStampa::testoSenzaRisposta(), Prompter::SoloOk, Prompter::Critico,
                              QStringLiteral("Errore!"));
}

void DialogoStampa::accept()
{
    if (!suFileScelto() && !sistemaPronto({stampanteMostrata()})) {
        m_sistemaMuto = true;
        reject();
        return;
    }
    // A printing system picks the odd or the even pages, and the pages typed, among the sides of the
    // sheets it lays out, which are the report's pages only at one page a sheet: the program picks
    // them, and Qt's dialog closes on every page. Qt lists every page, the odd ones, the even ones.
    auto *insieme = findChild<QComboBox *>(QStringLiteral("pageSetCombo"));
    auto *digitate = findChild<QRadioButton *>(QStringLiteral("pagesRadioButton"));
    auto *testo = findChild<QLineEdit *>(QStringLiteral("pagesLineEdit"));
    auto *tutte = findChild<QRadioButton *>(QStringLiteral("printAll"));
    const int insiemeScelto = insieme && insieme->isEnabled() ? insieme->currentIndex() : 0;
    const bool perTesto = digitate && testo && tutte && digitate->isEnabled() && digitate->isChecked();
    const QPageRanges pagine = perTesto ? QPageRanges::fromString(testo->text()) : QPageRanges();
    // Pages typed that do not read as pages are left to Qt, which tells so and stays open.
    const bool prese = !perTesto || !pagine.isEmpty();
    // Qt's dialog on the user's picks, or on every page.
    const auto mostra = [&](bool scelte) {
        if (insiemeScelto > 0)
            insieme->setCurrentIndex(scelte ? insiemeScelto : 0);
        if (perTesto)
            (scelte ? digitate : tutte)->setChecked(true);
    };
    if (prese)
        mostra(false);
    // Qt sets the printer shown on its printer.
    eseguiQt([this] { QPrintDialog::accept(); });
    if (!isVisible()) {
        m_insieme = insiemeScelto == 1   ? VPSceltaStampa::Insieme::Dispari
                    : insiemeScelto == 2 ? VPSceltaStampa::Insieme::Pari
                                         : VPSceltaStampa::Insieme::Tutte;
        m_digitate = pagine;
        // Qt's dialog leaves a printing system's printer in colour whatever the user picked: its grey
        // scale comes from the printer's properties alone.
        if (auto *grigi = findChild<QRadioButton *>(QStringLiteral("grayscale")); grigi && grigi->isChecked())
            printer()->setColorMode(QPrinter::GrayScale);
    } else if (prese) {
        // Refused by Qt, the dialog shows what the user picked.
        mostra(true);
    }
}

VPSceltaStampa DialogoStampa::scelte() const
{
    VPSceltaStampa scelta = VPSceltaStampa::daStampante(*printer());
    scelta.insieme = m_insieme;
    if (!m_digitate.isEmpty())
        scelta.pagine = m_digitate;
    // What the properties Qt prints with showed, where the user saw them.
    if (m_proprietaMostrate)
        scelta.opzioniMostrate = m_opzioniMostrate;
    return scelta;
}

void DialogoStampa::eseguiQt(const std::function<void()> &gestore)
{
    m_occupato.emplace();
    gestore();
    m_occupato.reset();
}
