/*
 * Edits one draw record in a modal window. RunMe fills the hour list, puts the record into the
 * boxes with Mostra and, after OK, copies the boxes back with Leggi; on cancel nothing is read
 * back. Mostra and Leggi mirror one another and rely on the same order of boxes, which the
 * captions in kSoldi follow too. accept stands between the OK button and the closing, and keeps
 * the window open while the numbers do not pass its check.
 */
#include "archive/forms/frmArchivioEstrazione.h"

#include "archive/ArchivioEstrazioni.h"
#include "archive/CopiaDatiSettimanali.h"
#include "archive/forms/CaselleConcorso.h"
#include "core/Arrotonda.h"
#include "core/Globali.h"
#include "core/NumeroIniziale.h"
#include "core/forms/AreaScorrevole.h"
#include "core/forms/NavigazioneCaselle.h"
#include "core/mkzFunzioniGeneriche.h"
#include "engine/forms/FinestraDialogo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The first hour offered, and also the offset between list entries and hours: entry 0 is 07:00,
// entry 13 is 20:00.
constexpr int primaOra = 7;
constexpr int32_t numeroMassimo = 999'999'999;
constexpr int realizzatiMassimi = 99;
// The characters of the largest amount: nine digits, the separator and two decimals.
constexpr int importoPiuLungo = 12;
// The amounts in each of the two columns of "Vincite e Montepremi:".
constexpr int righeSoldi = 4;

const char *const kSoldi[9] = {
    "Numeroni realizzati:",       "Vincita Categoria (10/0) :", "Vincita Categoria (9/1):",
    "Vincita Categoria (8/2):",   "Vincita Categoria (7/3):",   "Montepremi:",
    "Vincita Categoria (9+/1+):", "Vincita Categoria (8+/2+):", "Vincita Categoria (7+/3+):"};

// The amount as the box shows it: the currency's decimals, no grouping; nothing for 0.
QString testoImporto(double valore)
{
    if (valore == 0)
        return {};
    QLocale l;
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    // With gValutaDecimali at 2, 1234.5 becomes 1234,50 where the locale has a decimal comma. A
    // setting outside 0 to 15 is brought to the nearer end.
    return l.toString(valore, 'f', std::clamp(gValutaDecimali, 0, 15));
}

int32_t interoLimitato(const QString &testo, int32_t massimo)
{
    // Limited while still a double, so that the cast cannot overflow: with a maximum of 99, a
    // value of 150 gives 99 and a negative one gives 0.
    return int32_t(std::clamp(ArrotondaPari(NumeroIniziale(testo)), 0.0, double(massimo)));
}

} // namespace

