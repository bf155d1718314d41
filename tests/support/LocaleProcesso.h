#pragma once

#include <clocale>
#include <string>

// Puts the C library's locale to `nome` for the life of the object, as a Qt program on a
// desktop in that language has it, and then back as it was.
class LocaleProcesso
{
public:
    explicit LocaleProcesso(const char *nome) : m_prima(std::setlocale(LC_ALL, nullptr))
    {
        m_impostato = std::setlocale(LC_ALL, nome) != nullptr;
    }
    ~LocaleProcesso() { std::setlocale(LC_ALL, m_prima.c_str()); }
    LocaleProcesso(const LocaleProcesso &) = delete;
    LocaleProcesso &operator=(const LocaleProcesso &) = delete;

    // False when the machine lacks that locale (tools/setup-debian.sh generates it_IT.UTF-8).
    bool impostato() const { return m_impostato; }
    // The decimal separator the C library's conversions now use.
    static char separatoreDecimale() { return *std::localeconv()->decimal_point; }

private:
    std::string m_prima;
    bool m_impostato = false;
};
