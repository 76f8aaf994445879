/*
 * Shows a modal QMessageBox for the program's message service, with the icon chosen by the message
 * type.
 */
#include "components/window/KutuMesajServisi.h"

#include <QMessageBox>

namespace {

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
    return QMessageBox::NoIcon;
}

}  // namespace

Dugme KutuMesajServisi::goster(const QString& baslik, const QString& metin, MesajTuru tur, Dugmeler dugmeler,
                               Dugme varsayilan)
{
    // An empty set becomes a single Tamam, so the box always has a button.
    if (dugmeler == Dugme::Yok)
        dugmeler = Dugme::Tamam;
    // Dugme carries the values of the standard buttons.
    QMessageBox kutu(simge(tur), baslik, metin, QMessageBox::StandardButtons(dugmeler.toInt()));
    if (varsayilan != Dugme::Yok)
        kutu.setDefaultButton(QMessageBox::StandardButton(unsigned(varsayilan)));
    // exec returns the pressed standard button, which is read back as a Dugme.
    return Dugme(unsigned(kutu.exec()));
}
