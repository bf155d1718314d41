#pragma once

#include "FinestreMisurate.h"

#include "core/Prompter.h"
#include "core/forms/PrompterQt.h"
#include "support/AvanzamentoSubito.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class frmMain;

// Answers the questions that come before the windows: the column file the test made wherever a
// column file is to be opened, a new column file in the test's folder wherever one is to be
// written, a PDF file there for the slips, the program's own file dialog for any other file (it
// is measured and cancelled like any window), and the answer that changes nothing to every
// message and question, so that the developed system stays as it is throughout. The start-up's
// warning of a screen below 800 x 600 is answered by going on: the test's screen is the area a
// panel leaves on one of 800 x 600.
class PrompterFinestre : public Prompter
{
public:
    explicit PrompterFinestre(const QString &cartella) : m_cartella(cartella) {}

    // The first column file written.
    QString colonne() const { return m_cartella.filePath(QStringLiteral("Colonne1.Cvc")); }
    // The column file opened in its place, until it is given back.
    void apriInvece(const QString &colonne) { m_invece = colonne; }

    Risposta messaggio(const QString &testo, Pulsanti pulsanti, Icona, const QString &, int) override;
    QString inputBox(const QString &, const QString &, const QString &) override { return {}; }
    QString apriFile(const QString &titolo, const QString &iniziale, const QString &filtro) override;
    QString salvaFile(const QString &titolo, const QString &iniziale, const QString &filtro) override;
    QStringList apriFileMultipli(const QString &titolo, const QString &iniziale,
                                 const QString &filtro) override;

private:
    // The program's own file dialogs, for every other file: cancelled once measured.
    PrompterQt m_dialoghi;
    QDir m_cartella;
    QString m_invece;
    int m_scritti = 0;
};

// What a run of some of the menus' commands met.
struct GiroComandi
{
    QStringList comandi;       // the commands it was to run
    QStringList eseguiti;      // those that ran, their item enabled
    QStringList senzaFinestra; // those that ran and opened no window
};

// The program on the test's screen at the test's type, from its own start-up on an empty data
// folder with an archive of draws and the shipped matrices, with a developed system of twelve
// numbers and a long name, and the actions that take every window as far as the windows behind
// its buttons.
class ProgrammaOgniFinestra : public testing::Test
{
protected:
    // The desktop's type in points, or 0 for the platform's own.
    explicit ProgrammaOgniFinestra(int puntiCarattere) : m_puntiCarattere(puntiCarattere) {}

    void SetUp() override;
    void TearDown() override;

    // Starts the program as a user does, on the test's data and settings.
    frmMain &apri();
    // Starts the program, and makes the developed system and its column file.
    frmMain &avvia();
    // Every command of the menus whose id starts with one of these, once, in two rounds: the
    // second with AND and LINK conditions set, which the commands that list them need.
    GiroComandi esegui(const QStringList &prefissi);

    // The screen and the type the windows were measured on, for the failures.
    static QString configurazione();

    FinestreMisurate m_finestre;
    // The progress windows are measured however soon this machine ends their work.
    AvanzamentoSubito m_avanzamentoSubito;

private:
    bool eseguiComando(const QString &id);

    int m_puntiCarattere;
    QTemporaryDir m_radice;
    PrompterFinestre m_prompter{m_radice.path()};
    std::unique_ptr<frmMain> m_finestra;
};
