/*
 * Hosts child screens as pages. loadView creates a horizontally paging scroll view for the pages
 * and a scrolling title bar with a coloured underline. refreshDisplay rebuilds the title buttons,
 * lays out the pager, then selects a page. Selecting goes through transition() with a swap step
 * that scrolls the pager to that page. While scrolling, only pages whose slot overlaps the pager's
 * frame are placed and shown. When the pager settles, the page nearest its offset becomes
 * selected, and selectedIndex_ then drives the title colours, the underline and the appearance
 * children.
 */
#include "platform/ui/PageMenu.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>

namespace {
constexpr int kTitlePadding = 24;
constexpr int kIndicatorHeight = 2;
const QColor kTitleColor(0x33, 0x33, 0x33);
} // namespace

PageMenu::PageMenu()
{
    titleFont_.setPixelSize(15);
}

void PageMenu::loadView()
{
    ViewController::loadView();
    pager_ = new ScrollView(view());
    pager_->setObjectName(kPagerName);
    pager_->setBackgroundColor(Qt::white);
    pager_->setPagingEnabled(true);
    pager_->setBounces(false);
    pager_->setShowsHorizontalScrollIndicator(false);
    pager_->setShowsVerticalScrollIndicator(false);
    // Each scroll re-checks which pages overlap the frame, so a page is placed and shown as soon
    // as it slides in.
    connect(pager_, &ScrollView::didScroll, this, &PageMenu::showPagesInView);
    connect(pager_, &ScrollView::didEndDecelerating, this, &PageMenu::pagerSettled);
    // A drag let go right on a page has nothing left to settle.
    connect(pager_, &ScrollView::didEndDragging, this, [this](bool settles) {
        if (!settles)
            pagerSettled();
    });
    titleBar_ = new ScrollView(view());
    titleBar_->setObjectName(kTitleBarName);
    titleBar_->setBackgroundColor(Qt::white);
    titleBar_->setShowsHorizontalScrollIndicator(false);
    titleBar_->setShowsVerticalScrollIndicator(false);
    // The underline is a child of the title bar's content, so it scrolls with the titles.
    indicator_ = new QWidget(titleBar_->contentView());
    indicator_->setAutoFillBackground(true);
}

void PageMenu::loadChildViews()
{
    refreshDisplay(selectedIndex_);
}

void PageMenu::refreshDisplay(int index)
{
    if (!isViewLoaded())
        return;
    const int pages = int(childViewControllers().size());
    // An index outside the pages falls back to 0, or to -1 when there are no children.
    const int chosen = index >= 0 && index < pages ? index : (pages > 0 ? 0 : -1);
    rebuildTitles();
    layoutChildViews();
    // Selects again even when the index is unchanged if the selected child's view was never
    // loaded, so the first refresh after loading shows it. Otherwise only the underline is moved
    // onto the rebuilt buttons.
    if (chosen != selectedIndex_ || (chosen >= 0 && !selectedViewController()->viewIfLoaded()))
        select(chosen);
    else
        placeIndicator();
}

void PageMenu::rebuildTitles()
{
    // Buttons are deleted and recreated on each rebuild, so a list taken from titleButtons()
    // earlier points at deleted buttons.
    qDeleteAll(titleButtons_);
    titleButtons_.clear();
    const QList<ViewController*> pages = childViewControllers();
    const QFontMetrics metrics(titleFont_);
    const int width = view()->width();
    int natural = 0;
    for (ViewController* page : pages)
        natural += metrics.horizontalAdvance(page->title()) + kTitlePadding;
    // Few titles share the whole width; many keep their own width and the bar scrolls. Each title's
    // edges are rounded from the stretched run of those before it, so shared ones end at the width
    // exactly: a pixel more would let the bar scroll.
    const qreal stretch = natural > 0 && natural < width ? qreal(width) / natural : 1.0;
    int x = 0;
    int run = 0;
    for (int i = 0; i < pages.size(); ++i) {
        auto* button = new Button(titleBar_->contentView());
        button->setObjectName(kTitleName);
        button->setText(pages.at(i)->title());
        button->setFont(titleFont_);
        button->setTitleColor(kTitleColor);
        run += metrics.horizontalAdvance(pages.at(i)->title()) + kTitlePadding;
        const int w = qRound(run * stretch) - x;
        button->setGeometry(x, 0, w, menuHeight_ - 1);
        button->show();
        // Each button captures its position, so a title selects whichever child held that index at
        // build time.
        connect(button, &Button::clicked, this, [this, i] { setSelectedIndex(i); });
        titleButtons_.append(button);
        x += w;
    }
    // The content is never narrower than the view, so stretched titles fill it exactly and only
    // wider runs scroll.
    titleBar_->setContentSize(QSize(qMax(x, width), menuHeight_));
    // The new buttons were created above the underline, so it is raised back on top.
    indicator_->raise();
}

