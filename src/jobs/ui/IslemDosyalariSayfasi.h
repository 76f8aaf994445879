#pragma once
// The job card's tab "Resimler-Dosyalar": the current job's files in the
// attachments database (Dosya_Ds of the program's TD_Resim), the fields of the
// current file, the preview of a picture, and "Dosya Ekle", "Dosyayi Ac",
// "Resim Orjinal Boyut" and "Web Kamera".
//
// The navigator has no "new row" button: a row made there would have no
// contents and no link to the job. Deleting asks first (the attachments
// module's rule). Large files are stored and written out with a progress
// window; the screen keeps being drawn meanwhile. A file opened with its
// program is offered to be stored again when that program changed it.

#include "jobs/D_ResimU.h"

#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class TD_Genel;
class TKartGezgini;
class QProgressDialog;
namespace Ui {
class IslemDosyalariSayfasi;
}

class TIslemDosyalariSayfasi : public QWidget {
    Q_OBJECT
public:
    TIslemDosyalariSayfasi(TD_Genel& genel, QWidget* ebeveyn = nullptr);
    ~TIslemDosyalariSayfasi() override;

    // The card shows another job (islemVar: a saved one): the list follows it.
    void islemGosterildi(bool islemVar);
    // The card closes: the list is let go.
    void kapat();

    void DosyaEkle();
    void DosyayiAc();
    void ResimOrjinalBoyut();
    void WebKamera();

    // The files the user chooses in "Dosya Ekle" (a file dialog; tests replace it).
    std::function<QStringList(QWidget*)> dosyaSec;

    const QImage& onizlemeResmi() const { return onizleme_; }
    TKartGezgini* gezgin() const { return gezgin_; }
    TD_Resim* resim() const { return resim_; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    bool islemKayitli() const;
    double islemKodu() const;
    void listeyiAc();
    void onizlemeGuncelle();
    void onizlemeCiz();
    // Runs is with a progress window; when the progress is full, the window
    // shows sonrasi without steps (the save that follows) until is returns.
    void ilerlemeyle(const QString& metin, const std::function<void(const std::function<void(qint64, qint64)>&)>& is,
                     const QString& sonrasi = QStringLiteral("Veritabanına yazılıyor..."));

    TD_Genel& genel_;
    QPointer<TD_Resim> resim_;  // the program's module outlives the card; a test's may not
    std::unique_ptr<Ui::IslemDosyalariSayfasi> ui_;
    TKartGezgini* gezgin_ = nullptr;
    QImage onizleme_;
    bool acik_ = false;
};
