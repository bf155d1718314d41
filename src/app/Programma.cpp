#include "app/Programma.h"

#include "app/AvvioProgramma.h"
#include "core/Localizzazione.h"
#include "core/MemoriaProcesso.h"
#include "core/SegnaliProcesso.h"
#include "core/forms/PrompterQt.h"
#include "punti/AvvisoPunti.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QTimer>

int programma(int &argc, char **argv)
{
    impostaMemoriaProcesso();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    // No display name: Qt would append it to every window's title on the desktop ("Imposta
    // stampante — Corvalindo"). Each window reads as the program titles it, and a question with no
    // title of its own gets the program's (PrompterQt), the score-selector's messages too.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/corvalindo.svg")));
    impostaLocaleItaliano();
    scrittureOltreIlLimiteFalliscono();

    const bool chiudiDopoAvvio = !qEnvironmentVariableIsEmpty("CORVALINDO_CHIUDI_DOPO_AVVIO");
    PrompterQt prompter;
    if (!chiudiDopoAvvio)
        Prompter::set(&prompter);
    AvvisoPunti::installa([](QWidget *, const QString &testo) {
        Prompter::get().messaggio(testo, Prompter::SoloOk, Prompter::Critico, QString());
    });

    const std::unique_ptr<frmMain> finestra = avviaProgramma(QCoreApplication::arguments());
    if (!finestra)
        return 0;
    if (chiudiDopoAvvio)
        QTimer::singleShot(1500, finestra.get(), &QWidget::close);

    const int esito = QApplication::exec();
    AvvisoPunti::installa({});
    Prompter::set(nullptr);
    return esito;
}
