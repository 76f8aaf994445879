/*
 * Shows the setup help: KurulumYardimMetni reads the help file into a string, and the dialog's
 * constructor sets the heading and window title from the program's constants, then puts that text
 * into its plain text view.
 */
#include "K_YardimU.h"

#include "ui_K_YardimU.h"

#include "data/Dizinler.h"
#include "components/window/OVFormHeader.h"
#include "data/Sabitler.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QPlainTextEdit>

QString KurulumYardimMetni()
{
    QFile f(HarfDuyarsizYol(ProgramDizini(), QStringLiteral("KURULUM.TXT")));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Yardım dosyası bulunamadı");
    QString metin = Cp1254::toUnicode(f.readAll());
    // The file's CRLF line ends become single newlines, so the view shows no stray carriage
    // returns.
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return metin;
}

TK_YardimF::TK_YardimF(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::K_YardimF>())
{
    ui_->setupUi(this);
    // The heading names the program: the form leaves it to the constants.
    ui_->OvFormHeader1->setTitle(SirketAdi + QStringLiteral(" ") + ProgramAdi + QStringLiteral(" Kurulum Yardımı"));
    setWindowTitle(ui_->OvFormHeader1->title());
    Metin = ui_->Metin;
    Metin->setPlainText(KurulumYardimMetni());
}

TK_YardimF::~TK_YardimF() = default;
