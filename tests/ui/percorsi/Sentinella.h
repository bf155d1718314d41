#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// The bound of each step of a journey, kept by a thread of its own: a step still running past it is
// stuck, whether in a window nobody closes or in a loop that handles no events, and the thread
// ends the test process with a failure that says what the journey was doing last, instead of
// leaving it to hang until the test runner's own time-out.
class Sentinella
{
public:
    explicit Sentinella(std::chrono::milliseconds limite);
    ~Sentinella();
    Sentinella(const Sentinella &) = delete;
    Sentinella &operator=(const Sentinella &) = delete;

    // What the journey is doing now and which window is in front of the user, as the journey
    // and its watchdog see them on the window thread; read only by the report of a stuck journey.
    static void annotaPasso(const std::string &passo);
    static void annotaFinestra(const std::string &finestra);

private:
    void veglia(std::chrono::milliseconds limite);

    std::mutex m_mutex;
    std::condition_variable m_sveglia;
    bool m_finito = false;
    std::thread m_thread;
};
