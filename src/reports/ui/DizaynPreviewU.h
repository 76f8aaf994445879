#pragma once
// The preview window: the laid-out pages one at a time, zoom, paging and
// printing from the window.

#include "reports/RaporSayfalari.h"

#include <QDialog>

#include <functional>

class QLabel;
class QScrollArea;
class QToolButton;

class TDizaynPreviewF : public QDialog {
    Q_OBJECT
public:
    // yazdir: what "Yazdır" does (the report's own print path).
    TDizaynPreviewF(std::vector<CiktiSayfasi> sayfalar, std::function<void()> yazdir, QWidget* ebeveyn = nullptr);

    int sayfa() const { return sayfa_; }  // 0-based
    int sayfaSayisi() const { return int(sayfalar_.size()); }
    double yakinlik() const { return yakinlik_; }
    void sayfayaGit(int n);
    void yakinlikAyarla(double oran);
    QLabel* sayfaEtiketi() const { return sayfaEtiketi_; }
    QLabel* resim() const { return resim_; }

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void goster();
    QToolButton* dugme(const QString& ad, const QString& yazi, std::function<void()> is);

    std::vector<CiktiSayfasi> sayfalar_;
    int sayfa_ = 0;
    double yakinlik_ = 1.0;
    QScrollArea* alan_;
    QLabel* resim_;
    QLabel* sayfaEtiketi_;
};
