#pragma once
// The database maintenance window ("Veritabanı Bakımı"): every database file
// under a root folder, checked, rebuilt one by one, with a log file.

#include "maintenance/YedekServisi.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QPushButton;
class TOVFormHeader;
class TOVProgress;

class TVeritabaniBakimF : public QDialog {
    Q_OBJECT
public:
    // parametreler: the main connection's parameter lines; sunucu: the local
    // server's services manager (empty = the embedded engine only).
    TVeritabaniBakimF(const QString& kokDizin, const QString& logDosyasi, const QStringList& parametreler,
                      const QString& caption, const QString& sunucu = QStringLiteral("localhost"),
                      QWidget* ebeveyn = nullptr);

    QListWidget* dosyalar() const { return dosyalar_; }
    QPushButton* baslaDugmesi() const { return basla_; }
    QLabel* veritabaniEtiketi() const { return veritabani_; }
    QLabel* durumEtiketi() const { return durum_; }
    // Files whose maintenance did not complete, after a run.
    QStringList tamamlanamayanlar() const;

    void tumunuSec(bool secili);

public slots:
    void bakimaBasla();
    void reject() override;

signals:
    void durumDegisti(const QString& metin);

protected:
    void closeEvent(QCloseEvent* olay) override;

private:
    void durumGoster(const QString& metin);

    QString kok_;
    QString log_;
    QStringList parametreler_;
    QString sunucu_;
    bool calisiyor_ = false;
    TOVFormHeader* baslik_ = nullptr;
    QListWidget* dosyalar_ = nullptr;
    QLabel* veritabani_ = nullptr;
    QLabel* durum_ = nullptr;
    TOVProgress* ilerleme_ = nullptr;
    QPushButton* basla_ = nullptr;
};
