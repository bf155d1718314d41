/*
 * Keeps the default suffix in step with the selected file type, and checks the chosen name before
 * the dialog may close on it.
 */
#include "core/forms/DialogoSalvataggio.h"

#include "core/FiltriDialogo.h"
#include "core/SalvaFile.h"

#include <QFileInfo>

#include <utility>

DialogoSalvataggio::DialogoSalvataggio(QWidget *genitore, const QString &titolo,
                                       const QString &percorsoIniziale, const QString &filtro,
                                       std::function<void(const QString &)> avvisa)
    : DialogoFile(genitore, titolo, percorsoIniziale, filtro, AnyFile), m_avvisa(std::move(avvisa))
{
    setAcceptMode(AcceptSave);
    setOption(DontConfirmOverwrite);
    // filterSelected tells only of later choices, so the suffix for the filter selected at the
    // start is set here.
    setDefaultSuffix(estensioneFiltro(selectedNameFilter()));
    connect(this, &QFileDialog::filterSelected, this,
            [this](const QString &scelto) { setDefaultSuffix(estensioneFiltro(scelto)); });
}

void DialogoSalvataggio::accept()
{
    // The name as the dialog hands it over, the extension of its file type added.
    const QString scelto = selectedFiles().value(0);
    // An empty selection or a folder is no file name to check, and is left to
    // QFileDialog::accept().
    if (!scelto.isEmpty() && !QFileInfo(scelto).isDir()) {
        if (const QString motivo = motivoNomeNonSalvabile(scelto); !motivo.isEmpty()) {
            m_avvisa(conMotivo(QStringLiteral("Impossibile salvare il file <%1>!").arg(scelto), motivo));
            return;
        }
    }
    QFileDialog::accept();
}
