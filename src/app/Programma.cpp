#include "app/Programma.h"

#include "app/ApplicazioneProgramma.h"
#include "app/AvvioProgramma.h"
#include "app/ChiusuraSuRichiesta.h"
#include "app/SchermoGrafico.h"
#include "core/BusAvvio.h"
#include "core/Localizzazione.h"
#include "core/MemoriaProcesso.h"
#include "core/ScritturaImpostazioni.h"
#include "core/SegnaliProcesso.h"
#include "core/TemporaneiRimasti.h"
#include "core/forms/PrompterQt.h"
#include "punti/AvvisoPunti.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QTimer>

namespace {

// A request writes the run's settings from the main window, as its close writes them, as soon as the
// start has made it (it may still be opening the command line's document); before, the start is still
// reading them.
void scriviImpostazioniDellaFinestra()
{
    const QWidgetList finestre = QApplication::topLevelWidgets();
    for (QWidget *w : finestre)
        if (auto *principale = qobject_cast<frmMain *>(w))
            principale->ScriviImpostazioni();
}

} // namespace

int programma(int &argc, char **argv)
{
    fineImmediataSuRichiesta();
    impostaMemoriaProcesso();
    // Before Qt's platform, whose accessibility bridge asks the session bus, and connects to the
    // accessibility bus, from the window thread with no bound of ours: a bus that does not answer is
    // none to the program, and where the session has none the program starts none. Asked while the
    // display is, which names an accessibility bus of its own.
    BusAvvio bus;
    QByteArray busAccessibilitaSchermo;
    if (const QString mancante = schermoMancante(argc, argv, busAccessibilitaSchermo); !mancante.isEmpty()) {
        scriviSuErrore(mancante);
        return 1;
    }
    bus.busDelloSchermo(busAccessibilitaSchermo);
    bus.preparaProcesso();
    GuardiaPiattaforma guardia(argc, argv);
    ApplicazioneProgramma app(argc, argv);
    guardia.congeda();
    QApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    // No display name: Qt would append it to every window's title on the desktop ("Imposta
    // stampante — Corvalindo"). Each window reads as the program titles it, and a question with no
    // title of its own gets the program's (PrompterQt), the score-selector's messages too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/corvalindo.svg")));
    impostaLocaleItaliano();
    scrittureOltreIlLimiteFalliscono();
    const ScritturaImpostazioni scrittura;
    ChiusuraSuRichiesta chiusura(scriviImpostazioniDellaFinestra);
    richiesteDiChiusura(chiusura, [&chiusura](int segnale) { chiusura.richiesta(segnale); });

    const bool chiudiDopoAvvio = !qEnvironmentVariableIsEmpty("CORVALINDO_CHIUDI_DOPO_AVVIO");
    PrompterQt prompter;
    if (!chiudiDopoAvvio)
        Prompter::set(&prompter);
    AvvisoPunti::installa([](QWidget *, const QString &testo) {
        Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, QString());
    });

    std::unique_ptr<frmMain> finestra;
    int esito = 0;
    try {
        finestra =
            avviaProgramma(QCoreApplication::arguments(), [&chiusura] { return chiusura.codice() != 0; });
    } catch (...) {
        // The start could not reach the main window: the user learns why, and the program ends
        // cleanly rather than vanish.
        QApplication::closeAllWindows();
        ApplicazioneProgramma::segnala(QStringLiteral("Impossibile avviare il programma.\r\n\r\n") +
                                       ApplicazioneProgramma::descrizione(std::current_exception()));
        esito = 1;
    }
    // A request to end the program that came during the start ended it; one that came as the main window
    // opened closed it.
    if (finestra && !chiusura.conclusa()) {
        if (chiudiDopoAvvio)
            QTimer::singleShot(1500, finestra.get(), &QWidget::close);
        esito = QApplication::exec();
    }
    if (chiusura.codice() != 0)
        esito = chiusura.codice();
    AvvisoPunti::installa({});
    Prompter::set(nullptr);
    // The documents go with their temporary files; what is left is what the data folder would not let go.
    finestra.reset();
    rimuoviTemporaneiAllaFine();
    return esito;
}
