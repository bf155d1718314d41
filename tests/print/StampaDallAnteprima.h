#pragma once

#include "AnteprimaProva.h"
#include "FileColonneProva.h"
#include "ProfiliProva.h"
#include "core/PrompterScriptato.h"

#include "core/Globali.h"
#include "print/document/VPCostanti.h"
#include "print/preview/forms/frmAnteprima.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPageSize>
#include <functional>
#include <gtest/gtest.h>

// A report printed from its preview through Qt's print dialog, and what the tests do in that dialog.

inline const QString FileQt = QStringLiteral("Stampa su file (PDF)");

// Opens the print dialog's Proprietà and acts on them once shown; what azione leaves open is cancelled,
// rather than left to hold the test.
inline void sulleProprieta(QWidget &dialogo, const std::function<void(QDialog &)> &azione)
{
    auto *proprieta = dialogo.findChild<QAbstractButton *>(QStringLiteral("properties"));
    ASSERT_NE(proprieta, nullptr);
    bool aperte = false;
    QObject vita;
    std::function<void()> prova = [&] {
        auto *finestra = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!finestra || finestra == &dialogo) {
            QTimer::singleShot(10, &vita, prova);
            return;
        }
        aperte = true;
        azione(*finestra);
        if (finestra->isVisible())
            finestra->reject();
    };
    QTimer::singleShot(0, &vita, prova);
    proprieta->click();
    EXPECT_TRUE(aperte) << "Proprietà did not open";
}

// Chooses the dialog's PDF output, writing to file.
inline void sulFile(QWidget &dialogo, const QString &file)
{
    auto *stampanti = dialogo.findChild<QComboBox *>(QStringLiteral("printers"));
    auto *nome = dialogo.findChild<QLineEdit *>(QStringLiteral("filename"));
    ASSERT_TRUE(stampanti && nome) << "not Qt's print dialog";
    stampanti->setCurrentIndex(stampanti->findText(FileQt));
    ASSERT_EQ(stampanti->currentText(), FileQt);
    nome->setText(file);
}

// The one message of a print whose pages picked by their numbers a lay-out anew does not hold as seen:
// dove names where the report was laid out ("Sulla stampante <Ufficio>").
inline void expectAltrePagine(const QStringList &messaggi, const QString &dove)
{
    ASSERT_EQ(messaggi.size(), 1);
    EXPECT_TRUE(messaggi[0].startsWith(QStringLiteral("Impossibile stampare il documento sulla stampante "
                                                      "scelta.\r\n\r\n") +
                                       dove + QStringLiteral(" il documento è impaginato in ")))
        << messaggi[0].toStdString();
    EXPECT_TRUE(messaggi[0].endsWith(QStringLiteral(
        " che non sono quelle dell'anteprima: le pagine scelte non sarebbero quelle viste. Per "
        "sceglierne alcune, impostare stampante e carta con Imposta stampante: l'anteprima "
        "mostrerà le pagine come saranno stampate.")))
        << messaggi[0].toStdString();
}

// A columns listing of several pages (quante columns) on A4 portrait, printed with profile 3 from its
// preview, whose print dialog is met by sulDialogo; Enter then prints as the dialog shows.
struct Stampa
{
    QTemporaryDir cartella;
    QString colonne = cartella.filePath(QStringLiteral("Sistema di prova.Cvc"));
    CasaProvvisoria casa;
    PrompterScriptatoInstallato prompter;
    int pagineAnteprima = 0;                   // the preview's pages, as it opened
    int pagineDopo = 0;                        // and once the print was over
    int cartaDopo = -1, orientamentoDopo = -1; // the preview's page once the print was over
    // Reads the preview's document as it opened, before the print.
    std::function<void(const VPDocumento &)> sullAnteprima;

    explicit Stampa(const QString &profilo, int quante = 15 * 12)
    {
        QList<QList<int>> c;
        for (int k = 1; k <= quante; ++k)
            c.append(colonnaProva(k));
        scriviFileColonne(colonne, c, 0);
        profiloPredefinito(3);
        gImpostazioniVP[3].Device = profilo;
        gImpostazioniVP[3].PaperSize = QPageSize::A4;
        gImpostazioniVP[3].Orientation = VP::Verticale;
    }

    void esegui(const std::function<void(QWidget &)> &sulDialogo)
    {
        frmAnteprima f;
        mentreMostrata(f, [&] {
            pagineAnteprima = f.dati().vp.PageCount();
            if (sullAnteprima)
                sullAnteprima(f.dati().vp);
            SulProssimoDialogo d([&](QWidget *w) {
                sulDialogo(*w);
                premiInvioSulDialogo(*w);
            });
            premiStampa(f);
            pagineDopo = f.dati().vp.PageCount();
            cartaDopo = f.dati().vp.PaperSize();
            orientamentoDopo = f.dati().vp.Orientation();
        });
        f.RunMeTabulato(colonne, 3, QStringLiteral("Prova"));
    }
};
