#pragma once

#include "platform/ui/ScrollView.h"
#include "promotions/KLSeckillHomeModel.h"

#include <QList>
#include <QVariantMap>
#include <functional>

class ClockAnimation;
class QLabel;

// The flash sale's session bar: one item per session (its label and "场" over its state text), the
// selected one behind a white rounded marker, in the accent colour and larger, and scrolled to the
// middle. Taps on an item move the selection and reach the screen.
class KLHSecKillScheduleToolView : public ScrollView
{
    Q_OBJECT

public:
    static constexpr int kItemTagBase = 100;
    static constexpr qint64 kMoveMs = 300;

    explicit KLHSecKillScheduleToolView(QWidget* parent = nullptr);

    const KLSeckillHomeModel& model() const { return model_; }
    void setModel(const KLSeckillHomeModel& model);
    const QList<QVariantMap>& titleArray() const { return titleArray_; }
    // Builds one item per entry ("time", "title"); an empty list leaves the bar as it is.
    void setTitleArray(const QList<QVariantMap>& titleArray);
    int currentIndex() const { return currentIndex_; }
    int itemWidth() const;
    QWidget* itemAt(int index) const;

    // Moves the selection to the item, animated; taps run clickedTimeAtIndex after it.
    void selectedTimeAtIndex(int index);
    void setClickedTimeAtIndex(std::function<void(int)> block) { clickedTimeAtIndex_ = std::move(block); }

private:
    void buildItems();
    void observingTapGesture(int tag);
    void styleItem(int index, bool selected);
    void finishSelection(int index);

    KLSeckillHomeModel model_;
    QList<QVariantMap> titleArray_;
    QList<QWidget*> items_;
    QLabel* indicatorView_ = nullptr;
    ClockAnimation* move_;
    int currentIndex_ = 0;
    std::function<void(int)> clickedTimeAtIndex_;
};