frmArchivioEstrazione::frmArchivioEstrazione(QWidget *parent)
    : QDialog(parent, flagsDialogo(true)),
      txtNumeroConcorso(casellaCentrata(this, QStringLiteral("txtNumeroConcorso"), 9)),
      calConcorso(calendarioConcorso(this)), cboOra(new QComboBox(this)),
      m_navigazione(new NavigazioneCaselle(this)), m_area(new AreaScorrevole(new QWidget, this))
{
    setWindowTitle(QStringLiteral("Estrazione"));
    cboOra->setObjectName(QStringLiteral("cboOra"));
    QHBoxLayout *testa = rigaConcorso(this, txtNumeroConcorso, QStringLiteral("Data:"), calConcorso,
                                      QStringLiteral("Ora:"), cboOra);
    QFrame *lblRuota = bandaEstrazione(this, txtEstrazione, QStringLiteral("Numerone"));

    auto *soldi = new QGroupBox(QStringLiteral("Vincite e Montepremi:"), this);
    auto *moduloSoldi = new QGridLayout(soldi);
    auto *realizzati = new QFormLayout;
    txtSoldi[0] = casellaCentrata(this, QStringLiteral("txtSoldi0"), 2);
    realizzati->addRow(QString::fromUtf8(kSoldi[0]), txtSoldi[0]);
    for (std::size_t i = 1; i < txtSoldi.size(); ++i) {
        txtSoldi[i] = new QLineEdit(this);
        txtSoldi[i]->setObjectName(QStringLiteral("txtSoldi%1").arg(i));
        txtSoldi[i]->setAlignment(Qt::AlignRight);
        // As wide as the largest amount, so that two columns of them keep the window within the
        // smallest screen at a desktop's larger type.
        txtSoldi[i]->setFixedWidth(
            QFontMetrics(txtSoldi[i]->font()).horizontalAdvance(QString(importoPiuLungo, QLatin1Char('0'))) +
            8);
        // The draw's own winnings on the left, the jackpot and the plus winnings beside them.
        auto *didascalia = new QLabel(QString::fromUtf8(kSoldi[i]), this);
        didascalia->setBuddy(txtSoldi[i]);
        // Box 4 ends the left half at row 3, column 0; box 5 opens the right half at row 0, column
        // 2. Captions take the even columns and boxes the odd ones.
        const int riga = int(i - 1) % righeSoldi;
        const int lato = int(i - 1) / righeSoldi * 2;
        moduloSoldi->addWidget(didascalia, riga, lato);
        moduloSoldi->addWidget(txtSoldi[i], riga, lato + 1);
    }
    for (QLineEdit *casella : txtSoldi)
        m_navigazione->selezionaEntrando(casella);

    // Laying the boxes out here moves them from the window to the scrolled widget, so the form can
    // scroll while the row with OK stays in place.
    auto *contenuto = new QVBoxLayout(m_area->widget());
    contenuto->setContentsMargins({});
    contenuto->addLayout(testa);
    contenuto->addWidget(lblRuota);
    contenuto->addLayout(realizzati);
    contenuto->addWidget(soldi);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_area);
    // Must come before the search for cmdOK below, which finds the button by its name.
    layout->addLayout(pulsantiOkAnnulla(this, QStringLiteral("OK"), false));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_navigazione->selezionaEntrando(txtNumeroConcorso);
    // The Enter chain is shorter than the Tab order: it leaves out the hour and the amounts, which
    // Tab does reach.
    QList<QWidget *> campi = {txtNumeroConcorso, calConcorso};
    for (QLineEdit *c : txtEstrazione) {
        m_navigazione->selezionaEntrando(c);
        campi.append(c);
    }
    // Enter leads from the Numerone to OK, and Enter there confirms the draw typed.
    auto *cmdOK = findChild<QPushButton *>(QStringLiteral("cmdOK"));
    cmdOK->setAutoDefault(true);
    m_navigazione->catena(campi, cmdOK);
    // One call links just two widgets, so the pairs must run from first to last, each starting
    // where the one before ended.
    setTabOrder(txtNumeroConcorso, calConcorso);
    setTabOrder(calConcorso, cboOra);
    setTabOrder(cboOra, txtEstrazione[0]);
    for (std::size_t i = 1; i < txtEstrazione.size(); ++i)
        setTabOrder(txtEstrazione[i - 1], txtEstrazione[i]);
    setTabOrder(txtEstrazione[10], txtSoldi[0]);
    for (std::size_t i = 1; i < txtSoldi.size(); ++i)
        setTabOrder(txtSoldi[i - 1], txtSoldi[i]);
}

void frmArchivioEstrazione::ImpostaControlli()
{
    // Cleared first, so that a second RunMe does not list the hours twice.
    cboOra->clear();
    for (int ora = primaOra; ora <= 23; ++ora)
        cboOra->addItem(QStringLiteral("%1:00").arg(ora, 2, 10, QLatin1Char('0')));
}

