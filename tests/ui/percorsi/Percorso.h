#pragma once

#include "AzioniUtente.h"
#include "Guardiano.h"
#include "PassiPercorso.h"

#include "core/forms/PrompterQt.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class frmMain;

// A journey through the program as a user makes it: an empty data folder and settings of its
// own, the program started by the start-up routine that main() runs (the journeys of
// ProgrammaInFiglio.h run main() itself), with its own Qt dialogs for every question. Under the
// offscreen platform Qt's file dialogs are its own widgets, so file names are typed into them
// like any other answer and no scripted prompter is needed.
class Percorso : public testing::Test
{
protected:
    Percorso();
    ~Percorso() override;

    void SetUp() override;
    void TearDown() override;

    frmMain &finestra() { return *m_finestra; }
    // The data folder and a folder of the user's own for the files a journey saves.
    QDir dati() const;
    QDir documenti() const;
    // The temporary files the program has in its data folder (those of the open system among them).
    QStringList temporanei() const;
    // Opens a shop tool from the Ricevitoria menu and waits until its windows have closed, as the
    // watchdog answers them; the tool must leave no temporary file behind.
    void ricevitoria(const QString &strumento);

    // The steps of PassiPercorso.h on this journey's main window.
    void nuovoSistema(const QString &nome);
    void digitaPronostico(int quanti);
    void sviluppa();
    void esci();
    // File > Esci, answering the questions the journey armed, then the program started again as
    // at the journey's start, on the same data folder and settings. The settings it held in memory
    // are forgotten first, as a new process starts without them: only what it saved reaches the
    // new start.
    void riavvia();

    Guardiano guardiano;

private:
    void avvia();

    // Named short: a path under it reads whole in the menus, as a user's own do.
    QTemporaryDir m_radice{QDir::tempPath() + QStringLiteral("/p-XXXXXX")};
    PrompterQt m_prompter;
    std::unique_ptr<frmMain> m_finestra;
};
