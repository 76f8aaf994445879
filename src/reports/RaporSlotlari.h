#pragma once
// Print slots: every print button is a slot (window name + "_" + button
// name) with a default design in DizaynDizini and a settings file in
// IniDizini that the "Rapor Ayarlari" dialog writes.

#include <QString>
#include <QStringList>

#include <functional>

// The default design of a print button, in DizaynDizini; empty for an unknown key.
QString VarsayilanRaporDosyasi(const QString& anahtar);
// The print button's settings file: IniDizini + key + ".ini".
QString RaporAyarDosyasi(const QString& anahtar);
// Every key of the default design table, in table order.
QStringList RaporAnahtarlari();
// The table as the name=value list "RaporAyarlari" (key=default file).
QStringList RaporAyarlari();

struct EklenmisRapor {
    QString dosya, aciklama;
};

// A slot's settings file. Lines: file + "|" + description for every added
// report ("[def]" in front of the one used by default), "[*]RAPORSECENEKLERINIGOSTER"
// when the user chooses before every print, "[*]PRINTER=" + printer,
// "[*]COPY=" + copies.
struct SlotAyarlari {
    QList<EklenmisRapor> raporlar;
    int varsayilan = -1;  // index into raporlar; -1: the slot's default design
    bool secenekleriGoster = false;
    QString yazici;
    int kopya = 1;
};

// A missing or unreadable file gives the empty settings.
SlotAyarlari SlotAyarlariOku(const QString& dosya);
// Writes the file (code page 1254), creating its folder; false when it could not.
bool SlotAyarlariYaz(const QString& dosya, const SlotAyarlari& ayarlar);

// The report file a slot prints: the default design unless the settings
// file marks an added report "[def]"; with "[*]RAPORSECENEKLERINIGOSTER" and
// choice allowed, what `sec` returns (empty: the user chose nothing).
QString RaporDosyasiBul(const QString& ayarDosyasi, const QString& varsayilan, bool secimYok,
                        const std::function<QString()>& sec);
