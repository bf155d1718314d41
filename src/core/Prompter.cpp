/*
 * Keeps the program-wide prompter pointer and answers through a silent fallback object while it is
 * null, so get yields a usable reference either way. The two virtuals defined here serve prompters
 * that do not override them: the guide variant drops the topic and asks through messaggio, and
 * password declines.
 */
#include "core/Prompter.h"

#include <QtGlobal>

namespace {

// Used only when nothing was installed: a flow that asks then gets the cautious answer,
// never a hang waiting for a window that cannot appear.
class PrompterSilenzioso final : public Prompter
{
public:
    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona, const QString &, int) override
    {
        qWarning("Messaggio senza interfaccia: %s", qUtf8Printable(testo));
        // OkAnnulla, SiNoAnnulla and RiprovaAnnulla go to the default, since each of them has a
        // cancel button.
        switch (pulsanti) {
        case SoloOk: return Ok;
        case SiNo: return No;
        case InterrompiRiprovaIgnora: return Interrompi;
        default: return Annulla;
        }
    }
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString apriFile(const QString &, const QString &, const QString &) override { return {}; }
    QString salvaFile(const QString &, const QString &, const QString &) override { return {}; }
    QStringList apriFileMultipli(const QString &, const QString &, const QString &) override { return {}; }
};

PrompterSilenzioso silenzioso;
Prompter *installato = nullptr;

} // namespace

Prompter::Risposta Prompter::messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona,
                                               const QString &titolo, int)
{
    return messaggio(testo, pulsanti, icona, titolo);
}

std::optional<QString> Prompter::password(const QString &, const QString &)
{
    // No value rather than an empty text, because an empty password counts as an answer.
    return std::nullopt;
}

Prompter &Prompter::get()
{
    return installato ? *installato : silenzioso;
}

void Prompter::set(Prompter *p)
{
    installato = p;
}