void frmArchivioEstrazione::Mostra(const RecordEstrazione &e)
{
    const QDate giorno(e.Anno, e.Mese, e.Giorno);
    // A date that does not exist, such as day 0, shows as today, and OK then stores today unless
    // the user picks another.
    calConcorso->setDate(giorno.isValid() ? giorno : QDate::currentDate());
    txtNumeroConcorso->setText(QString::number(e.Numero));
    // An hour outside the list shows as 07:00, and OK then stores 7 unless another is chosen.
    cboOra->setCurrentIndex(e.Ora >= primaOra && e.Ora <= 23 ? e.Ora - primaOra : 0);
    for (std::size_t i = 0; i < txtEstrazione.size(); ++i) {
        const int n = e.Numeri[i + 1];
        // Numeri is filled from index 1 and the boxes from 0. A value outside 1 to 20 leaves its
        // box empty.
        txtEstrazione[i]->setText(n >= 1 && n <= 20 ? QString::number(n) : QString());
    }
    txtSoldi[0]->setText(e.NumeroniRealizzati != 0 ? QString::number(e.NumeroniRealizzati) : QString());
    // The order must match the captions and the reading in Leggi: entry 4, Montepremi, goes to box
    // 5.
    const double importi[8] = {e.Vincita10,  e.Vincita9,    e.Vincita8,    e.Vincita7,
                               e.Montepremi, e.Vincita9Piu, e.Vincita8Piu, e.Vincita7Piu};
    for (std::size_t i = 0; i < 8; ++i)
        txtSoldi[i + 1]->setText(testoImporto(importi[i]));
}

void frmArchivioEstrazione::Leggi(RecordEstrazione &e) const
{
    e.Numero = interoLimitato(txtNumeroConcorso->text(), numeroMassimo);
    const QDate giorno = calConcorso->date();
    e.Anno = int16_t(giorno.year());
    e.Mese = uint8_t(giorno.month());
    e.Giorno = uint8_t(giorno.day());
    // With no hour chosen the draw keeps its own.
    if (cboOra->currentIndex() >= 0)
        e.Ora = uint8_t(cboOra->currentIndex() + primaOra);
    for (std::size_t i = 0; i < txtEstrazione.size(); ++i)
        e.Numeri[i + 1] = uint8_t(numeroDaTesto(txtEstrazione[i]->text()));
    // The maximum of 99 keeps the count within the single byte it is stored in.
    e.NumeroniRealizzati = uint8_t(interoLimitato(txtSoldi[0]->text(), realizzatiMassimi));
    e.Vincita10 = mkzValoreDecimale(txtSoldi[1]->text());
    e.Vincita9 = mkzValoreDecimale(txtSoldi[2]->text());
    e.Vincita8 = mkzValoreDecimale(txtSoldi[3]->text());
    e.Vincita7 = mkzValoreDecimale(txtSoldi[4]->text());
    e.Montepremi = mkzValoreDecimaleBis(txtSoldi[5]->text());
    e.Vincita9Piu = mkzValoreDecimale(txtSoldi[6]->text());
    e.Vincita8Piu = mkzValoreDecimale(txtSoldi[7]->text());
    e.Vincita7Piu = mkzValoreDecimale(txtSoldi[8]->text());
    // Whatever the record held here before is dropped on OK.
    e.Riservato = 0;
}

void frmArchivioEstrazione::accept()
{
    if (numeriEstrazioneDistinti(txtEstrazione))
        QDialog::accept();
}

bool frmArchivioEstrazione::RunMe(RecordEstrazione &estrazione, bool aggiungi)
{
    ImpostaControlli();
    // estrazione comes in as the draw to follow and is replaced at once, so it stays replaced even
    // when the user cancels and the result is false.
    if (aggiungi)
        estrazione = EstrazioneSuccessiva(estrazione);
    // The hour list must be filled by now, or there would be no entry to select.
    Mostra(estrazione);
    txtNumeroConcorso->setFocus();
    adattaAlloSchermo(*this, {m_area});
    if (exec() != QDialog::Accepted)
        return false;
    Leggi(estrazione);
    return true;
}
