/*
 * Edits five alternative rows of a condition, each made of a range with recoveries and a mask of
 * column positions. The constructor builds the frames once; RunMe sizes them for the play, fills
 * them from the system, runs the dialog and writes the rows back only if it is confirmed. A row's
 * ranges travel through AccessoRighe and CaselleRiga, its positions through the system's own field
 * accessors, and the three arrays share the row index.
 */
#include "conditions/frmBaricentro.h"

#include "conditions/CaselleRiga.h"
#include "conditions/logica/AccessoRighe.h"
#include "conditions/logica/IntervalliSomma.h"
#include "conditions/logica/ListeScelta.h"
#include "conditions/logica/MisureCornice.h"
#include "core/forms/Twips.h"
#include "model/clsSistema.h"
#include "punti/MkzPunti.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Every position of the column.
constexpr int32_t campoIntero = 0xFFFF;

QLabel *etichetta(const QString &testo, const QString &nome, QWidget *parent)
{
    auto *e = new QLabel(testo, parent);
    e->setObjectName(nome);
    return e;
}

} // namespace

frmBaricentro::frmBaricentro(QWidget *parent) : frmCondizioneAnd(QStringLiteral("Baricentro"), parent)
{
    auto *colonna = new QVBoxLayout(areaPannelli());
    colonna->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < Righe; ++i) {
        auto *cornice = new QGroupBox(QStringLiteral("OR %1").arg(i + 1), areaPannelli());
        cornice->setObjectName(QStringLiteral("FraOR%1").arg(i));
        // CaselleRiga creates the boxes but does not arrange them; they are placed one by one in
        // the grid below.
        auto *riga = new CaselleRiga(cornice, i, {});
        auto *campo = new MkzPunti(cornice);
        campo->setObjectName(QStringLiteral("MkzPuntiCampo%1").arg(i));
        // A field of positions is a single mask, so recoveries have no use here and RunMe reads
        // back only ValuePunti. Positions count from 1, hence the minimum.
        campo->setDisattivaRecuperi(1);
        campo->setPunteggioMinimo(1);

        auto *griglia = new QGridLayout(cornice);
        griglia->addWidget(etichetta(QStringLiteral("DA"), QStringLiteral("lblDa%1").arg(i), cornice), 0, 1,
                           Qt::AlignCenter);
        griglia->addWidget(etichetta(QStringLiteral("A"), QStringLiteral("lblA%1").arg(i), cornice), 0, 2,
                           Qt::AlignCenter);
        griglia->addWidget(etichetta(QStringLiteral("Livello"), QStringLiteral("lblLiv%1").arg(i), cornice),
                           0, 3);
        griglia->addWidget(
            etichetta(QStringLiteral("Ammessi:"), QStringLiteral("lblAmmessi%1").arg(i), cornice), 1, 0);
        griglia->addWidget(riga->puntiMin(), 1, 1);
        griglia->addWidget(riga->puntiMax(), 1, 2);
        griglia->addWidget(riga->livello(), 1, 3);
        griglia->addWidget(etichetta(QStringLiteral("Recuperi:"), QStringLiteral("lblRec%1").arg(i), cornice),
                           2, 0);
        griglia->addWidget(riga->recuperiMin(), 2, 1);
        griglia->addWidget(riga->recuperiMax(), 2, 2);
        griglia->addWidget(
            etichetta(QStringLiteral("CAMPO DI AZIONE:"), QStringLiteral("lblCampo%1").arg(i), cornice), 0,
            4);
        // The selector spans the accepted row and the recovery row, beside both.
        griglia->addWidget(campo, 1, 4, 2, 1, Qt::AlignLeft | Qt::AlignTop);
        // The empty sixth column takes any spare width, which keeps the controls together at the
        // left.
        griglia->setColumnStretch(5, 1);
        colonna->addWidget(cornice);
        m_cornici[std::size_t(i)] = cornice;
        m_righe[std::size_t(i)] = riga;
        m_campi[std::size_t(i)] = campo;
    }
}

bool frmBaricentro::RunMe(clsSistema &sistema)
{
    mostraPronostico(sistema);
    const int giocata = sistema.Giocata();
    // The maximum has to come before the widths and the values: the selector is measured below,
    // and it clips the masks it is given to its range.
    for (MkzPunti *campo : m_campi)
        campo->setPunteggioMassimo(giocata);
    // The first selector can stand for all five, since they have just received the same maximum.
    // The widths stay in twips until they are applied.
    const int riga = misure_cornice::larghezzaRigaBaricentro(m_campi.front()->LarghezzaTwips());
    for (QGroupBox *cornice : m_cornici)
        cornice->setMinimumWidth(pixelDaTwips(riga, this));
    setMinimumWidth(pixelDaTwips(misure_cornice::larghezzaFinestraBaricentro(riga), this));
    setWindowTitle(didascaliaBaricentro(intervalloPronostico(statiPronostico(sistema), giocata), giocata));

    const AccessoRighe accesso = AccessoRighe::baricentro();
    for (int i = 0; i < Righe; ++i) {
        m_righe[std::size_t(i)]->mostra(accesso.leggi(sistema, i));
        m_campi[std::size_t(i)]->setValuePunti(mascheraSelettore(sistema.CondAndBaricentroCampo(i)));
    }

    // On a refusal the method leaves before the writes below, so the edits stay in the controls
    // and do not reach the system.
    if (!esegui())
        return false;
    for (int i = 0; i < Righe; ++i) {
        // leggi is given the row as the system still holds it, so the stored row must be fetched
        // before scrivi replaces it.
        accesso.scrivi(sistema, i, m_righe[std::size_t(i)]->leggi(accesso.leggi(sistema, i)));
        sistema.setCondAndBaricentroCampo(i, m_campi[std::size_t(i)]->ValuePunti());
    }
    return true;
}

// Only the controls change here; the system is written by RunMe after confirmation. The field goes
// back to the full mask rather than to 0, so a cleared row again covers all the positions instead
// of none.
void frmBaricentro::Cancella()
{
    for (int i = 0; i < Righe; ++i) {
        m_righe[std::size_t(i)]->azzera();
        m_campi[std::size_t(i)]->setValuePunti(campoIntero);
    }
}
