#include "app/Programma.h"

#include "app/AvvioProgramma.h"
#include "core/Localizzazione.h"
#include "core/MemoriaProcesso.h"
#include "core/SegnaliProcesso.h"
#include "core/forms/PrompterQt.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QTimer>

int programma(int &argc, char **argv)
{
    impostaMemoriaProcesso();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvalindo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/main/corvalindo.svg")));
    impostaLocaleItaliano();
    scrittureOltreIlLimiteFalliscono();

    const bool chiudiDopoAvvio = !qEnvironmentVariableIsEmpty("CORVALINDO_CHIUDI_DOPO_AVVIO");
    PrompterQt prompter;
    if (!chiudiDopoAvvio)
        Prompter::set(&prompter);

    const std::unique_ptr<frmMain> finestra = avviaProgramma(QCoreApplication::arguments());
    if (!finestra)
        return 0;
    if (chiudiDopoAvvio)
        QTimer::singleShot(1500, finestra.get(), &QWidget::close);

    const int esito = QApplication::exec();
    Prompter::set(nullptr);
    return esito;
}
