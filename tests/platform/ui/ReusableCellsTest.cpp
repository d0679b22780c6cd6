#include "platform/ui/ReusableCells.h"

#include "platform/ui/Window.h"
#include "support/EventCounter.h"
#include "support/UiTest.h"

namespace {
class PlainCell : public QWidget
{
public:
    explicit PlainCell(QWidget* parent) : QWidget(parent) {}

    QString reuseIdentifier() const { return reuseIdentifier_; }
    void setReuseIdentifier(const QString& identifier) { reuseIdentifier_ = identifier; }
    void prepareForReuse() {}

private:
    QString reuseIdentifier_;
};
} // namespace

// Rows 40 high, down a strip in the window; even rows are "text" cells, odd rows "picture" cells.
class ReusableCellsTest : public UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        strip = new QWidget(&window());
        strip->setGeometry(0, 64, 375, 600);
        strip->show();
        cells = std::make_unique<ReusableCells<PlainCell>>(
            strip, ReusableCells<PlainCell>::Hooks{[](int index) { return QRect(0, 40 * index, 375, 40); },
                                                   [this](int index) { return cellFor(index); },
                                                   [this](int index) { tapped.append(index); }});
        for (const QString& identifier : {QStringLiteral("text"), QStringLiteral("picture")}) {
            cells->registerCell(identifier, [this](const QRect& frame, QWidget* parent) {
                auto* cell = new PlainCell(parent);
                cell->setGeometry(frame);
                ++built;
                return cell;
            });
        }
    }

    PlainCell* cellFor(int index)
    {
        if (index == ownCellIndex)
            return ownCell;
        if (index == videoIndex)
            return cells->dequeue(QStringLiteral("video"), index);
        return cells->dequeue(identifierOf(index), index);
    }

    static QString identifierOf(int index)
    {
        return index % 2 == 0 ? QStringLiteral("text") : QStringLiteral("picture");
    }

    QWidget* strip = nullptr;
    std::unique_ptr<ReusableCells<PlainCell>> cells;
    int built = 0;
    int videoIndex = -1;
    int ownCellIndex = -1;
    PlainCell* ownCell = nullptr;
    QList<int> tapped;
};

TEST_F(ReusableCellsTest, AWaitingCellGoesOnlyToAnIndexOfItsOwnIdentifier)
{
    // Steps of one, of two and back, so that the cells waiting come in every order.
    for (const int first : {0, 1, 3, 7, 2, 0}) {
        SCOPED_TRACE(first);
        cells->showRange(first, first + 4);
        ASSERT_EQ(cells->indexes(), (QList<int>{first, first + 1, first + 2, first + 3}));
        for (int index = first; index < first + 4; ++index) {
            EXPECT_EQ(cells->cellAt(index)->reuseIdentifier(), identifierOf(index));
            EXPECT_EQ(cells->cellAt(index)->geometry(), QRect(0, 40 * index, 375, 40));
        }
    }
    // The cells leaving a range wait before those coming in are asked for.
    EXPECT_EQ(built, 4);
}

TEST_F(ReusableCellsTest, AnUnregisteredIdentifierLeavesItsIndexWithoutACell)
{
    videoIndex = 1;
    cells->showRange(0, 3);
    EXPECT_EQ(cells->indexes(), (QList<int>{0, 2}));
    EXPECT_EQ(cells->cellAt(1), nullptr);
}

TEST_F(ReusableCellsTest, ACellTheSourceBuiltItselfJoinsTheParentAndReportsItsTapsOnce)
{
    ownCellIndex = 2;
    ownCell = new PlainCell(&window());
    cells->showRange(0, 4);
    ASSERT_EQ(cells->cellAt(2), ownCell);
    EXPECT_EQ(ownCell->parentWidget(), strip);
    EXPECT_EQ(ownCell->geometry(), QRect(0, 80, 375, 40));

    // Out of the range and back: it must not pick up a second way of reporting taps.
    cells->showRange(3, 4);
    cells->showRange(0, 4);
    ASSERT_TRUE(tap(ownCell));
    ASSERT_TRUE(tap(cells->cellAt(1)));
    processEvents();
    EXPECT_EQ(tapped, (QList<int>{2, 1}));
}

TEST_F(ReusableCellsTest, ACellHandedOutAgainOnlyMovesAndOnlyCellsLeftOverAreHidden)
{
    cells->showRange(0, 4);
    EventCounter changes({QEvent::Show, QEvent::Hide});
    for (PlainCell* cell : cells->cells())
        cell->installEventFilter(&changes);
    PlainCell* first = cells->cellAt(0);

    // A step down hands the cell leaving at the top to the index coming in at the bottom.
    cells->showRange(1, 5);
    EXPECT_EQ(cells->cellAt(4), first);
    EXPECT_EQ(first->geometry(), QRect(0, 160, 375, 40));
    EXPECT_TRUE(first->isVisible());

    // Scrolled out of sight and back in the next fill, a cell only moves too.
    PlainCell* second = cells->cellAt(1);
    strip->move(0, -120);
    cells->showRange(3, 5);
    EXPECT_TRUE(second->isVisible());
    cells->showRange(3, 7);
    EXPECT_EQ(cells->cellAt(5), second);
    strip->move(0, 64);
    cells->showRange(1, 5);

    // A reload gives each index in view its own cell again.
    const QList<PlainCell*> before = cells->cells();
    cells->enqueueAll();
    cells->showRange(1, 5);
    EXPECT_EQ(cells->cells(), before);
    EXPECT_EQ(changes.count, 0);

    // A reload to fewer indexes hides the cells no index took.
    cells->enqueueAll();
    cells->showRange(1, 3);
    for (PlainCell* cell : before)
        EXPECT_EQ(cell->isVisible(), cells->cells().contains(cell));
}
