/*
 * Maps toolbar keys to menu command ids and runs the command through a callback given by the
 * caller. The table is the single source for both functions: the lookup goes through the accessor,
 * so a button added there can be clicked without further change here.
 */
#include "ui/main/logica/TastiBarra.h"

const QHash<QString, QString> &comandiBarraStrumenti()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and the iterators of separate calls belong to the same hash.
    static const QHash<QString, QString> comandi = {
        {QStringLiteral("Nuovo"), QStringLiteral("mnuFileNuovo")},
        {QStringLiteral("Apri"), QStringLiteral("mnuFileApri")},
        {QStringLiteral("Salva"), QStringLiteral("mnuFileSalva")},
        {QStringLiteral("SalvaTutto"), QStringLiteral("mnuFileSalvaTutto")},
        {QStringLiteral("Configura"), QStringLiteral("mnuSviluppoConfigura")},
        {QStringLiteral("Calcola"), QStringLiteral("mnuSviluppoElaborazione")},
        {QStringLiteral("Sviluppa"), QStringLiteral("mnuSviluppoSviluppo")},
        {QStringLiteral("acc"), QStringLiteral("mnuGestioneAccorpamento")},
        {QStringLiteral("Prospetto"), QStringLiteral("mnuStampaProspetto")},
        {QStringLiteral("ProspettoPiu"), QStringLiteral("mnuStampaProspettoColonne")},
        {QStringLiteral("Tabulato"), QStringLiteral("mnuStampaTabulato")},
        {QStringLiteral("Schedine"), QStringLiteral("mnuStampaSchedine")},
        {QStringLiteral("Disco"), QStringLiteral("mnuStampaDisco")},
        {QStringLiteral("Debug"), QStringLiteral("mnuGestioneDebug")},
        {QStringLiteral("Spoglio"), QStringLiteral("mnuGestioneSpoglio")},
        {QStringLiteral("Analisi"), QStringLiteral("mnuGestioneAnalisi")},
        {QStringLiteral("Storico"), QStringLiteral("mnuGestioneControlloStorico")},
        {QStringLiteral("OmbracolinoUpdate"), QStringLiteral("mnuHelpUpdate")},
        {QStringLiteral("Update"), QStringLiteral("mnuHelpAggiornamenti")},
        {QStringLiteral("Web"), QStringLiteral("mnuHelpSito")},
    };
    return comandi;
}

bool eseguiTastoBarra(const QString &chiave, const std::function<void(const QString &idComando)> &esegui)
{
    // Case counts: "acc" finds its command, "Acc" does not.
    const auto comando = comandiBarraStrumenti().constFind(chiave);
    if (comando == comandiBarraStrumenti().cend())
        return false;
    // The callback runs before the return, and true tells only that the key was found, not how the
    // command ended.
    esegui(comando.value());
    return true;
}
