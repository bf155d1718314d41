// The PDF file of the largest columns listing (184,756 columns, profile 3, 15 slips a row), written
// from its preview by the two routes a user has: the print dialog's file output, and the program's own
// file dialog, where the profile's printer cannot be had. Each measures from the user's answer (Stampa
// in the print dialog, the file name in the program's own dialog) to the file written, and tells the
// pages written a second. On an X desktop of the bench's own (Xvfb and openbox, as the window tests'
// desktops), offscreen where none starts.

#include "BenchSulDesktop.h"
#include "TabulatoIntegrale.h"
#include "core/Globali.h"
#include "core/PrompterScriptato.h"
#include "core/mkzFunzioniGeneriche.h"
#include "print/preview/forms/frmAnteprima.h"
#include "print/preview/mkzFunzioniVP.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <functional>

namespace {

struct Scrittura
{
    double secondi = 0;
    int pagine = 0;
};

void profiloTabulato(const QString &stampante)
{
    profiloTabulatoIntegrale();
    gImpostazioniVP[3].Device = stampante;
}

// Opens the listing's preview and runs stampa on it once it shows; closes it after.
void sullAnteprima(const std::function<void(frmAnteprima &)> &stampa)
{
    frmAnteprima f;
    QTimer attesa;
    QObject::connect(&attesa, &QTimer::timeout, &f, [&] {
        if (!f.isVisible())
            return;
        attesa.stop();
        stampa(f);
        f.Chiudi();
    });
    attesa.start(10);
    f.RunMeTabulato(fileColonneIntegrali(), 3, QStringLiteral("Integrale"));
}

// The print dialog's file output, the file named in it, then Stampa.
Scrittura dalDialogoDiStampa(const QString &pdf)
{
    profiloTabulato(stampantePdf());
    Scrittura s;
    QElapsedTimer orologio;
    sullAnteprima([&](frmAnteprima &f) {
        QTimer dialogo;
        QObject::connect(&dialogo, &QTimer::timeout, [&] {
            auto *stampa = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!stampa)
                return;
            dialogo.stop();
            auto *stampanti = stampa->findChild<QComboBox *>(QStringLiteral("printers"));
            auto *nome = stampa->findChild<QLineEdit *>(QStringLiteral("filename"));
            if (!stampanti || !nome) {
                stampa->reject();
                return;
            }
            stampanti->setCurrentIndex(stampanti->findText(QPrintDialog::tr("Print to File (PDF)")));
            nome->setText(pdf);
            orologio.start();
            stampa->accept();
        });
        dialogo.start(10);
        f.StampaDocumento();
        s.secondi = orologio.isValid() ? double(orologio.nsecsElapsed()) / 1e9 : 0;
        s.pagine = f.dati().vp.PageCount();
    });
    return s;
}

// A profile's printer with no printing system there: the program tells why, then asks for the file
// in its own dialog.
Scrittura dalProprioDialogo(const QString &pdf)
{
    profiloTabulato(QStringLiteral("Ufficio"));
    PrompterScriptatoInstallato p;
    p.prompter.rispondiMessaggio(Prompter::Ok);
    p.prompter.rispondiFile(pdf);
    Scrittura s;
    sullAnteprima([&](frmAnteprima &f) {
        QElapsedTimer orologio;
        orologio.start();
        f.StampaDocumento();
        s.secondi = double(orologio.nsecsElapsed()) / 1e9;
        s.pagine = f.dati().vp.PageCount();
    });
    return s;
}

void misura(benchmark::State &stato, Scrittura (*via)(const QString &))
{
    QTemporaryDir cartella;
    Scrittura tutte;
    int n = 0;
    for (auto _ : stato) {
        const Scrittura s = via(cartella.filePath(QStringLiteral("Integrale %1.pdf").arg(++n)));
        if (s.secondi <= 0 ||
            !QFileInfo::exists(cartella.filePath(QStringLiteral("Integrale %1.pdf").arg(n)))) {
            stato.SkipWithError("the PDF file was not written");
            return;
        }
        stato.SetIterationTime(s.secondi);
        tutte.secondi += s.secondi;
        tutte.pagine += s.pagine;
    }
    stato.counters["pagine"] = double(tutte.pagine) / double(stato.iterations());
    stato.counters["pagine_al_secondo"] = tutte.secondi > 0 ? tutte.pagine / tutte.secondi : 0;
}

void BM_PdfDalDialogoDiStampa(benchmark::State &stato)
{
    misura(stato, &dalDialogoDiStampa);
}
BENCHMARK(BM_PdfDalDialogoDiStampa)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PdfDalProprioDialogo(benchmark::State &stato)
{
    misura(stato, &dalProprioDialogo);
}
BENCHMARK(BM_PdfDalProprioDialogo)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return benchSulDesktop(argc, argv, &preparaAmbienteTest);
}
