#pragma once
// What the windows of the backup engine share: the title bar, the status
// line that follows a running service line by line while the window keeps
// repainting, and the refusal to close while a service runs.

#include <QDialog>
#include <QString>

class QLabel;
class QProgressBar;
class QVBoxLayout;
class TOVFormHeader;

class YedekPenceresi : public QDialog {
    Q_OBJECT
public:
    // baslik: the text of the title bar; caption: the engine's Caption.
    YedekPenceresi(const QString& baslik, const QString& caption, QWidget* ebeveyn = nullptr);

    QString durum() const;
    bool calisiyor() const { return calisiyor_; }

signals:
    // Every text the status line shows, in order.
    void durumDegisti(const QString& metin);

public slots:
    void reject() override;

protected:
    // Shows a status text and lets the window repaint before the service
    // sends its next line.
    void durumGoster(const QString& metin);
    void calisiyorAyarla(bool calisiyor);
    // How far a long step of known length (a checksum) has got, 0 to 100, on
    // the progress bar; 100 gives the bar back to the running service.
    void ilerlemeGoster(int yuzde);
    // The status line, the waiting text and the animation, for a progress page.
    QWidget* ilerlemeSayfasiYap(const QString& bekleyinMetni);
    void closeEvent(QCloseEvent* olay) override;

    QVBoxLayout* govde_ = nullptr;
    TOVFormHeader* baslik_ = nullptr;
    QLabel* durum_ = nullptr;
    QProgressBar* animasyon_ = nullptr;

private:
    bool calisiyor_ = false;
};
