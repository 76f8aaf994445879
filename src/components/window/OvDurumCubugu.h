#pragma once
// A window's status bar divided into panels with texts. List windows write
// their caption (" Listelenen Kayıt Sayısı") into the first panel and the
// count into the second; the grid's exports read the count from there.

#include <QStatusBar>

class QLabel;

class TOvDurumCubugu : public QStatusBar {
    Q_OBJECT
public:
    // Widths of the panels in pixels; the last one takes the rest when 0.
    explicit TOvDurumCubugu(const QList<int>& panelGenislikleri = {230, 100}, QWidget* ebeveyn = nullptr);

    int panelSayisi() const { return int(paneller_.size()); }
    QString panelMetni(int panel) const;
    void setPanelMetni(int panel, const QString& metin);

private:
    QList<QLabel*> paneller_;
};
