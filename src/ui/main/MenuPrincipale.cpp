/*
 * Describes the whole menu bar as a tree of plain values, then walks it once to make the Qt menus.
 * Small builders make the entries, the menu functions nest them, and the walk turns each into a
 * separator, a submenu or an item according to its flag and its children. What has an id goes into
 * the registry under it as soon as it is made. The tree itself is a temporary: once the walk is
 * over, the captions and keys live on only in the menus and actions.
 */
#include "ui/main/MenuPrincipale.h"

#include "ui/main/RegistroAzioni.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <vector>

namespace {

// One entry of the menu tree: an item, a submenu (with children) or a separator (no id, or
// a named one when the window shows and hides it).
struct Voce
{
    // The name given to the registry. It is empty only for the separators that nobody needs to
    // reach; those are not registered.
    QString id;
    QString testo;
    // Empty where the item has no shortcut.
    QKeySequence tasto;
    // One child or more makes the entry a submenu; with none it becomes an ordinary item,
    // whichever builder made it.
    std::vector<Voce> figli;
    // Tested before the children, so a separator's other fields, its id apart, are not looked at.
    bool separatore = false;
};

// An item. The caption is read as UTF-8 because some, such as "Consecutività", hold accented
// letters; the ids are plain ASCII, for which Latin-1 is enough.
Voce v(const char *id, const char *testo, QKeySequence tasto = {})
{
    return {QLatin1String(id), QString::fromUtf8(testo), tasto, {}, false};
}

// A submenu, which takes over its children. It has no key, and the walk would not set one on it
// anyway.
Voce sub(const char *id, const char *testo, std::vector<Voce> figli)
{
    return {QLatin1String(id), QString::fromUtf8(testo), {}, std::move(figli), false};
}

// A separator. Without an argument it is anonymous; with an id, as "Div30", its action can be
// fetched from the registry.
Voce sep(const char *id = "")
{
    return {QLatin1String(id), {}, {}, {}, true};
}

// The File menu is built in steps rather than as one list because ten numbered entries go in its
// middle, between an anonymous separator and the named one.
std::vector<Voce> menuFile()
{
    std::vector<Voce> voci = {v("mnuFileNuovo", "&Nuovo...", QKeySequence(Qt::CTRL | Qt::Key_N)),
                              v("mnuFileApri", "&Apri...", QKeySequence(Qt::CTRL | Qt::Key_F12)),
                              sep(),
                              v("mnuFileSalva", "&Salva", QKeySequence(Qt::SHIFT | Qt::Key_F12)),
                              v("mnuFileSalvacon", "Sa&lva con nome..."),
                              v("mnuFileSalvaTutto", "Salva &tutto"),
                              sep(),
                              v("mnuFileCambia", "&Cambia nome..."),
                              sep()};
    // Ids run from mnuFileRecent0 to mnuFileRecent9. The items are made here without a caption, so
    // their place in the menu is fixed from the start.
    for (int i = 0; i < 10; ++i)
        voci.push_back({QStringLiteral("mnuFileRecent%1").arg(i), QString(), {}, {}, false});
    // Named, unlike the separator above the recent files, so that it can be shown or hidden apart
    // from the others.
    voci.push_back(sep("Div30"));
    voci.push_back(v("mnuFileEsci", "&Esci"));
    return voci;
}

// The LINK submenu is filled first, in a loop, then moved into its place in the list below.
// Anything to be added to it must go in before that move, which leaves the local list empty of
// use.
std::vector<Voce> menuProgetto()
{
    std::vector<Voce> link;
    // Ids count from 0 and captions from 1: mnuProgettoLinkQuadro0 reads "Quadro Link N. 1" and
    // mnuProgettoLinkQuadro14 reads "Quadro Link N. 15".
    for (int i = 0; i < 15; ++i)
        link.push_back({QStringLiteral("mnuProgettoLinkQuadro%1").arg(i),
                        QStringLiteral("Quadro Link N. ") + QString::number(i + 1),
                        {},
                        {},
                        false});
    link.push_back(sep());
    link.push_back(v("mnuProgettoLinkCrosslink", "&Crosslink"));
    return {
        v("mnuProgettoDati", "&Dati settimanali", QKeySequence(Qt::Key_F2)),
        sep(),
        v("mnuProgettoPronostico", "&Pronostico"),
        v("mnuProgettoFiltro", "&Filtro da disco..."),
        v("mnuProgettoGeneratore", "&Generatore colonne"),
        sep(),
        sub("mnuProgettoAnd", "Quadro condizioni &And",
            {v("mnuProgettoAndFiltro", "Colonne &Filtro"),
             v("mnuProgettoAndFiltroArchivio", "&Filtro Archivio"),
             v("mnuProgettoAndPD", "&Pari e Dispari"),
             v("mnuProgettoAndMeta", "&I && II Metà"),
             v("mnuProgettoAndConsecutivita", "&Consecutività"),
             v("mnuProgettoAndInterruzioni", "&Interruzioni"),
             v("mnuProgettoAndVortice", "&Vortice PD"),
             v("mnuProgettoAndParSim", "&Paralleli && Simmetrie"),
             v("mnuProgettoAndResti", "&Resti"),
             v("mnuProgettoAndSommaNumeri", "&Somma Numeri"),
             v("mnuProgettoAndSommaCifra", "&Somma in Cifra"),
             v("mnuProgettoAndSommaPercentuali", "&Somma Percentuali"),
             v("mnuProgettoAndPresenzeSu", "&Presenze su Posizione"),
             v("mnuProgettoAndPosizioniPD", "&Posizioni Pari && Dispari"),
             v("mnuProgettoAndSequele", "&Sequele/Gruppi condizionati"),
             v("mnuProgettoAndDistanze", "&Distanze"),
             v("mnuProgettoAndBaricentro", "&Baricentro"),
             v("mnuProgettoAndSuperlink", "Superlin&k"),
             sep(),
             v("mnuProgettoAndRecuperi", "Impos&tazione recuperi AND"),
             v("mnuProgettoAndRecuperiLink", "Impostazione &Link dei recuperi")}),
        sub("mnuProgettoLink", "Quadro condizioni LIN&K", std::move(link)),
        sep(),
        v("mnuProgettoZodiaco", "Associa a &Zodiaco"),
        v("mnuProgettoUmore", "Associa a &Umore"),
        v("mnuProgettoImmagine", "Associa a &Immagine"),
        sep(),
        v("mnuProgettoCommento", "&Commento"),
        sep(),
        v("mnuProgettoQuote", "&Quote sistema"),
    };
}

// The top level, in the order the bar shows it. Each entry here must be a submenu, since the
// caller makes a menu of it without looking at its flag or key. Moving an entry in these lists
// moves it on screen and nothing else; changing an id changes the name the registry knows it by,
// so captions may be edited freely and ids may not.
std::vector<Voce> albero()
{
    return {
        sub("mnuFile", "&File", menuFile()),
        sub("mnuProgetto", "&Progetto", menuProgetto()),
        sub("mnuSviluppo", "&Sviluppo",
            {v("mnuSviluppoElaborazione", "&Elaborazione in prova"),
             v("mnuSviluppoSviluppo", "&Sviluppo sistema"), sep(),
             v("mnuSviluppoConfigura", "&Configura sviluppo"),
             sub("mnuSviluppoCondizioni", "C&ondizioni in gioco",
                 {v("mnuSviluppoCondizioniAND", "Quadro condizioni &AND"),
                  v("mnuSviluppoCondizioniLINK", "Quadro condizioni &LINK")}),
             sep(), v("mnuSviluppoCronologia", "C&ronologia sviluppo")}),
        sub("mnuGestione", "&Gestione",
            {v("mnuGestioneAnalisi", "&Analisi colonne"), v("mnuGestioneSpoglio", "&Spoglio colonne"),
             v("mnuGestioneDebug", "&Debug sistema"), v("mnuGestioneAccorpamento", "Acco&rpamento colonne"),
             sep(), v("mnuGestioneControlloStorico", "&Controllo Storico")}),
        sub("mnuStampa", "S&tampa",
            {v("mnuStampaSchedine", "Colonne su &Schedine"), v("mnuStampaTabulato", "Colonne su &Tabulato"),
             v("mnuStampaVideo", "Colonne su &Video"), v("mnuStampaDisco", "Colonne su &Disco"),
             v("mnuStampaCalvesa", "Colonne su Terminale &Calvesa"), sep(),
             v("mnuStampaProspetto", "&Prospetto sistema"),
             v("mnuStampaProspettoColonne", "Prospetto + &Colonne")}),
        sub("mnuRicevotoria", "&Ricevitoria",
            {v("mnuRicevotoriaRidottiImmediati", "Ridotti &Immediati"),
             v("mnuRicevotoriaCruciverba", "&Cruciverba && Figure"),
             v("mnuRicevotoriaBanco", "Sistemi da &Banco"),
             v("mnuRicevotoriaRidottiAutomatici", "Ridotti &Automatici"), sep(),
             sub("mnuRicevotoriaMatrici", "&Matrici",
                 {v("mnuRicevotoriaMatriciVisualizza", "&Visualizza / Stampa"), sep(),
                  v("mnuRicevotoriaMatriciAggiungi", "&Aggiungi"),
                  v("mnuRicevotoriaMatriciElimina", "&Elimina")})}),
        sub("mnuStrumenti", "Str&umenti",
            {sub("mnuStrumentiStampa", "&Stampa file colonne",
                 {v("mnuStrumentiStampaSchedine", "&Schedine..."),
                  v("mnuStrumentiStampaTabulato", "&Tabulato..."), v("mnuStrumentiStampaVideo", "&Video..."),
                  v("mnuStrumentiStampaCalvesa", "Terminale &Calvesa...")}),
             sub("mnuStrumentiGestione", "&Gestione file colonne",
                 {v("mnuStrumentiGestioneAnalisi", "&Analisi..."),
                  v("mnuStrumentiGestioneSpoglio", "&Spoglio..."),
                  v("mnuStrumentiGestioneAccorpamento", "Acco&rpamento..."),
                  v("mnuStrumentiGestioneControllo", "&Controllo storico...")}),
             sep(),
             sub("mnuStrumentiSpoglioGlobale", "Sp&oglio globale",
                 {v("mnuStrumentiSpoglioGlobaleOpzione0", "&Tutti i files"),
                  v("mnuStrumentiSpoglioGlobaleOpzione1", "&Files selezionati")}),
             v("mnuStrumentiVerifica", "&Verifica ridotto..."),
             v("mnuStrumentiAggiungi", "Agg&iungi fisse..."),
             sub("mnuStrumentiSomma", "So&mma colonne",
                 {v("mnuStrumentiSommaCol0", "Somma &CON colonne uguali..."),
                  v("mnuStrumentiSommaCol1", "Somma &SENZA colonne uguali...")}),
             sub("mnuStrumentiConfronta", "Conf&ronta colonne",
                 {v("mnuStrumentiConfrontaGar0", "Garanzia &10..."),
                  v("mnuStrumentiConfrontaGar1", "Garanzia &9..."),
                  v("mnuStrumentiConfrontaGar2", "Garanzia &8..."),
                  v("mnuStrumentiConfrontaGar3", "Garanzia &7...")}),
             v("mnuStrumentiMischia", "Misc&hia colonne..."), sep(),
             v("mnuStrumentiCancellaFie", "Ca&ncellazione File..."),
             v("mnuStrumentiAzzeraContatori", "&Azzera contatori ridotti e banco..."), sep(),
             v("mnuStrumentiConfigurazione", "Con&figurazione", QKeySequence(Qt::Key_F3))}),
        sub("mnuArchivi", "&Archivi",
            {v("mnuArchiviGestione", "&Gestione archivio"), sep(),
             sub("mnuArchiviRitFre", "&Ritardi e Frequenze",
                 {v("mnuArchiviAmbate", "&Numeri"), v("mnuArchiviAmbi", "A&mbi"), sep(),
                  v("mnuArchiviPari", "&Pari"), v("mnuArchiviPariCons", "Pari C&onsecutivi"),
                  v("mnuArchiviDispari", "&Dispari"), v("mnuArchiviDispariCons", "Dispari Co&nsecutivi"),
                  v("mnuArchiviCons", "&Consecutivi"), v("mnuArchiviSomma", "&Somma"), sep(),
                  v("mnuArchiviNumerone", "N&umerone")}),
             v("mnuArchiviAnalisi", "&Analisi"), v("mnuArchiviSpia", "&Numeri spia"), sep(),
             v("mnuArchiviRitardatari", "&I ritardatari"), v("mnuArchiviTabelloni", "&Tabellone analitico"),
             v("mnuArchiviINumeriCaldi", "I N&umeri caldi"), sep(), v("mnuArchiviPrevisioni", "&Previsioni"),
             sep(), v("mnuArchiviPicchetti", "Pi&cchetto"), sep(),
             v("mnuArchiviFiltro", "&Filtro archivio")}),
        sub("mnuHelp", "&?",
            {v("mnuHelpManuale", "&Manuale d'uso"), sep(), v("mnuHelpSito", "&Sito web Ombracolino"),
             v("mnuHelpUpdate", "&Ombracolino Update"), v("mnuHelpAggiornamenti", "A&ggiornamenti manuali"),
             v("mnuHelpMail", "&Invia una Mail"), sep(), v("mnuHelpAbout", "&Informazioni su...")}),
    };
}

// Adds the entries to the menu in list order and calls itself for each submenu, so the tree may be
// of any depth: Strumenti, for one, goes down to "Somma colonne" and then to its two items. The
// menus and actions made here belong to the menu they are added to; the registry is given pointers
// to them.
void aggiungiVoci(QMenu *menu, const std::vector<Voce> &voci, RegistroAzioni &registro)
{
    for (const Voce &voce : voci) {
        if (voce.separatore) {
            QAction *s = menu->addSeparator();
            // An anonymous separator has no name to register, and several of them under the same
            // empty id could not be told apart.
            if (!voce.id.isEmpty())
                registro.aggiungi(voce.id, s);
        } else if (!voce.figli.empty()) {
            // A submenu is registered as a menu, not as an action, and before its own entries are.
            QMenu *figlio = menu->addMenu(voce.testo);
            registro.aggiungiMenu(voce.id, figlio);
            aggiungiVoci(figlio, voce.figli, registro);
        } else {
            QAction *a = menu->addAction(voce.testo);
            // An empty key sequence leaves the action without a shortcut, so items with and
            // without a key need no separate case.
            a->setShortcut(voce.tasto);
            registro.aggiungi(voce.id, a);
        }
    }
}

} // namespace

// Appends to the bar and does not clear it first: a second call on the same bar would add all the
// menus again.
void costruisciMenuPrincipale(QMenuBar *barra, RegistroAzioni &registro)
{
    // The loop keeps the temporary tree alive until its end, so the references into it stay valid
    // through the recursive calls.
    for (const Voce &menu : albero()) {
        QMenu *m = barra->addMenu(menu.testo);
        // The recent files' items give their whole path as their tip.
        m->setToolTipsVisible(menu.id == QLatin1String("mnuFile"));
        // The top menus are registered here because the recursive walk registers only what lies
        // inside the menu it is given.
        registro.aggiungiMenu(menu.id, m);
        aggiungiVoci(m, menu.figli, registro);
    }
}
