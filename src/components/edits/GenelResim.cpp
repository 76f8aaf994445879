/*
 * Loads picture files into ARGB32 images and shows an image in a fixed-size modal dialog.
 * ResimDosyasiYukle reports each failure to the user itself and returns a null image, so callers
 * need only check isNull. ResimPenceresi builds the dialog with no parent, and ResimGoster owns it
 * and frees it when the modal run returns.
 */
#include "components/edits/GenelResim.h"

#include "data/Sabitler.h"
#include "data/GenelMesaj.h"
#include "components/window/GenelPencere.h"

#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

#include <memory>

QImage ResimDosyasiYukle(const QString& yol)
{
    if (!QFileInfo::exists(yol)) {
        BilgiMesaji(yol + QStringLiteral(" Resim dosyası bulunamadı..."));
        return {};
    }
    // Lower-cased, so "PHOTO.JPG" picks the same decoder as "photo.jpg".
    const QString uzanti = QFileInfo(yol).suffix().toLower();
    QByteArray bicim;
    if (uzanti == QLatin1String("jpg") || uzanti == QLatin1String("jpeg"))
        bicim = "jpeg";
    else if (uzanti == QLatin1String("gif"))
        bicim = "gif";
    else if (uzanti == QLatin1String("bmp"))
        bicim = "bmp";
    if (bicim.isEmpty()) {
        BilgiMesaji(QStringLiteral("Geçersiz resim formatı..."));
        return {};
    }
    // The extension names the decoder; a file whose content is another
    // format is still read by what it holds.
    QImageReader okuyucu(yol, bicim);
    okuyucu.setDecideFormatFromContent(true);
    QImage resim = okuyucu.read();
    if (resim.isNull()) {
        BilgiMesaji(QStringLiteral("Geçersiz resim formatı..."));
        return {};
    }
    // Every returned image has the same pixel format, whatever the file held.
    return resim.convertToFormat(QImage::Format_ARGB32);
}

QDialog* ResimPenceresi(const QImage& resim)
{
    auto* pencere = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                             Qt::MSWindowsFixedSizeDialogHint);
    pencere->setWindowTitle(AnaPencereBasligi());
    QScreen* ekran = QGuiApplication::primaryScreen();
    // With no primary screen the work area is taken as 1024 x 768 at the origin.
    const QRect alan = ekran ? ekran->availableGeometry() : QRect(0, 0, 1024, 768);
    // Example: on a 1920 x 1040 work area a 120 x 900 picture gives 300 x 900, and a 2500 x 400
    // picture gives 1920 x 400.
    const QSize boy = resim.size().expandedTo(QSize(300, 300)).boundedTo(alan.size());

    auto* etiket = new QLabel(pencere);
    etiket->setObjectName(QStringLiteral("Resim"));
    etiket->setAlignment(Qt::AlignCenter);
    QPixmap goruntu = QPixmap::fromImage(resim);
    // Only shrinking happens: a picture smaller than the window is shown at its own size, centred
    // in the label.
    if (goruntu.width() > boy.width() || goruntu.height() > boy.height())
        goruntu = goruntu.scaled(boy, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    etiket->setPixmap(goruntu);
    auto* duzen = new QVBoxLayout(pencere);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(etiket);

    pencere->setFixedSize(boy);
    QRect yer(QPoint(0, 0), boy);
    yer.moveCenter(alan.center());
    pencere->move(yer.topLeft());
    return pencere;
}

void ResimGoster(const QImage& resim)
{
    // The unique_ptr deletes the dialog once ModalGoster returns, or if it throws.
    std::unique_ptr<QDialog> pencere(ResimPenceresi(resim));
    ModalGoster(*pencere);
}
