#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class QSettings;

// A key of the current user's settings, named as the program names it: "Software\Org\App"
// is QSettings(Org, App), deeper parts are groups inside it ("/" and "\" both separate).
// Numbers are stored as 32-bit values and texts as texts; a value that is missing or cannot
// be read as its type leaves the caller's default.
class ChiaveRegistro
{
public:
    explicit ChiaveRegistro(const QString &percorso);
    ~ChiaveRegistro();
    ChiaveRegistro(const ChiaveRegistro &) = delete;
    ChiaveRegistro &operator=(const ChiaveRegistro &) = delete;

    // False when the path does not name a key of the program's form.
    bool valida() const { return m_settings != nullptr; }

    // True when the value was read; otherwise valore is left alone.
    bool leggiNumero(const QString &nome, int32_t &valore) const;
    bool leggiStringa(const QString &nome, QString &valore) const;
    // Writes are collected and reach the disk by salva() (or when the key is released).
    void scriviNumero(const QString &nome, int32_t valore);
    void scriviStringa(const QString &nome, const QString &valore);
    // Writes what is pending; false when the store cannot be written.
    bool salva();
    // The file that holds the store; empty for a path of another form.
    QString file() const;

private:
    QString chiave(const QString &nome) const;

    std::unique_ptr<QSettings> m_settings;
    QString m_gruppo;
};

// One-value forms. The writers answer whether the value reached the store; an empty name
// writes the key's default value. The readers answer whether the value was read and otherwise
// give the default; they never fail.
bool mkzRegistroScriviNumero(const QString &chiave, const QString &nome, int32_t valore);
bool mkzRegistroScriviStringa(const QString &chiave, const QString &nome, const QString &valore);
bool mkzRegistroLeggiNumero(const QString &chiave, const QString &nome, int32_t &valore, int32_t predefinito);
bool mkzRegistroLeggiStringa(const QString &chiave, const QString &nome, QString &valore,
                             const QString &predefinito);
