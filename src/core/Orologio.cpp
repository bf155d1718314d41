/*
 * Reads the steady clock in whole milliseconds through one shared object, which callers of
 * diSistema borrow and must not delete.
 */
#include "core/Orologio.h"

namespace {

class OrologioDiSistema final : public Orologio
{
public:
    std::chrono::milliseconds adesso() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    }
};

} // namespace

const Orologio &Orologio::diSistema()
{
    static const OrologioDiSistema orologio;
    return orologio;
}
