/*
 * Maps a navigation key and the current selection to the next selection of the two-column icon
 * menu, using only the column sizes. Negative sizes count as 0, and an empty menu always gives 0.
 */
#include "components/menu/OzelMenuGezinme.h"

int OzelMenuGezin(int ilk, int ikinci, int secili, Qt::Key tus, bool ctrl)
{
    ilk = qMax(0, ilk);
    ikinci = qMax(0, ikinci);
    const int sayi = ilk + ikinci;
    if (sayi == 0)
        return 0;
    const bool hareket = tus == Qt::Key_Down || tus == Qt::Key_Up || tus == Qt::Key_Right ||
                         tus == Qt::Key_Left || tus == Qt::Key_Home || tus == Qt::Key_End;
    if (!hareket)
        return secili;
    // Nothing selected yet (or a list that shrank under the selection): start at the top.
    if (secili < 1 || secili > sayi)
        return 1;

    const bool ilkSutunda = secili <= ilk;
    switch (tus) {
    case Qt::Key_Down:
        // Wraps around: with 7 entries, 7 % 7 + 1 gives 1.
        return secili % sayi + 1;
    case Qt::Key_Up:
        return secili == 1 ? sayi : secili - 1;
    case Qt::Key_Right: {
        if (!ilkSutunda || ikinci == 0)
            return secili;
        const int satir = secili - 1;
        // Goes to the same row of the second column, or to its top when that column is shorter:
        // with ilk 5, ikinci 2 and secili 4, row 3 is past the end, so the result is 6.
        return satir < ikinci ? ilk + satir + 1 : ilk + 1;
    }
    case Qt::Key_Left: {
        if (ilkSutunda || ilk == 0)
            return secili;
        const int satir = secili - ilk - 1;
        // A row below the first column's end lands on that column's last entry: with ilk 2 and
        // secili 7, row 4 gives 2.
        return satir < ilk ? satir + 1 : ilk;
    }
    case Qt::Key_Home:
        if (ctrl)
            return 1;
        return ilkSutunda ? 1 : ilk + 1;
    case Qt::Key_End:
        if (ctrl)
            return sayi;
        return ilkSutunda ? ilk : sayi;
    default:
        return secili;
    }
}
