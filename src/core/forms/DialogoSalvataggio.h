#pragma once

#include "core/forms/DialogoFile.h"

#include <QString>

#include <functional>

// The dialog every save of the program asks its file with:
// - a name typed without an extension takes the one of the file type chosen in the dialog, so
//   that the program's dialogs, which list files by type, find the file again ("Prova" saved as
//   columns is "Prova.Cvc"); a name typed with any extension stays as typed, and a file type of
//   many extensions or of all files adds none;
// - a name no file can have (longer than the file system takes) is refused with its reason, and
//   the dialog stays open for another.
// It asks no replace question: the flows ask their own.
class DialogoSalvataggio final : public DialogoFile
{
public:
    // avvisa shows the refusal of a name to the user.
    DialogoSalvataggio(QWidget *genitore, const QString &titolo, const QString &percorsoIniziale,
                       const QString &filtro, std::function<void(const QString &)> avvisa);

    void accept() override;

private:
    std::function<void(const QString &)> m_avvisa;
};
