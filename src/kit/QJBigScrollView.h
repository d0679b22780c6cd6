#pragma once

#include "platform/ui/ScrollView.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class QJsampleView;
class ViewController;

// A pager below the navigation bar with one screen-wide page per title that keeps only three page
// views: when the user pages on, the view furthest behind moves to the new page and reloads with its
// title under the loading view. `Bgbolck` hears the page the user settled on.
class QJBigScrollView : public ScrollView
{
    Q_OBJECT

public:
    using PageBlock = std::function<void(qint64 page)>;
    using Completion = std::function<void(QJsampleView* view, qint64 page)>;

    static constexpr int kCacheSize = 3;

    // Builds the pager on the controller's view.
    QJBigScrollView(ViewController* controller, const QStringList& titleArr);

    QStringList titleArr() const { return titleArr_; }
    const QList<QJsampleView*>& reuseViewArr() const { return reuseViewArr_; }
    double offset() const { return offset_; }
    void setBgbolck(PageBlock block) { Bgbolck_ = std::move(block); }
    QWidget* loadingView() const { return loadingView_; }

    void setBgScrollViewContentOffset(qint64 page);
    void scrollViewWillBeginDragging();
    void scrollViewDidEndDecelerating();

    void initRightView(qint64 page, const Completion& complete);
    void initLeftView(qint64 page, const Completion& complete);
    QJsampleView* removeLeftView(qint64 page);
    QJsampleView* removeRightView(qint64 page);
    QJsampleView* getReuseViewFromArr(qsizetype index) const;
    void reflashUI(QJsampleView* view, qint64 page);
    void delayMethod() {}

private:
    QSize pageSize() const;
    // Takes the cached view at the position, moves it to the page and puts it last in the cache.
    void movePageView(qsizetype position, qint64 page, const Completion& complete);
    Completion refresh();

    QStringList titleArr_;
    QList<QJsampleView*> reuseViewArr_;
    double offset_ = 0;
    PageBlock Bgbolck_;
    double endOffset_ = 0;
    QPointer<QWidget> loadingView_;
};
