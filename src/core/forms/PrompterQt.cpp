#include "core/forms/PrompterQt.h"

#include "core/NomeAccorciato.h"
#include "core/avvio/Versione.h"
#include "core/forms/DialogoFile.h"
#include "core/forms/DialogoSalvataggio.h"
#include "core/forms/LarghezzaTitolo.h"
#include "core/forms/SpazioSchermo.h"
#include "core/forms/SuggerimentoACapo.h"
#include "core/mkzFunzioniHTMLBrowser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

// The window a question belongs to. One asked while the program is not the active application (a
// request to end at a shutdown, work ending while the user is elsewhere) still belongs over the
// program's windows: with no owner the window manager may put it behind them, where it holds the
// program unseen.
QWidget *proprietarioDomanda()
{
    if (QWidget *attiva = QApplication::activeWindow())
        return attiva;
    if (QWidget *modale = QApplication::activeModalWidget())
        return modale;
    const QWidgetList finestre = QApplication::topLevelWidgets();
    const auto principale = std::find_if(finestre.cbegin(), finestre.cend(), [](const QWidget *finestra) {
        return finestra->isVisible() && qobject_cast<const QMainWindow *>(finestra);
    });
    return principale != finestre.cend() ? *principale : nullptr;
}

QList<std::pair<QString, Prompter::Risposta>> pulsantiDi(Prompter::Pulsanti p)
{
    switch (p) {
    case Prompter::SoloOk: return {{QStringLiteral("OK"), Prompter::Ok}};
    case Prompter::OkAnnulla:
        return {{QStringLiteral("OK"), Prompter::Ok}, {QStringLiteral("Annulla"), Prompter::Annulla}};
    case Prompter::InterrompiRiprovaIgnora:
        return {{QStringLiteral("Interrompi"), Prompter::Interrompi},
                {QStringLiteral("Riprova"), Prompter::Riprova},
                {QStringLiteral("Ignora"), Prompter::Ignora}};
    case Prompter::SiNoAnnulla:
        return {{QStringLiteral("&Sì"), Prompter::Si},
                {QStringLiteral("&No"), Prompter::No},
                {QStringLiteral("Annulla"), Prompter::Annulla}};
    case Prompter::SiNo:
        return {{QStringLiteral("&Sì"), Prompter::Si}, {QStringLiteral("&No"), Prompter::No}};
    case Prompter::RiprovaAnnulla:
        return {{QStringLiteral("Riprova"), Prompter::Riprova},
                {QStringLiteral("Annulla"), Prompter::Annulla}};
    }
    return {{QStringLiteral("OK"), Prompter::Ok}};
}

QMessageBox::Icon iconaQt(Prompter::Icona i)
{
    switch (i) {
    case Prompter::Critico: return QMessageBox::Critical;
    case Prompter::Domanda: return QMessageBox::Question;
    case Prompter::Avviso: return QMessageBox::Warning;
    case Prompter::Informazione: return QMessageBox::Information;
    case Prompter::NessunaIcona: break;
    }
    return QMessageBox::NoIcon;
}

// Work under the busy pointer that stops to ask something gets its answer with the arrow: the
// busy pointer is the whole program's, and would sit over the question too.
class PuntatoreDomanda
{
public:
    PuntatoreDomanda() : m_sospeso(QGuiApplication::overrideCursor() != nullptr)
    {
        if (m_sospeso)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~PuntatoreDomanda()
    {
        if (m_sospeso)
            QGuiApplication::restoreOverrideCursor();
    }
    PuntatoreDomanda(const PuntatoreDomanda &) = delete;
    PuntatoreDomanda &operator=(const PuntatoreDomanda &) = delete;

private:
    bool m_sospeso;
};

// A long text, which the box would wrap at its own narrow width (half its screen's, at most 500
// pixels), would make it taller than the room a window has on a small screen at a large text size,
// its buttons out of sight: it takes the width a name or path may have in a message instead, within
// three quarters of the room on its own screen, which wraps it on fewer lines.
void allargaTestoLungo(QMessageBox &box, const QString &testo)
{
    auto *etichetta = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!etichetta)
        return;
    const QSize spazio = spazioFinestra(box);
    const int stretta = std::min(spazio.width() / 2, 500);
    const int altezza = QFontMetrics(etichetta->font())
                            .boundingRect(QRect(0, 0, stretta, QWIDGETSIZE_MAX), Qt::TextWordWrap, testo)
                            .height();
    // The buttons, the margins and the frame take the rest.
    if (altezza > spazio.height() / 2)
        etichetta->setMinimumWidth(
            std::max(stretta, std::min(larghezzaNomeMostrato(), spazio.width() * 3 / 4)));
}

// A question with no title of its own shows the program's: the desktop adds no name of the
// program to a window's title (the program gives Qt none to add), and an empty title would read
// as Qt's internal name of the program.
QString titoloDomanda(const QString &titolo)
{
    return titolo.isEmpty() ? nomeProdotto() : titolo;
}

} // namespace

