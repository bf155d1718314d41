/*
 * Lends large counter tables from a mutex-guarded pool shared by the whole process, the
 * constructor taking one and the destructor returning it.
 */
#include "engine/riduzione/TabellaDensa.h"

#include <mutex>
#include <vector>

namespace {

// A record search holds four at once; more than this are freed.
constexpr std::size_t tabelleTenute = 8;

struct Deposito
{
    std::mutex guardia;
    std::vector<std::unique_ptr<uint16_t[]>> libere;
};

Deposito &deposito()
{
    static Deposito d;
    return d;
}

} // namespace

TabellaDensa::TabellaDensa()
{
    Deposito &d = deposito();
    {
        const std::lock_guard<std::mutex> blocco(d.guardia);
        if (!d.libere.empty()) {
            m_dati = std::move(d.libere.back());
            d.libere.pop_back();
            return;
        }
    }
    // Allocated after the lock is released. make_unique zeroes the array, so a new table starts
    // all zero like a returned one.
    m_dati = std::make_unique<uint16_t[]>(dimensioneIndiceDenso);
}

TabellaDensa::~TabellaDensa()
{
    Deposito &d = deposito();
    const std::lock_guard<std::mutex> blocco(d.guardia);
    if (d.libere.size() < tabelleTenute)
        d.libere.push_back(std::move(m_dati));
}
