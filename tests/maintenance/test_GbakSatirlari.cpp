// The backup service's English progress lines as the user reads them.
#include "maintenance/GbakSatirlari.h"

#include <gtest/gtest.h>

// Each case feeds one raw gbak line and expects the exact Turkish text: known steps keep the
// object name or count read from the line, the final step stays as received, and an unknown line
// loses only its gbak: prefix.
TEST(GbakSatirlari, KnownStepsAreTurkishWithTheirNamesAndCounts)
{
    struct Durum {
        const char* satir;
        const char* beklenen;
    };
    // The indented lines show that spaces after the prefix do not stop a step from being
    // recognised; the generator case shows that its value is left out of the text.
    const Durum durumlar[] = {
        {"gbak:readied database /veri/DENTAL.FDB for backup", "Veritabanı yedeğe hazırlandı: /veri/DENTAL.FDB"},
        {"gbak:writing domains", "Alan türleri yazılıyor"},
        {"gbak:    writing domain RDB$12", "Alan türü yazılıyor: RDB$12"},
        {"gbak:    writing table ISLEM", "Tablo yazılıyor: ISLEM"},
        {"gbak:    writing data for table ISLEM", "Tablo verisi yazılıyor: ISLEM"},
        {"gbak:       4821 records written", "4821 kayıt yazıldı"},
        {"gbak:    writing stored procedure CARI_BAKIYE_DERLE", "Saklı yordam yazılıyor: CARI_BAKIYE_DERLE"},
        {"gbak:    writing privilege for user SYSDBA", "Kullanıcı yetkisi yazılıyor: SYSDBA"},
        {"gbak:closing file, committing, and finishing. 1048576 bytes written",
         "Yedek tamamlandı, 1048576 bayt yazıldı"},
        {"gbak:created database /veri/DENTAL.FDB.YENI, page_size 8192 bytes",
         "Veritabanı oluşturuldu: /veri/DENTAL.FDB.YENI (sayfa boyutu 8192 bayt)"},
        {"gbak:restoring data for table CARIHR", "Tablo verisi geri yükleniyor: CARIHR"},
        {"gbak:   1 record restored", "1 kayıt geri yüklendi"},
        {"gbak:    restoring generator FATURA_GEN value: 12", "Sayaç geri yükleniyor: FATURA_GEN"},
        {"gbak:activating and creating deferred index IX_CARIHR_HEKIM_TARIH",
         "İndeks oluşturuluyor: IX_CARIHR_HEKIM_TARIH"},
        // the last step is named by the windows themselves
        {"gbak:finishing, closing, and going home", "gbak:finishing, closing, and going home"},
        // an unknown line (an error of the engine) is kept, without the prefix
        {"gbak: ERROR:I/O error during \"open\" operation", "ERROR:I/O error during \"open\" operation"},
    };
    // The raw line goes into the failure message, so a failing case names itself.
    for (const Durum& d : durumlar)
        EXPECT_EQ(GbakSatiriTurkce(QString::fromUtf8(d.satir)), QString::fromUtf8(d.beklenen)) << d.satir;
}
