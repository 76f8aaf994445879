// The laboratory program. Until the login and the main window are in place it
// checks the database client, reads the workstation settings and shows the
// main window's frame with the databases it will work on.
#include "shell/AyarIni.h"
#include "shell/Baglanti.h"
#include "data/Dizinler.h"
#include "shell/KomutSatiri.h"
#include "data/Sabitler.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(UygulamaBasligi());
    QApplication::setApplicationDisplayName(UygulamaBasligi());

    if (!IstemciKontrol())
        return 1;
    const KomutSatiri komut = KomutSatiriOku(QApplication::arguments());
    const AyarIni ayar = AyarIni::oku();

    QMainWindow ana;
    ana.setWindowTitle(AnaPencereBasligi());
    ana.resize(1024, 700);

    QString durum;
    if (ayar.ServerClient) {
        const QString dental = HarfDuyarsizYol(DataDizini(), DBAdi);
        durum = QFileInfo::exists(dental)
                    ? QStringLiteral("Server kurulumu: %1").arg(dental)
                    : QStringLiteral("Veritabanı bulunamadı: %1").arg(dental);
    } else {
        try {
            durum = QStringLiteral("Client kurulumu: %1").arg(IstemciVeritabaniAdlari(ayar).dental);
        } catch (const BaglantiAyarHatasi& e) {
            durum = e.mesaj();
        }
    }
    auto* baslik = new QLabel(AnaPencereBasligi(), &ana);
    baslik->setAlignment(Qt::AlignCenter);
    QFont f = baslik->font();
    f.setPointSize(f.pointSize() * 2);
    baslik->setFont(f);
    ana.setCentralWidget(baslik);
    ana.statusBar()->showMessage(durum);
    if (komut.geriYuklemeModu)
        ana.statusBar()->showMessage(durum + QStringLiteral("  (geri yükleme modu)"));
    ana.show();
    return QApplication::exec();
}
