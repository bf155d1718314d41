#pragma once

#include "core/avvio/EsitoAggiornamento.h"
#include "ui/main/logica/RegistraComando.h"

#include <QString>
#include <QUrl>

#include <functional>

// The "?" menu: the manual, the web site, the update check, the download page, the mail link
// and the About box. None stops on its own item nor refreshes the state.
class ComandiAiuto
{
public:
    struct Finestra
    {
        std::function<void()> informazioni;
        // The download service: what keeps it from being asked at all (empty when nothing
        // does), whether the machine is online, and the on-demand check.
        std::function<QString()> servizioNonUtilizzabile;
        std::function<bool()> internetConnesso;
        std::function<EsitoAggiornamento()> controllaAggiornamenti;
    };

    explicit ComandiAiuto(Finestra finestra);

    void collega(const RegistraComando &registra);

    // Each tells the user when the desktop has no program to open the page or the mail in.
    // Also the F1 key of the main window.
    static void Manuale();
    static void Sito();
    static void AggiornamentiManuali();
    static void Mail();
    void Update();

    // The mail link to the maker, with the program and its version in the subject.
    static QUrl urlMail();

private:
    Finestra m_finestra;
};
