// The laboratory program: the start-up sequence (database client check,
// splash, data modules) and the main window, whose start-up message opens
// the login.
#include "shell/AnaFormU.h"
#include "shell/Baslangic.h"
#include "shell/KavelmontUygulamasi.h"

int main(int argc, char** argv)
{
    KavelmontUygulamasi app(argc, argv);
    return ProgramiCalistir(app, [](ProgramModulleri& m) -> std::unique_ptr<QWidget> {
        return std::make_unique<TAnaF>(m);
    });
}
