#include "catalogue/XYHRebatesCell.h"
#include "catalogue/XYRebatesModel.h"
#include "platform/ui/CollectionView.h"
#include "platform/ui/CollectionViewDataSource.h"

#include <QApplication>
#include <QList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <vector>

namespace {
constexpr int kGoods = 500;
constexpr int kWidth = 375;
// The home grid between the navigation bar and the tab bar.
constexpr int kHeight = 667 - 64 - 49;
// Points the grid moves a frame: a brisk fling at 60 frames a second.
constexpr int kStep = 30;
constexpr double kBudgetMs = 8;

// Widgets need an application; the benchmarks share one, on the offscreen platform unless told
// otherwise.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "rebate-bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
}

// Goods of every kind the tile shows: the three marketplaces, with and without a coupon, one in ten
// not started yet (the round overlay). Pictures stay on the placeholder, as before they load.
QList<XYRebatesModel> goods()
{
    QList<XYRebatesModel> rows;
    for (int i = 0; i < kGoods; ++i) {
        XYRebatesModel model;
        model.id = QString::number(48210 + i);
        model.shop_id = QString::number(1 + i % 3);
        model.goods_title = QStringLiteral("夏季新款纯棉短袖T恤男士宽松圆领半袖打底衫 %1 号").arg(i);
        model.goods_price = QString::number(19.9 + i * 0.7, 'f', 2);
        model.fcommission = QString::number(1.2 + i % 9, 'f', 2);
        model.yhq_price = i % 4 == 0 ? QStringLiteral("0.00") : QStringLiteral("%1.00").arg(5 + i % 20);
        model.is_mylike = i % 5 == 0 ? 1 : 0;
        model.start_time = i % 10 == 0 ? QStringLiteral("4102444800") : QStringLiteral("1500000000");
        model.djs_time = QStringLiteral("明日10:00开抢");
        rows.append(model);
    }
    return rows;
}

CollectionViewFlowLayout homeGrid()
{
    CollectionViewFlowLayout layout;
    layout.itemSize = QSizeF((kWidth - 15) / 2.0, (kWidth - 20) / 2.0 + 60);
    layout.sectionInset = QMarginsF(5, 0, 5, 5);
    layout.minimumLineSpacing = 5;
    layout.minimumInteritemSpacing = 0;
    return layout;
}

class GoodsGrid : public CollectionViewDataSource
{
public:
    GoodsGrid()
        : rows_(goods()), grid_(new CollectionView(QRect(0, 0, kWidth, kHeight), homeGrid(), &window_))
    {
        window_.resize(kWidth, kHeight);
        grid_->setBackgroundColor(Qt::white);
        grid_->registerClass<XYHRebatesCell>(XYHRebatesCell::kReuseIdentifier);
        grid_->setDataSource(this);
        window_.show();
        // Nothing is drawn before the platform has exposed the window.
        while (!window_.windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        grid_->reloadData();
        window_.repaint();
    }

    int collectionViewNumberOfItemsInSection(CollectionView*, int) override { return int(rows_.size()); }

    CollectionViewCell* collectionViewCellForItemAtIndexPath(CollectionView* collectionView,
                                                             int item) override
    {
        auto* cell = static_cast<XYHRebatesCell*>(
            collectionView->dequeueReusableCellWithReuseIdentifier(XYHRebatesCell::kReuseIdentifier, item));
        cell->setModel(rows_.at(item));
        return cell;
    }

    int end() const { return grid_->maximumContentOffset().y(); }

    // One frame: the grid moves (cells leave, others are filled) and the window is drawn.
    double frameMs(int y)
    {
        const auto start = std::chrono::steady_clock::now();
        grid_->setContentOffset(QPoint(0, y));
        window_.repaint();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

private:
    QList<XYRebatesModel> rows_;
    QWidget window_;
    CollectionView* grid_;
};

double percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// Scrolls a grid of 500 goods tiles from top to bottom and back, frame by frame.
void BM_ScrollGoodsGrid(benchmark::State& state)
{
    ensureApplication();
    GoodsGrid grid;
    std::vector<double> frames;
    for (auto _ : state) {
        for (int y = kStep; y <= grid.end(); y += kStep)
            frames.push_back(grid.frameMs(y));
        for (int y = grid.end() - kStep; y >= 0; y -= kStep)
            frames.push_back(grid.frameMs(y));
    }
    const double median = percentile(frames, 0.5);
    const double p99 = percentile(frames, 0.99);
    state.counters["frames"] = double(frames.size());
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.SetLabel(p99 < kBudgetMs ? "p99 within 8 ms" : "p99 OVER 8 ms");
}
} // namespace

BENCHMARK(BM_ScrollGoodsGrid)->Unit(benchmark::kMillisecond)->Iterations(3);