void PageMenu::setSelectedIndex(int index)
{
    if (index < 0 || index >= childViewControllers().size() || index == selectedIndex_)
        return;
    select(index);
}

void PageMenu::select(int index)
{
    ViewController* previous = selectedViewController();
    selectedIndex_ = index;
    // previous is read before selectedIndex_ changes. transition() is handed a swapViews step that
    // calls showSelectedView(), then the underline moves at once.
    transition(transitionGeneration(), previous, selectedViewController(), appearance(), false,
               {.swapViews = [this] { showSelectedView(); }});
    placeIndicator();
}

ViewController* PageMenu::selectedViewController() const
{
    const QList<ViewController*> pages = childViewControllers();
    return selectedIndex_ >= 0 && selectedIndex_ < pages.size() ? pages.at(selectedIndex_) : nullptr;
}

void PageMenu::showSelectedView()
{
    if (!isViewLoaded() || selectedIndex_ < 0)
        return;
    // Pages sit one pager width apart: page 2 of a 375-wide pager is at offset 750.
    pager_->setContentOffset(QPoint(selectedIndex_ * pager_->width(), 0));
    showPagesInView();
}

void PageMenu::showPagesInView()
{
    const QList<ViewController*> pages = childViewControllers();
    const QRect seen(pager_->contentOffset(), pager_->size());
    for (int i = 0; i < pages.size(); ++i) {
        // A page counts as in view when its slot overlaps the visible rect. Mid-swipe that is two
        // pages; at rest on a page boundary, one.
        if (seen.intersects(QRect(QPoint(i * pager_->width(), 0), pager_->size()))) {
            placePage(i);
            pages.at(i)->view()->show();
        } else if (pages.at(i)->isViewLoaded()) {
            // Only loaded views are hidden, so pages never reached are left unloaded.
            pages.at(i)->view()->hide();
        }
    }
}

void PageMenu::placePage(int index)
{
    QWidget* page = childViewControllers().at(index)->view();
    // Moves a child view into the pager's content the first time it is placed there.
    if (page->parentWidget() != pager_->contentView())
        page->setParent(pager_->contentView());
    page->setGeometry(QRect(QPoint(index * pager_->width(), 0), pager_->size()));
}

void PageMenu::pagerSettled()
{
    // Rounds the offset to the nearest page: 500 in a 375-wide pager is 1.33, so page 1. max(1, …)
    // avoids dividing by zero before the pager has a width.
    setSelectedIndex(qRound(qreal(pager_->contentOffset().x()) / std::max(1, pager_->width())));
}

void PageMenu::placeIndicator()
{
    if (!indicator_)
        return;
    QPalette palette = indicator_->palette();
    palette.setColor(QPalette::Window, indicatorColor_);
    indicator_->setPalette(palette);
    const int index = selectedIndex_;
    // Hidden when nothing is selected or no button exists for the selection. The title colours are
    // still updated first.
    indicator_->setVisible(index >= 0 && index < titleButtons_.size());
    for (int i = 0; i < titleButtons_.size(); ++i)
        titleButtons_.at(i)->setTitleColor(i == index ? indicatorColor_ : kTitleColor);
    // isHidden, not isVisible: a menu not on screen yet still places its indicator.
    if (indicator_->isHidden())
        return;
    const QRect title = titleButtons_.at(index)->geometry();
    indicator_->setGeometry(title.x(), menuHeight_ - kIndicatorHeight, title.width(), kIndicatorHeight);
    // Scrolls the title bar, without animation, until the selected title is in view.
    titleBar_->scrollRectToVisible(title, false);
}

QRect PageMenu::pageRect() const
{
    const QRect bounds = viewIfLoaded() ? viewIfLoaded()->rect() : QRect();
    return fullScreen_ ? bounds : bounds.adjusted(0, menuHeight_, 0, 0);
}

void PageMenu::layoutChildViews()
{
    if (!titleBar_)
        return;
    titleBar_->setGeometry(0, 0, view()->width(), menuHeight_);
    titleBar_->raise();
    pager_->setGeometry(pageRect());
    const QList<ViewController*> pages = childViewControllers();
    // One pager width per child, so the paging stops line up with the page slots.
    pager_->setContentSize(QSize(int(pages.size()) * pager_->width(), pager_->height()));
    for (int i = 0; i < pages.size(); ++i) {
        if (pages.at(i)->isViewLoaded())
            placePage(i);
    }
    // Runs last, so the pager's offset is set against its new width.
    showSelectedView();
}

QList<ViewController*> PageMenu::appearanceChildren() const
{
    ViewController* selected = selectedViewController();
    // Only the selected page is reported as an appearance child; the other pages get none.
    return selected ? QList<ViewController*>{selected} : QList<ViewController*>{};
}
