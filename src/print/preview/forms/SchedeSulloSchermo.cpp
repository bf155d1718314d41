#include "print/preview/forms/SchedeSulloSchermo.h"

#include "core/forms/AreaScorrevole.h"
#include "core/forms/SpazioSchermo.h"

#include <QDialog>
#include <QTabWidget>
#include <QVariant>

namespace {

const char *const Adattato = "cvSchedeSulloSchermo";

} // namespace

void schedeSulloSchermo(QDialog &dialogo)
{
    if (dialogo.property(Adattato).toBool())
        return;
    dialogo.setProperty(Adattato, true);
    QList<AreaScorrevole *> aree;
    for (QTabWidget *schede : dialogo.findChildren<QTabWidget *>()) {
        // Qt's dialog keeps its pages and their tabs' state: each page goes into its scrolling area
        // where it stood, with its tab as it was.
        const int corrente = schede->currentIndex();
        for (int i = 0; i < schede->count(); ++i) {
            QWidget *pagina = schede->widget(i);
            const QIcon icona = schede->tabIcon(i);
            const QString testo = schede->tabText(i);
            const QString suggerimento = schede->tabToolTip(i);
            const bool attiva = schede->isTabEnabled(i);
            schede->removeTab(i);
            auto *area = new AreaScorrevole(pagina);
            schede->insertTab(i, area, icona, testo);
            schede->setTabToolTip(i, suggerimento);
            schede->setTabEnabled(i, attiva);
            aree << area;
        }
        schede->setCurrentIndex(corrente);
    }
    if (aree.isEmpty())
        return;
    adattaAlloSchermo(dialogo, aree);
    // Qt sized the dialog for its pages whole: one too large for the room takes the size they now
    // leave it.
    const QSize spazio = spazioFinestra(dialogo);
    if (dialogo.width() > spazio.width() || dialogo.height() > spazio.height())
        dialogo.adjustSize();
}
