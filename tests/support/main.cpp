// One main for every test program: a QApplication (offscreen under CTest) so
// that window tests and database tests run in the same process model as the
// program itself.
#include "platform/binders/TarihKutusu.h"
#include "platform/firebird/Firebird.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int sonuc;
    {
        QApplication app(argc, argv);
        // As the program does: every date edit is the program's date edit.
        TarihKutusu::uygulamayaKur();
        ::testing::InitGoogleTest(&argc, argv);
        sonuc = RUN_ALL_TESTS();
    }
    fb::exitProcess(sonuc);
}
