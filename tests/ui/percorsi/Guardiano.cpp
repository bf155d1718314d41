#include "Guardiano.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// How long a window nobody expected may stay up before it fails the journey, in ms.
constexpr qint64 AttesaIgnota = 300;

} // namespace

QString descriviFinestra(const QWidget &finestra)
{
    QString testo = QString::fromLatin1(finestra.metaObject()->className()) + QStringLiteral(" \"") +
                    finestra.windowTitle() + QLatin1Char('"');
    if (const auto *box = qobject_cast<const QMessageBox *>(&finestra))
        testo += QStringLiteral(": ") + box->text();
    return testo;
}

void chiudiAForza(QWidget &finestra)
{
    // First as the user would, Esc: a window at work stops it. Then done(), which ends the
    // dialog's own event loop even where Esc is refused to the user.
    QTest::keyClick(&finestra, Qt::Key_Escape);
    if (!finestra.isVisible())
        return;
    if (auto *dialogo = qobject_cast<QDialog *>(&finestra))
        dialogo->done(QDialog::Rejected);
    if (finestra.isVisible())
        finestra.close();
    if (finestra.isVisible())
        finestra.hide();
}

Guardiano::Guardiano(std::chrono::milliseconds limiteFinestra, std::chrono::milliseconds limitePercorso)
    : m_limite(limiteFinestra), m_sentinella(limitePercorso)
{
    m_timer.setInterval(10);
    connect(&m_timer, &QTimer::timeout, this, &Guardiano::controlla);
    m_timer.start();
}

Guardiano::~Guardiano()
{
    for (const Attesa &a : std::as_const(m_attese))
        ADD_FAILURE() << "expected window never came: " << qPrintable(a.classe + a.titolo);
}

void Guardiano::atteso(const char *classe, Azione azione)
{
    m_attese.append({QString::fromLatin1(classe), QString(), std::move(azione)});
}

void Guardiano::attesoTitolo(const QString &titolo, Azione azione)
{
    m_attese.append({QString(), titolo, std::move(azione)});
}

void Guardiano::passante(const char *classe)
{
    m_passanti.append(QString::fromLatin1(classe));
}

bool Guardiano::corrisponde(const Attesa &attesa, const QWidget &finestra) const
{
    if (!attesa.classe.isEmpty())
        return finestra.inherits(attesa.classe.toLatin1().constData());
    return finestra.windowTitle() == attesa.titolo;
}

bool Guardiano::passanteAmmesso(const QWidget &finestra) const
{
    return std::any_of(m_passanti.cbegin(), m_passanti.cend(),
                       [&finestra](const QString &c) { return finestra.inherits(c.toLatin1().constData()); });
}

void Guardiano::fallisci(const QString &motivo, QWidget *finestra)
{
    QString testo = motivo;
    if (finestra)
        testo += QStringLiteral(": ") + descriviFinestra(*finestra);
    ADD_FAILURE() << qPrintable(testo);
    if (finestra)
        chiudiAForza(*finestra);
}

void Guardiano::controlla()
{
    QWidget *finestra = QApplication::activeModalWidget();
    QWidget *davanti = finestra ? finestra : QApplication::activeWindow();
    if (davanti != m_davanti) {
        m_davanti = davanti;
        Sentinella::annotaFinestra(davanti ? descriviFinestra(*davanti).toStdString() : std::string("none"));
    }
    if (!finestra || !finestra->isVisible())
        return;
    // A window already met stays up while the windows it opens are answered, within the bound.
    for (const auto &[vista, da] : std::as_const(m_viste)) {
        if (vista != finestra)
            continue;
        if (da.elapsed() > m_limite.count())
            fallisci(QStringLiteral("window not closed within %1 ms").arg(m_limite.count()), finestra);
        return;
    }
    QElapsedTimer da;
    da.start();
    if (!m_attese.isEmpty() && corrisponde(m_attese.first(), *finestra)) {
        m_viste.append({finestra, da});
        // The action runs from the event loop, not from this check: the modal windows it opens
        // are watched while it waits for them.
        QPointer<QWidget> bersaglio(finestra);
        QTimer::singleShot(0, finestra, [bersaglio, azione = m_attese.takeFirst().azione] {
            if (!bersaglio)
                return;
            // The user's keys go to the window they look at: where the platform left no window
            // active (the splash closing takes the activation with it), it is made so, as a
            // click on its title bar would, and the action waits for the window system to make it.
            if (QApplication::activeWindow() != bersaglio) {
                bersaglio->activateWindow();
                std::ignore = QTest::qWaitFor(
                    [&bersaglio] { return !bersaglio || QApplication::activeWindow() == bersaglio; },
                    int(LimitePercorso.count()));
            }
            if (bersaglio)
                azione(*bersaglio);
        });
        return;
    }
    if (passanteAmmesso(*finestra)) {
        m_viste.append({finestra, da});
        return;
    }
    if (m_ignota != finestra) {
        m_ignota = finestra;
        m_ignotaDa.start();
    }
    if (m_ignotaDa.elapsed() < AttesaIgnota)
        return;
    fallisci(m_attese.isEmpty() ? QStringLiteral("unexpected window")
                                : QStringLiteral("unexpected window while waiting for ") +
                                      m_attese.first().classe + m_attese.first().titolo,
             finestra);
}

void Guardiano::attendi()
{
    QElapsedTimer tempo;
    tempo.start();
    while (!m_attese.isEmpty() || QApplication::activeModalWidget()) {
        if (tempo.elapsed() > m_limite.count()) {
            for (const Attesa &a : std::as_const(m_attese))
                fallisci(QStringLiteral("expected window never came: ") + a.classe + a.titolo, nullptr);
            m_attese.clear();
            if (QWidget *aperta = QApplication::activeModalWidget())
                fallisci(QStringLiteral("window still open"), aperta);
            return;
        }
        QTest::qWait(10);
    }
}
