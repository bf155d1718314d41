#pragma once

#include "core/Prompter.h"

#include <QString>

// What became of a save, as one value: saved or not, why not, and what the user must still know
// of a save that replaced its file (a folder the system did not confirm on disk). The reason and
// the warning travel apart, so that a caller cannot show one for the other, and mostra() tells
// the user both ways: a caller that shows the outcome through it cannot leave a warning unsaid.
class [[nodiscard]] EsitoSalvataggio
{
public:
    static EsitoSalvataggio salvato(const QString &avviso = {});
    static EsitoSalvataggio fallito(const QString &motivo);
    // Failed with motivo when there is one, else saved with avviso.
    static EsitoSalvataggio daTesti(const QString &motivo, const QString &avviso);

    bool riuscito() const { return m_riuscito; }
    explicit operator bool() const { return m_riuscito; }
    // Why the file was not saved, in Italian; empty after a save or when the save gave no reason.
    const QString &motivo() const { return m_motivo; }
    // What the user must still know of a save that succeeded, in Italian; empty when nothing.
    const QString &avviso() const { return m_avviso; }

    // messaggio followed, two lines below, by the reason when there is one.
    QString conMotivo(const QString &messaggio) const;
    // Tells the user: a failure as conMotivo(messaggio) in a box with icona and titolo, a save
    // with a warning as that warning ("Attenzione!"), a clean save as nothing. True when saved.
    // Where a failure is told elsewhere, the warning is shown with mostra().
    bool mostra(const QString &messaggio = {}, Prompter::Icona icona = Prompter::Critico,
                const QString &titolo = QStringLiteral("Errore!")) const;

private:
    EsitoSalvataggio(bool riuscito, const QString &motivo, const QString &avviso);

    bool m_riuscito = false;
    QString m_motivo;
    QString m_avviso;
};

// A failure message followed, two lines below, by its reason when there is one.
QString conMotivo(const QString &messaggio, const QString &motivo);
