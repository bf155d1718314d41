#pragma once

#include <QByteArray>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QThread;

// A service of the test's own on a bus: a name it takes there, each call to which it answers with what
// `risposta` gives for the call's interface and member (an error where it gives nothing), noting the
// calls. On a thread and a connection of its own, so that it answers whatever the test's thread does
// meanwhile. Ends with the object.
class ServizioBus
{
public:
    using Risposta =
        std::function<std::optional<QVariant>(const QString &interfaccia, const QString &membro)>;

    ServizioBus(const QByteArray &indirizzo, const QString &nome, Risposta risposta);
    ~ServizioBus();
    ServizioBus(const ServizioBus &) = delete;
    ServizioBus &operator=(const ServizioBus &) = delete;

    // Whether it holds its name on the bus.
    bool pronto() const { return m_pronto; }
    // The calls it had so far, "interface.member" each, as they came.
    QStringList chiamate() const;

    struct Registro;

private:
    std::shared_ptr<Registro> m_registro;
    QThread *m_filo = nullptr;
    bool m_pronto = false;
};
