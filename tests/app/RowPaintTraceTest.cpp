#include "app/RowPaintTrace.h"

#include "platform/ui/CollectionViewCell.h"
#include "platform/ui/TableViewCell.h"
#include "support/AppTest.h"

#include <QTest>
#include <QWidget>
#include <memory>

namespace {
const QString kTraced = QStringLiteral("OrderListViewController");

// A screen's view, named as a view controller names it, with one child of its list.
std::unique_ptr<QWidget> screenWith(const QString& name, const std::function<QWidget*(QWidget*)>& child)
{
    auto view = std::make_unique<QWidget>();
    view->setObjectName(name);
    view->resize(200, 200);
    auto* list = new QWidget(view.get());
    list->setGeometry(0, 0, 200, 200);
    child(list)->setGeometry(0, 0, 200, 50);
    return view;
}

QWidget* tableRow(QWidget* parent)
{
    return new TableViewCell(QString(), parent);
}
} // namespace

class RowPaintTraceTest : public AppTest
{
protected:
    QStringList rowLines() const { return logLines().filter(QStringLiteral("rows of ")); }

    // Shows the view and lets its paint and the trace's line go out.
    void draw(QWidget& view)
    {
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.repaint();
        processEvents();
    }

    RowPaintTrace trace_{{kTraced, QStringLiteral("DisCenterViewController")}, nullptr};
};

TEST_F(RowPaintTraceTest, ReportsEachNewViewOfATracedScreenOnceWhenItsRowsPaint)
{
    const std::unique_ptr<QWidget> first = screenWith(kTraced, tableRow);
    draw(*first);
    first->repaint();
    processEvents();
    ASSERT_EQ(rowLines().size(), 1);
    EXPECT_TRUE(rowLines().first().startsWith(QStringLiteral("rows of OrderListViewController drawn at ")));
    EXPECT_TRUE(rowLines().first().endsWith(QStringLiteral(" ms")));

    // Opened again, the screen has a new view: its rows are reported too.
    const std::unique_ptr<QWidget> again = screenWith(kTraced, tableRow);
    draw(*again);
    EXPECT_EQ(rowLines().size(), 2);
}

TEST_F(RowPaintTraceTest, GridCellsCountAsRows)
{
    const std::unique_ptr<QWidget> view =
        screenWith(QStringLiteral("DisCenterViewController"),
                   [](QWidget* p) { return new CollectionViewCell(QRect(0, 0, 200, 50), p); });
    draw(*view);
    ASSERT_EQ(rowLines().size(), 1);
    EXPECT_TRUE(rowLines().first().startsWith(QStringLiteral("rows of DisCenterViewController drawn")));
}

// Qt paints no part of a widget that opaque children cover: such a row gets no paint of its own.
TEST_F(RowPaintTraceTest, ARowCoveredByItsOpaqueContentCounts)
{
    const std::unique_ptr<QWidget> view = screenWith(kTraced, [](QWidget* p) {
        auto* row = new TableViewCell(QString(), p);
        row->contentView()->setAutoFillBackground(true);
        return row;
    });
    draw(*view);
    EXPECT_EQ(rowLines().size(), 1);
}

TEST_F(RowPaintTraceTest, StaysSilentForOtherScreensAndForAnEmptyList)
{
    const std::unique_ptr<QWidget> other = screenWith(QStringLiteral("HomeViewController"), tableRow);
    const std::unique_ptr<QWidget> empty = screenWith(kTraced, [](QWidget* p) { return new QWidget(p); });
    draw(*other);
    draw(*empty);
    EXPECT_TRUE(rowLines().isEmpty());
}
