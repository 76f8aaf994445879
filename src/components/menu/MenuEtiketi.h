#pragma once
// Marks and captions of menu items as the main window, its tool bar and the
// icon menu read them.
//
// A menu item's mark is a whole number kept on the QAction (property "Tag"):
// 2 puts a top-level menu into the menu tree, 65 marks report items and the
// report sub-menus, -1 keeps an item off the tool bar and the icon menu.

#include <QString>

class QAction;

inline constexpr int MenuEtiketiAgac = 2;
inline constexpr int MenuEtiketiRapor = 65;
inline constexpr int MenuEtiketiGizli = -1;

// The mark of an item; 0 when none was given.
int MenuEtiketi(const QAction* eylem);
void MenuEtiketiAta(QAction* eylem, int etiket);

// The caption as shown outside a menu, without its accelerator mark
// ("Yetkili K&işi" -> "Yetkili Kişi"); a doubled "&&" is a written ampersand
// and stays as one "&".
QString KisayolsuzMetin(const QString& metin);
