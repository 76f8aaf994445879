// kavelmont-rapor: renders a report design on a laboratory's data to a PDF,
// run by "kavelmont-db rapor" (which keeps the administrators' tool free of
// the widget library). The data is read as the program reads it: the window
// that owns the design is opened offscreen, lists all their rows ("Hepsi"),
// a card is opened on the record given, and the design is printed through
// the main window's report component as its print button does.
//   kavelmont-rapor VERİ_KLASÖRÜ TASARIM.orp --pdf ÇIKTI.pdf [--kayit ANAHTAR] [--overwrite]
//                   [--server ADRES | --embedded]
// The authorised user's password comes in KAVELMONT_DB_PASSWORD ("masterkey"
// when unset). Exit status 0 on success, 1 when it failed, 2 for a usage error.

#include "app/RaporKomutu.h"

#include <QApplication>

namespace {

// The offscreen platform's notes on what it cannot do (raise a window ...)
// are no news to the user of a command.
QtMessageHandler onceki = nullptr;

void mesajSuzgeci(QtMsgType tur, const QMessageLogContext& yer, const QString& metin)
{
    if (metin.startsWith(QLatin1String("This plugin does not support")) || metin.startsWith(QLatin1String("QStandardPaths:")))
        return;
    if (onceki)
        onceki(tur, yer, metin);
}

}  // namespace

int main(int argc, char** argv)
{
    // Nothing is ever shown: the windows are drawn offscreen unless the
    // caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    onceki = qInstallMessageHandler(mesajSuzgeci);
    QApplication app(argc, argv);
    QStringList argumanlar = QApplication::arguments();
    argumanlar.removeFirst();
    return RaporKomutuCalistir(argumanlar);
}
