#pragma once

#include "core/VociImpostazioni.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class ChiaveRegistro;

// What a settings store holds of each value as far as this run knows: as the run's start read it (a
// value the store lacked or could not read, as the default the run took for it), or as the run last
// wrote it. Another run of the user's may write the same store meanwhile: a value this run has not
// changed since is that run's to keep, so only what this run changed is written.
class ValoriMemorizzati
{
public:
    // A value as the store is to keep it; none for one that is not written.
    using FormaScritta = std::function<std::optional<VoceImpostazione::Forma>(const VoceImpostazione &)>;

    explicit ValoriMemorizzati(FormaScritta forma) : m_forma(std::move(forma)) {}

    // The store as the start reads it, the values already loaded into their variables.
    void annota(const ChiaveRegistro &chiave, const std::vector<VociImpostazioni> &gruppi);
    // Writes what differs from what the store holds as far as this run knows (a value stored in
    // another form than the program's is written in the program's), and what the store lacks or cannot
    // read now (a first start writes every value); nothing else, and never a value that stays as the
    // store holds it (VoceImpostazione::restaComeMemorizzata). What the store took is noted as held.
    // A run that never read the store writes every value. False when the store refused the write.
    bool salva(ChiaveRegistro &chiave, const std::vector<VociImpostazioni> &gruppi);

    // What the store holds of the value, as far as this run knows; none where the run never read it.
    std::optional<VoceImpostazione::Forma> valore(const QString &nome) const;
    void imposta(const QString &nome, const VoceImpostazione::Forma &forma) { m_valori[nome] = forma; }
    void dimentica(const QString &nome) { m_valori.erase(nome); }

private:
    FormaScritta m_forma;
    std::map<QString, VoceImpostazione::Forma> m_valori;
};
