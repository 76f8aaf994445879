#pragma once
// One-line edits with a small button at their right edge; list windows open a
// search window from it (the account search, say).

#include "components/edits/OvWinButton.h"

#include <QIcon>
#include <QLineEdit>

class ResimListesi;

// The button of the buttoned edits: the picture given to it (gkCustom) or the
// program's folder picture "OPENDIR" (gkDefault).
class TOvEditButton : public TOvWinButton {
    Q_OBJECT
public:
    enum TGlyphKind { gkCustom, gkDefault };

    explicit TOvEditButton(QWidget* ebeveyn = nullptr);

    TGlyphKind GlyphKind() const { return kind_; }
    void setGlyphKind(TGlyphKind kind);
    QIcon Glyph() const { return glyph_; }
    void setGlyph(const QIcon& resim);
    // The picture the button shows now.
    QIcon gosterilenResim() const;

private:
    void resimGuncelle();

    TGlyphKind kind_ = gkCustom;
    QIcon glyph_;
    ResimListesi* liste_;
};

// What the buttoned edits share: the button at the right edge (hidden at a
// width of 1 or less, the text ending 2 pixels left of it), Enter left to the
// window (the edit itself does nothing with it), the whole text selected when
// the edit is entered other than by a mouse click, pastes without line breaks.
class DugmeliEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DugmeliEdit(QWidget* ebeveyn = nullptr);

    TOvEditButton* dugme() const { return dugme_; }
    int dugmeGenisligi() const { return genislik_; }
    void setDugmeGenisligi(int genislik);

signals:
    void OnBtnClick();

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    void yerlestir();

    TOvEditButton* dugme_;
    int genislik_ = 21;
};

class TOvBtnEdit : public DugmeliEdit {
    Q_OBJECT
public:
    explicit TOvBtnEdit(QWidget* ebeveyn = nullptr);

    int ButtonWidht() const { return dugmeGenisligi(); }
    void setButtonWidht(int genislik) { setDugmeGenisligi(genislik); }
};
