#include "Sentinella.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

struct Diario
{
    std::mutex mutex;
    std::string passo = "the start-up";
    std::chrono::steady_clock::time_point da = std::chrono::steady_clock::now();
    std::string finestra = "none";
};

Diario &diario()
{
    static Diario d;
    return d;
}

} // namespace

Sentinella::Sentinella(std::chrono::milliseconds limite) : m_thread([this, limite] { veglia(limite); }) {}

Sentinella::~Sentinella()
{
    {
        const std::lock_guard<std::mutex> blocco(m_mutex);
        m_finito = true;
    }
    m_sveglia.notify_all();
    m_thread.join();
}

void Sentinella::annotaPasso(const std::string &passo)
{
    const std::lock_guard<std::mutex> blocco(diario().mutex);
    if (diario().passo != passo)
        diario().da = std::chrono::steady_clock::now();
    diario().passo = passo;
}

void Sentinella::annotaFinestra(const std::string &finestra)
{
    const std::lock_guard<std::mutex> blocco(diario().mutex);
    diario().finestra = finestra;
}

void Sentinella::veglia(std::chrono::milliseconds limite)
{
    // The bound is the step's: a journey of many steps, each slow on a loaded machine, goes on as long
    // as each ends within it, counted from its start or from the watch's, whichever came later.
    const auto inizio = std::chrono::steady_clock::now();
    const auto inizioPasso = [inizio] {
        const std::lock_guard<std::mutex> d(diario().mutex);
        return std::max(inizio, diario().da);
    };
    std::unique_lock<std::mutex> blocco(m_mutex);
    for (auto passo = inizioPasso();; passo = inizioPasso()) {
        if (m_sveglia.wait_until(blocco, passo + limite, [this] { return m_finito; }))
            return;
        if (inizioPasso() == passo)
            break;
    }
    std::string passo, finestra;
    std::chrono::steady_clock::duration durata;
    {
        const std::lock_guard<std::mutex> d(diario().mutex);
        passo = diario().passo;
        durata = std::chrono::steady_clock::now() - diario().da;
        finestra = diario().finestra;
    }
    // The window thread may be the one that is stuck: nothing of it is touched, and the process
    // ends at once, without the destructors it could be blocking.
    std::fprintf(
        stderr,
        "Failure: the journey is stuck past its bound of %lld ms\n  last step: %s\n  window in front: "
        "%s\n  the last step had lasted %lld ms\n",
        static_cast<long long>(limite.count()), passo.c_str(), finestra.c_str(),
        static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(durata).count()));
    std::fflush(stderr);
    std::fflush(stdout);
    std::_Exit(EXIT_FAILURE);
}
