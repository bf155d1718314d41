#include "app/AmbienteProgramma.h"
#include "app/reportnegozio/RegistraReportNegozio.h"
#include "core/CartellaDati.h"
#include "core/Localizzazione.h"
#include "core/MemoriaProcesso.h"
#include "core/SegnaliProcesso.h"
#include "core/avvio/SequenzaAvvio.h"
#include "core/avvio/mkzFunzioniApplicazione.h"
#include "core/forms/PrompterQt.h"
#include "core/forms/frmSplash.h"
#include "model/clsDati.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QTimer>

// With CORVALINDO_CHIUDI_DOPO_AVVIO set, the program runs its whole start-up, opens the main
// window and closes it again by itself, answering every question with its safe default
// (cancel, no): the unattended smoke start of the real executable.
int main(int argc, char *argv[])
{
    impostaMemoriaProcesso();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvalindo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/corvalindo.svg")));
    impostaLocaleItaliano();
    scrittureOltreIlLimiteFalliscono();
    assicuraCartellaDati();

    const bool chiudiDopoAvvio = !qEnvironmentVariableIsEmpty("CORVALINDO_CHIUDI_DOPO_AVVIO");
    PrompterQt prompter;
    if (!chiudiDopoAvvio)
        Prompter::set(&prompter);

    auto *splash = new frmSplash;
    splash->RunMe();
    AmbienteProgramma ambiente(splash);
    if (SequenzaAvvio(ambiente, cartellaDati()).esegui() == SequenzaAvvio::Termina)
        return 0;
    splash->RunMeAuto();

    const QString rigaDiComando = mkzRigaDiComando(QCoreApplication::arguments());
    CaricaDatiSettimanali();
    registraReportNegozio();
    frmMain finestra;
    finestra.show();
    if (rigaDiComando.isEmpty())
        finestra.AutoStart();
    else
        finestra.RigaDiComando(rigaDiComando);
    if (chiudiDopoAvvio)
        QTimer::singleShot(1500, &finestra, &QWidget::close);

    const int esito = QApplication::exec();
    Prompter::set(nullptr);
    return esito;
}
