#pragma once

#include "core/Prompter.h"

#include <QLineEdit>

// The program's prompter: real Qt message boxes, input boxes and file dialogs,
// parented to the active window.
class PrompterQt final : public Prompter
{
public:
    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                       int predefinito = 1) override;
    Risposta messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                               int argomento) override;
    QString inputBox(const QString &domanda, const QString &titolo, const QString &predefinito) override;
    std::optional<QString> password(const QString &domanda, const QString &titolo) override;
    QString apriFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro) override;
    QString salvaFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro) override;
    QStringList apriFileMultipli(const QString &titolo, const QString &percorsoIniziale,
                                 const QString &filtro) override;

private:
    // What the user typed in a box of one line, shown as eco says; none where the box was cancelled.
    static std::optional<QString> testoDigitato(const QString &domanda, const QString &titolo,
                                                const QString &predefinito, QLineEdit::EchoMode eco);
    static Risposta mostra(const QString &testo, Pulsanti pulsanti, Icona icona, const QString &titolo,
                           int predefinito, int argomento);
};
