#include "K_YardimU.h"

#include "data/Dizinler.h"
#include "components/OVFormHeader.h"
#include "data/Sabitler.h"
#include "platform/text/Cp1254.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

QString KurulumYardimMetni()
{
    QFile f(HarfDuyarsizYol(ProgramDizini(), QStringLiteral("KURULUM.TXT")));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("Yardım dosyası bulunamadı");
    QString metin = Cp1254::toUnicode(f.readAll());
    metin.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return metin;
}

TK_YardimF::TK_YardimF(QWidget* parent) : QDialog(parent)
{
    auto* baslik = new TOVFormHeader(this);
    baslik->setObjectName(QLatin1String(TOVFormHeader::kDialogBaslikAdi));
    baslik->setTitle(SirketAdi + QStringLiteral(" ") + ProgramAdi + QStringLiteral(" Kurulum Yardımı"));
    setWindowTitle(baslik->title());

    Metin = new QPlainTextEdit(this);
    Metin->setReadOnly(true);
    Metin->setPlainText(KurulumYardimMetni());

    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->addWidget(baslik);
    ana->addWidget(Metin);
    resize(600, 450);
}
