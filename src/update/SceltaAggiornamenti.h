#pragma once

#include <QList>
#include <QString>

#include <cstdint>

class clsListaFile;

// What the choice window shows and keeps: one line per valid item of the list, data items
// ticked and the program unticked, the heading, the totals of the ticked lines; confirmed, the
// ticks become the list's FileOK.
class SceltaAggiornamenti
{
public:
    // hostSito names the maker's site in the heading of a program-only choice.
    SceltaAggiornamenti(clsListaFile &lista, QString hostSito);

    int righe() const { return int(m_voci.size()); }
    QString testoRiga(int k) const;
    bool spuntata(int k) const { return m_spunte.value(k); }
    void spunta(int k, bool si);
    // Whether a line is the program's: the download-page question is asked first.
    bool conProgramma() const;

    QString intestazione() const;
    QString totale() const;
    int contaSelezionati() const;
    int64_t dimensioneSelezionati() const;
    bool avantiAbilitato() const { return contaSelezionati() > 0; }

    // Writes the ticks to the list.
    void conferma();

    static QString domandaPaginaDownload();

private:
    clsListaFile &m_lista;
    QString m_host;
    QList<int> m_voci;
    QList<bool> m_spunte;
};
