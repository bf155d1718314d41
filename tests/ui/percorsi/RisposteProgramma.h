#pragma once

#include <QObject>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Whether the program's window thread answers, asked from a thread of the test's own one question
// after another, as a desktop asks a window whether its program answers: each question is an event
// posted to the window thread, answered once the thread handles its events. A thread held elsewhere
// answers none until it is let go. A question left unanswered runs `sblocca` each time another `oltre`
// has passed, on the watcher's thread, for the test to let the program go (to start again what holds
// it) and fail, rather than wait as long as the program is held. Made on the window thread.
class RisposteProgramma
{
public:
    RisposteProgramma(std::chrono::milliseconds oltre, std::function<void()> sblocca);
    ~RisposteProgramma();
    RisposteProgramma(const RisposteProgramma &) = delete;
    RisposteProgramma &operator=(const RisposteProgramma &) = delete;

    // The longest the program has kept a question waiting since the last azzera(), the one it keeps
    // waiting now included; and how many it has answered meanwhile.
    std::chrono::milliseconds attesaMassima() const;
    int risposte() const;
    void azzera();

private:
    void veglia();
    // Asks the question numbered and waits for its answer, or for the end.
    void chiedi(unsigned numero);

    QObject m_finestre; // on the window thread: what the questions are posted to
    std::chrono::milliseconds m_oltre;
    std::function<void()> m_sblocca;

    mutable std::mutex m_mutex;
    std::condition_variable m_sveglia;
    bool m_fine = false;
    unsigned m_risposta = 0; // the last question answered
    std::chrono::milliseconds m_massima{0};
    int m_risposte = 0;
    std::thread m_thread;
};
