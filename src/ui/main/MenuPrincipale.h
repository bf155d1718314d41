#pragma once

class QMenuBar;
class RegistroAzioni;

// Builds the main window's nine menus, every item with its caption and key, and registers
// each item, submenu and menu under its control name.
void costruisciMenuPrincipale(QMenuBar *barra, RegistroAzioni &registro);
