#pragma once
// The grid's in-cell editors: a date editor over date columns and a check box
// over columns whose field carries the check tag. The window owns both; the
// grid moves them over the focused cell, binds them to that cell's field and
// hands the keyboard back and forth.

#include <QHash>
#include <QModelIndex>
#include <QObject>
#include <QPointer>
#include <QStringList>

class FieldBinder;
class QCheckBox;
class QDateEdit;
class QKeyEvent;
class QWidget;
class TOVRXDBGrid;

class TOvGridEditorleri : public QObject {
    Q_OBJECT
public:
    explicit TOvGridEditorleri(TOVRXDBGrid* grid);

    QDateEdit* tarihEditoru() const;
    void setTarihEditoru(QDateEdit* editor);
    QCheckBox* onayKutusu() const;
    void setOnayKutusu(QCheckBox* kutu);

    // The editor over the focused cell, null when none is shown.
    QWidget* gosterilen() const;

    // The grid's focused cell changed, or its columns or geometry did.
    void hucreDegisti(const QModelIndex& hucre);
    // A key pressed in the grid; true when the editor took it.
    bool gridTusu(QKeyEvent* olay);

    // PickList: the grid's cells of the field edit in an editable combo
    // offering these values (none: the plain editor). A value may still be
    // typed; the table's rules decide whether it is accepted.
    static void setSecimListesi(TOVRXDBGrid& grid, const QString& alanAdi, const QStringList& secenekler);
    static QStringList secimListesi(const TOVRXDBGrid& grid, const QString& alanAdi);

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    enum class Tur { Yok, Tarih, Onay };
    Tur turu(int kolon) const;
    QWidget* editor(Tur tur) const;
    void yerlestir();
    void gizle();
    void onayBasligiGoster();
    void gridDon();
    void sahiplen(QWidget* editor);

    TOVRXDBGrid* grid_;
    QPointer<QDateEdit> tarih_;
    QPointer<QCheckBox> onay_;
    QString onayBasligi_;  // "checked text;unchecked text", or one caption
    QPointer<QWidget> gosterilen_;
    QPointer<FieldBinder> bagli_;
    QModelIndex hucre_;
    QHash<QString, QStringList> secimler_;  // field name -> its pick list
};
