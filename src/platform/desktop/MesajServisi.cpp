/*
 * Holds the process-wide message service and its two implementations: aktif returns the installed
 * service or a static KutuMesajServisi, and degistir swaps the file-static pointer.
 * KutuMesajServisi shows a modal QMessageBox and returns the pressed button. KayitliMesajServisi
 * records each box, answers single-button boxes itself and takes other answers from a queue in
 * order, throwing CevapsizMesaj when none is scripted or the scripted answer is not offered.
 */
#include "MesajServisi.h"

#include <QStringList>

namespace {

MesajServisi* kurulu = nullptr;

QMessageBox::Icon simge(MesajTuru tur)
{
    switch (tur) {
    case MesajTuru::Bilgi:
        return QMessageBox::Information;
    case MesajTuru::Uyari:
        return QMessageBox::Warning;
    case MesajTuru::Hata:
        return QMessageBox::Critical;
    case MesajTuru::Soru:
        return QMessageBox::Question;
    }
    // Reached only for a value outside the enum's four cases.
    return QMessageBox::NoIcon;
}

// Number of distinct standard buttons in a set.
int dugmeSayisi(QMessageBox::StandardButtons dugmeler)
{
    int n = 0;
    // Each step clears the lowest set bit, so Yes|No takes two steps and gives 2.
    for (unsigned v = unsigned(dugmeler.toInt()); v; v &= v - 1)
        ++n;
    return n;
}

}  // namespace

MesajServisi::~MesajServisi() = default;

MesajServisi& MesajServisi::aktif()
{
    static KutuMesajServisi varsayilan;
    return kurulu ? *kurulu : varsayilan;
}

MesajServisi* MesajServisi::degistir(MesajServisi* yeni)
{
    MesajServisi* onceki = kurulu;
    kurulu = yeni;
    return onceki;
}

QMessageBox::StandardButton KutuMesajServisi::goster(const QString& baslik, const QString& metin, MesajTuru tur,
                                                     QMessageBox::StandardButtons dugmeler,
                                                     QMessageBox::StandardButton varsayilan)
{
    // An empty button set becomes Ok, so a box always has a button to close it.
    if (dugmeler == QMessageBox::NoButton)
        dugmeler = QMessageBox::Ok;
    QMessageBox kutu(simge(tur), baslik, metin, dugmeler);
    if (varsayilan != QMessageBox::NoButton)
        kutu.setDefaultButton(varsayilan);
    // exec returns the pressed button's StandardButton value as an int, which is cast back.
    const int sonuc = kutu.exec();
    return QMessageBox::StandardButton(sonuc);
}

QMessageBox::StandardButton KayitliMesajServisi::goster(const QString& baslik, const QString& metin,
                                                        MesajTuru tur, QMessageBox::StandardButtons dugmeler,
                                                        QMessageBox::StandardButton varsayilan)
{
    if (dugmeler == QMessageBox::NoButton)
        dugmeler = QMessageBox::Ok;
    mesajlar_.append(KayitliMesaj{baslik, metin, tur, dugmeler, varsayilan});
    // With a single button that button is the answer, e.g. Ok alone gives Ok, and the queue is not
    // touched.
    if (dugmeSayisi(dugmeler) == 1)
        return QMessageBox::StandardButton(dugmeler.toInt());
    if (cevaplar_.isEmpty())
        throw CevapsizMesaj("KayitliMesajServisi: cevabı hazırlanmamış soru: \"" + metin.toStdString() + "\"");
    const QMessageBox::StandardButton cevap = cevaplar_.takeFirst();
    // The answer is already taken from the queue before it is checked against the offered buttons.
    if (!dugmeler.testFlag(cevap))
        throw CevapsizMesaj("KayitliMesajServisi: sorunun sunmadığı bir cevap hazırlanmış: \"" +
                            metin.toStdString() + "\"");
    return cevap;
}

QStringList KayitliMesajServisi::metinler() const
{
    QStringList l;
    for (const KayitliMesaj& m : mesajlar_)
        l.append(m.metin);
    return l;
}
