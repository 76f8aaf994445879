#pragma once
// "kavelmont-db rapor": a report design rendered on a laboratory's data by the
// window that owns it, to a PDF. Needs a QApplication.

#include <QString>
#include <QStringList>

// The messages of a failure in Turkish on the error output. Returns 0 when
// the PDF was written, 1 when it was not, 2 for a usage error.
int RaporKomutuCalistir(const QStringList& argumanlar);

// The window that prints a slot: "K_IslemF_ToolButtonYazdir" -> "TK_IslemF".
QString SlotPenceresi(const QString& slotAnahtari);
