#pragma once

#include "core/ImpostazioniVP.h"
#include "core/ImpostazioniVPSK.h"
#include "options/TipiSchedina.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// What the options dialog edits, held apart from the settings until OK: the working page and
// slip records and the values of its boxes, lists and check boxes. Values the user does not
// touch go back as they came, odd ones included; the lists' rules (a port or a table style no
// list shows, columns per slip other than 1, slips per row beyond 1..99) apply as they are
// filled.
class ModelloOpzioni
{
public:
    explicit ModelloOpzioni(TipiSchedina tipi = TipiSchedina::delProgramma());

    // Fills every value from the settings.
    void MostraImpostazioni();
    // Why OK cannot keep the values (a negative cost or decimals the arrows cannot reach,
    // typed since the fill); empty when it can.
    QString motivoRifiuto() const;
    // Makes each folder of the Percorsi boxes that the user changed since the fill, where it is missing,
    // the folders of its path with it: a folder picked is made as the user picks it, and only then, so
    // that one shown as it was, missing with its disk perhaps, is never made. Why one could not be made,
    // in Italian (the ones before it stay made); empty where each is there.
    QString creaCartelleScelte() const;
    // The printers the profiles and slip records shown store (not those used in their place for the
    // session), as the printer lists offer them while the printing system does not answer.
    QStringList stampantiMemorizzate() const;
    // Copies every value back into the settings, asking first whether the slip type shown
    // becomes the default one. A password changed goes to the keyring at once, and the user is told as
    // its answer comes where it is not kept.
    void AccettaImpostazioni();

    // The three report print profiles, index 0..2 for profiles 1..3.
    struct Profilo
    {
        ImpostazioniVP record;
        bool dati = false;
        bool tabelle = false;
        bool intestazione = false;
        // The user picked the printer in the list, also the one it showed: OK stores it as it is.
        bool stampanteScelta = false;
    };
    std::array<Profilo, 3> profili;
    // The columns frames of profiles 2 and 3, index 0..1.
    struct Colonne
    {
        int32_t stile = -1; // -1: no list entry chosen
        QString colonnePerSchedina;
        QString schedinePerRiga;
    };
    std::array<Colonne, 2> colonne;

    std::array<QString, 4> datiPersonali; // 1..3
    QString datiAbbreviati;
    QString costo;
    QString valuta;
    QString simbolo;
    QString decimali;
    int32_t tipoGiocata = 1; // 2 chooses the second price option
    std::array<QString, 5> percorsi;
    QString matriciMinimo;
    int32_t porta = 0; // 1..4, 0 when no list entry is chosen
    int32_t graficaArchivi = 0;
    int32_t cedoleRiepilogative = 0;
    int32_t cedoleEsposizione = 0;

    // The slip tab.
    std::vector<ImpostazioniVPSK> mImpostazioniSK; // 1..N
    // Slip types whose printer the user picked in the list, 1..N, as a profile's stampanteScelta.
    std::vector<bool> stampantiSceltaSK;
    int32_t mTipoSchedina = 1;
    int32_t mTipoPredefinito = 1;
    void ImpostaPredefinita(int32_t n);
    const TipiSchedina &tipi() const { return m_tipi; }
    ImpostazioniVPSK &schedinaMostrata() { return mImpostazioniSK[size_t(mTipoSchedina)]; }

    QString email;
    QString password;
    QString servizio;
    std::array<int32_t, 4> aggiornamenti{}; // 1..3
    int32_t aggiornamentoAvvio = 0;

private:
    TipiSchedina m_tipi;
    std::array<QString, 5> m_percorsiMostrati;
    QString m_costoMostrato;
    QString m_passwordMostrata;
    QString m_decimaliMostrati;
};
