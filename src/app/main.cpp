#include "core/CartellaDati.h"
#include "core/Localizzazione.h"
#include "core/forms/PrompterQt.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Ombracolino"));
    QApplication::setApplicationName(QStringLiteral("Corvalindo2"));
    QApplication::setApplicationDisplayName(QStringLiteral("Corvalindo"));
    impostaLocaleItaliano();
    assicuraCartellaDati();

    PrompterQt prompter;
    Prompter::set(&prompter);

    QMainWindow finestra;
    finestra.setWindowTitle(QStringLiteral("Corvalindo"));
    finestra.resize(800, 600);
    finestra.show();
    const int esito = QApplication::exec();
    Prompter::set(nullptr);
    return esito;
}
