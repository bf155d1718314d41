#pragma once

#include <QString>

#include <cstdint>

class ServizioDownload;
class VistaScaricamento;
class clsListaFile;

// The download run over the list's valid items: each is fetched into the program folder under
// its file name and, when it arrived whole, recorded in "Update.dat". The log, the bar and the
// cancel checkpoints follow the download window.
class ScaricamentoAggiornamenti
{
public:
    ScaricamentoAggiornamenti(clsListaFile &lista, ServizioDownload &servizio, QString cartella,
                              QString email, QString password);

    // The bar's caption before the run: "Download di " and the total size.
    QString didascaliaIniziale() const;
    // Runs to the end, or to the first checkpoint after a cancel; false when cancelled.
    bool esegui(VistaScaricamento &vista);
    int scaricati() const { return m_scaricati; }
    int falliti() const { return m_falliti; }
    // The closing line and label: "Download completato." or, after a failure,
    // "Download completato con errori.".
    QString testoFinale() const;

private:
    bool puntoDiControllo(VistaScaricamento &vista) const;

    clsListaFile &m_lista;
    ServizioDownload &m_servizio;
    QString m_cartella;
    QString m_email;
    QString m_password;
    int m_scaricati = 0;
    int m_falliti = 0;
};
