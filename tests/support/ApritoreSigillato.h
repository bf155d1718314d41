#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// On a desktop platform (X), Qt hands the pages, files and mail links the program opens to the
// desktop's opener (xdg-open, or a browser it finds on the search path), which would start the
// machine's browser or mail program from a test. The seal takes them instead, as a desktop that
// opened them, and keeps them. The offscreen platform opens nothing, and needs none.
class ApritoreSigillato : public QObject
{
    Q_OBJECT

public:
    // Makes the process's seal and puts it in Qt's way, once.
    static void installa();
    // The process's seal; null where none was installed.
    static ApritoreSigillato *attivo();

    // Lifted, for a test that meets the desktop's own way of opening, and put back.
    void togli();
    void rimetti();

    // What the program handed over, oldest first.
    const QList<QUrl> &consegnati() const { return m_consegnati; }

public slots:
    void apri(const QUrl &url);

private:
    ApritoreSigillato() = default;

    QList<QUrl> m_consegnati;
};