Prompter::Risposta PrompterQt::messaggio(const QString &testo, Pulsanti pulsanti, Icona icona,
                                         const QString &titolo, int predefinito)
{
    return mostra(testo, pulsanti, icona, titolo, predefinito, 0);
}

Prompter::Risposta PrompterQt::messaggioConGuida(const QString &testo, Pulsanti pulsanti, Icona icona,
                                                 const QString &titolo, int argomento)
{
    return mostra(testo, pulsanti, icona, titolo, 1, argomento);
}

Prompter::Risposta PrompterQt::mostra(const QString &testo, Pulsanti pulsanti, Icona icona,
                                      const QString &titolo, int predefinito, int argomento)
{
    const PuntatoreDomanda puntatore;
    QMessageBox box(iconaQt(icona), titoloDomanda(titolo), QString(), QMessageBox::NoButton,
                    proprietarioDomanda());
    // A long name or path is shown shortened in the middle, in the box's font; the box's tip
    // gives the text whole.
    const QFontMetricsF caratteri(box.font());
    const QString mostrato =
        paroleAccorciate(testo, larghezzaNomeMostrato(),
                         [&caratteri](const QString &parola) { return caratteri.horizontalAdvance(parola); });
    box.setText(mostrato);
    allargaTestoLungo(box, mostrato);
    if (mostrato != testo)
        box.setToolTip(suggerimentoACapo(testo));
    const auto elenco = pulsantiDi(pulsanti);
    QList<QPushButton *> creati;
    for (const auto &[testoPulsante, risposta] : elenco) {
        const bool annulla =
            risposta == Annulla || (pulsanti == SiNo && risposta == No) || pulsanti == SoloOk;
        creati.append(
            box.addButton(testoPulsante, annulla ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    }
    if (predefinito >= 1 && predefinito <= creati.size())
        box.setDefaultButton(creati.at(predefinito - 1));
    QPushButton *guida = nullptr;
    if (argomento > 0) {
        guida = box.addButton(QStringLiteral("&Guida"), QMessageBox::HelpRole);
        QObject::connect(guida, &QPushButton::clicked, &box, [argomento] { mkzApriGuida(argomento); });
    }
    // The box closes on any button: after the manual it comes back until the question is answered.
    do {
        box.exec();
    } while (guida && box.clickedButton() == guida);
    const int scelto = int(creati.indexOf(qobject_cast<QPushButton *>(box.clickedButton())));
    if (scelto < 0) // closed with Esc or the title bar: the cancelling answer
        return pulsanti == SiNo ? No : (pulsanti == SoloOk ? Ok : Annulla);
    return elenco.at(scelto).second;
}

QString PrompterQt::inputBox(const QString &domanda, const QString &titolo, const QString &predefinito)
{
    return testoDigitato(domanda, titolo, predefinito, QLineEdit::Normal).value_or(QString());
}

std::optional<QString> PrompterQt::password(const QString &domanda, const QString &titolo)
{
    return testoDigitato(domanda, titolo, QString(), QLineEdit::Password);
}

std::optional<QString> PrompterQt::testoDigitato(const QString &domanda, const QString &titolo,
                                                 const QString &predefinito, QLineEdit::EchoMode eco)
{
    const PuntatoreDomanda puntatore;
    QInputDialog dialogo(proprietarioDomanda());
    dialogo.setWindowTitle(titoloDomanda(titolo));
    dialogo.setLabelText(domanda);
    dialogo.setTextEchoMode(eco);
    dialogo.setTextValue(predefinito);
    // A short question would leave the box narrower than its title, which the title bar then cuts:
    // the question's line takes the room the title needs. The box's own layout sets its least size
    // from its content, so the room goes to the content.
    if (auto *testoDomanda = dialogo.findChild<QLabel *>()) {
        const QStyle *stile = dialogo.style();
        const int margini = stile->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &dialogo) +
                            stile->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, &dialogo);
        testoDomanda->setMinimumWidth(larghezzaPerTitolo(dialogo) - margini);
    }
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.textValue();
}

QString PrompterQt::apriFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro)
{
    const PuntatoreDomanda puntatore;
    DialogoFile dialogo(proprietarioDomanda(), titolo, percorsoIniziale, filtro, QFileDialog::ExistingFile);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

QString PrompterQt::salvaFile(const QString &titolo, const QString &percorsoIniziale, const QString &filtro)
{
    const PuntatoreDomanda puntatore;
    DialogoSalvataggio dialogo(
        proprietarioDomanda(), titolo, percorsoIniziale, filtro,
        [](const QString &testo) { mostra(testo, SoloOk, Critico, QStringLiteral("Errore"), 1, 0); });
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}

QStringList PrompterQt::apriFileMultipli(const QString &titolo, const QString &percorsoIniziale,
                                         const QString &filtro)
{
    const PuntatoreDomanda puntatore;
    DialogoFile dialogo(proprietarioDomanda(), titolo, percorsoIniziale, filtro, QFileDialog::ExistingFiles);
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles();
}
