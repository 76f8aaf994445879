/*
 * Builds a status bar of sunken label panels from a list of widths, then reads or writes their
 * texts by index. An index outside the list is ignored, or gives an empty string.
 */
#include "components/window/OvDurumCubugu.h"

#include <QLabel>

TOvDurumCubugu::TOvDurumCubugu(const QList<int>& panelGenislikleri, QWidget* ebeveyn) : QStatusBar(ebeveyn)
{
    setSizeGripEnabled(false);
    for (int i = 0; i < panelGenislikleri.size(); ++i) {
        auto* p = new QLabel(this);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        const bool son = i == panelGenislikleri.size() - 1;
        if (panelGenislikleri[i] > 0)
            p->setFixedWidth(panelGenislikleri[i]);
        // Only a last panel of width 0 gets stretch 1 and takes the remaining width.
        addWidget(p, son && panelGenislikleri[i] == 0 ? 1 : 0);
        paneller_ << p;
    }
}

QString TOvDurumCubugu::panelMetni(int panel) const
{
    return panel >= 0 && panel < paneller_.size() ? paneller_[panel]->text() : QString();
}

void TOvDurumCubugu::setPanelMetni(int panel, const QString& metin)
{
    if (panel >= 0 && panel < paneller_.size())
        paneller_[panel]->setText(metin);
}
