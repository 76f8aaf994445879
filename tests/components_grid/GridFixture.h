/*
 * Gives each grid test a temporary program directory, a memory table with six fields that the
 * constructor opens, and an 800×400 window named F_DenemeF. The window holds one grid bound to
 * that table with six designed columns. Tests add records through ekle and read the grid's column
 * order through alanSirasi. The destructor sets the program directory back to an empty path.
 */
#pragma once
// A list window with one grid over a memory table, in a program folder of its own.

#include "data/Dizinler.h"
#include "components/grid/OVRXDBGrid.h"
#include "platform/dataset/MemTable.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

struct GridSatiri {
    int no;
    QString adi;
    double tutar;
    // A QVariant, so a row can leave the date null by passing QVariant(), as the export tests do.
    QVariant tarihi;
    QString onay;
    QString notu;
};

class GridFixture : public ::testing::Test {
protected:
    QTemporaryDir program;
    MemTable tablo;
    // Declared after tablo, so it is destroyed first: the grids it owns go away before the table
    // they read from.
    QWidget pencere;
    // Owned by pencere through the Qt parent, so the fixture never deletes it.
    TOVRXDBGrid* grid = nullptr;

    GridFixture()
    {
        ProgramDiziniAyarla(program.path());
        tablo.addField(QStringLiteral("NO"), FieldType::Integer).setDisplayLabel(QStringLiteral("No"));
        tablo.addField(QStringLiteral("ADI"), FieldType::String, 40).setDisplayLabel(QStringLiteral("Adı"));
        // The export tests read amounts back through this format, and the xlsx test expects it as
        // "#,##0.00;-#,##0.00".
        tablo.addField(QStringLiteral("TUTAR"), FieldType::Float).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        tablo.addField(QStringLiteral("TARIHI"), FieldType::Date);
        tablo.addField(QStringLiteral("ONAY"), FieldType::String, 1).setTag(TOVRXDBGrid::kOnayKutusuEtiketi);
        tablo.addField(QStringLiteral("NOTU"), FieldType::String, 200);
        // Opened only after all fields are added, so records can be appended.
        tablo.open();
        // The window name is the one the saved layout file takes, as F_DenemeF.agr in the menu
        // test.
        pencere.setObjectName(QStringLiteral("F_DenemeF"));
        pencere.resize(800, 400);
        grid = yeniGrid();
    }
    ~GridFixture() override { ProgramDiziniAyarla({}); }

    // A grid of the window with the designed columns.
    TOVRXDBGrid* yeniGrid()
    {
        // Each call makes another grid on the same window and table.
        auto* g = new TOVRXDBGrid(&pencere);
        g->resize(780, 380);
        g->setDataSet(&tablo);
        // The widths 40, 120, 80, 90, 50 and 150 are the pixel widths the xlsx test maps to
        // spreadsheet column widths.
        g->setColumns({TOvGridKolon(QStringLiteral("NO"), QStringLiteral("No"), 40),
                       TOvGridKolon(QStringLiteral("ADI"), QStringLiteral("Adı"), 120),
                       TOvGridKolon(QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 80),
                       TOvGridKolon(QStringLiteral("TARIHI"), QStringLiteral("Tarihi"), 90),
                       TOvGridKolon(QStringLiteral("ONAY"), QStringLiteral("Onay"), 50),
                       TOvGridKolon(QStringLiteral("NOTU"), QStringLiteral("Notu"), 150)});
        return g;
    }

    // Appends and posts one record, setting every field, so a null QVariant or empty QString is
    // stored as given.
    void ekle(const GridSatiri& s)
    {
        tablo.append();
        tablo.field("NO").setValue(s.no);
        tablo.field("ADI").setValue(s.adi);
        tablo.field("TUTAR").setValue(s.tutar);
        tablo.field("TARIHI").setValue(s.tarihi);
        tablo.field("ONAY").setValue(s.onay);
        tablo.field("NOTU").setValue(s.notu);
        tablo.post();
    }

    // Iterates all columns, hidden ones included, so a column made invisible still appears in the
    // list.
    QStringList alanSirasi(const TOVRXDBGrid& g) const
    {
        QStringList s;
        for (const TOvGridKolon& k : g.columns())
            s << k.alanAdi;
        return s;
    }
};
