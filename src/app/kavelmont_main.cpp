// The laboratory program: the start-up sequence (database client check,
// splash, data modules) and the main window, whose start-up message opens
// the login. "--help" and "--version" answer on the terminal and end.
#include "app/ProgramBilgisi.h"
#include "shell/AnaFormU.h"
#include "shell/Baslangic.h"
#include "shell/KavelmontUygulamasi.h"

#include <cstring>

namespace {

const char* const Yardim =
    "Kullanım: kavelmont [-sp | -g]\n"
    "Diş protez laboratuvarı programı: işler, hekim cari hesapları, faturalar, stok, kasa, raporlar.\n"
    "\n"
    "  -sp         Açılış penceresi olmadan başlar.\n"
    "  -g          Geri yükleme durumunda başlar: yalnızca \"Yetkili\" oturum açar ve ardından\n"
    "              geri yükleme penceresi açılır.\n"
    "  -h, --help  Bu yardımı gösterir.\n"
    "  --version   Sürümü gösterir.\n"
    "\n"
    "Veritabanları programın klasöründeki Data/ klasöründedir (DENTAL.FDB, DOSYA.FDB).\n"
    "Veritabanı oluşturma, yedekleme ve geri yükleme için: kavelmont-db --help";

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1) {
        if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
            std::fputs(Yardim, stdout);
            std::fputc('\n', stdout);
            return 0;
        }
        if (std::strcmp(argv[1], "--version") == 0) {
            SatirYaz(stdout, SurumMetni("kavelmont"));
            return 0;
        }
    }
    KavelmontUygulamasi app(argc, argv);
    return ProgramiCalistir(app, [](ProgramModulleri& m) -> std::unique_ptr<QWidget> {
        return std::make_unique<TAnaF>(m);
    });
}
