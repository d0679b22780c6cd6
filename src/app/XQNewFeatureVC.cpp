/*
 * Builds the first-launch guide when its view loads: a paging scroll view filling the view, page
 * dots over its bottom, and either one picture per name or the given screens' views laid side by
 * side, each one view wide. With no pages it shows only a notice and builds no dots. Scrolling
 * keeps the dots on the page nearest the offset, and for screen pages the end of each drag tells
 * the screen shown and the one left. The completion button sits on the last picture just above the
 * dots, and only the guide's own button runs the completion block.
 */
#include "app/XQNewFeatureVC.h"

#include "app/XQNewFeatureBaseVc.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include <QLabel>

XQNewFeatureVC::XQNewFeatureVC(QStringList imagesNameArray) : imagesNameArray_(std::move(imagesNameArray)) {}

// The raw pointers keep the given order for paging; the controllers themselves become children of
// the guide.
XQNewFeatureVC::XQNewFeatureVC(std::vector<std::unique_ptr<ViewController>> controllersArray)
{
    for (std::unique_ptr<ViewController>& controller : controllersArray) {
        controllersArray_.append(controller.get());
        addChildViewController(std::move(controller));
    }
}

void XQNewFeatureVC::setCompleteBtn(std::unique_ptr<QAbstractButton> button)
{
    suppliedButton_ = std::move(button);
}

QAbstractButton* XQNewFeatureVC::completeBtn() const
{
    // Before the pages are built, this is the caller's button still waiting to be placed.
    return completeBtn_ ? completeBtn_.data() : suppliedButton_.get();
}

int XQNewFeatureVC::pageAt(int offsetX, int pageWidth)
{
    // Rounds to the nearest page: with width 375, offset 187 gives (187+187)/375 = 0 and offset
    // 188 gives 1; a zero width gives page 0.
    return pageWidth > 0 ? (offsetX + pageWidth / 2) / pageWidth : 0;
}

int XQNewFeatureVC::numberOfPages() const
{
    // Picture names take precedence over screens.
    return static_cast<int>(imagesNameArray_.isEmpty() ? controllersArray_.size() : imagesNameArray_.size());
}

void XQNewFeatureVC::viewDidLoad()
{
    ViewController::viewDidLoad();
    buildScrollView();
    // Without pages only the notice is shown, so pageControl_ stays null and the scroll handlers
    // do nothing.
    if (numberOfPages() == 0) {
        showNothingToShow();
        return;
    }
    buildPageControl();
    scrollView_->setContentSize(QSize(numberOfPages() * view()->width(), view()->height()));
    if (imagesNameArray_.isEmpty())
        buildScreenPages();
    else
        buildPicturePages();
}

void XQNewFeatureVC::viewDidAppear(bool animated)
{
    ViewController::viewDidAppear(animated);
    if (Window* window = Window::of(view()))
        window->setStatusBarHidden(true);
}

void XQNewFeatureVC::viewWillDisappear(bool animated)
{
    ViewController::viewWillDisappear(animated);
    if (Window* window = Window::of(view()))
        window->setStatusBarHidden(false);
}

void XQNewFeatureVC::buildScrollView()
{
    scrollView_ = new ScrollView(view());
    scrollView_->setGeometry(view()->rect());
    scrollView_->setBackgroundColor(Qt::white);
    scrollView_->setPagingEnabled(true);
    scrollView_->setBounces(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    connect(scrollView_, &ScrollView::didScroll, this, &XQNewFeatureVC::scrollViewDidScroll);
    connect(scrollView_, &ScrollView::willBeginDragging, this, &XQNewFeatureVC::scrollViewWillBeginDragging);
    connect(scrollView_, &ScrollView::didEndDecelerating, this,
            &XQNewFeatureVC::scrollViewDidEndDecelerating);
}

void XQNewFeatureVC::showNothingToShow()
{
    auto* label = new QLabel(QStringLiteral("没有添加展示资源"), scrollView_->contentView());
    label->setObjectName(QStringLiteral("emptyLabel"));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, (view()->height() - 60) / 2, view()->width(), 60);
}

void XQNewFeatureVC::buildPageControl()
{
    pageControl_ = new PageControl(view());
    pageControl_->setGeometry(0, view()->height() - kPageControlHeight, view()->width(), kPageControlHeight);
    pageControl_->setPageIndicatorTintColor(pageIndicatorTintColor_.isValid() ? pageIndicatorTintColor_
                                                                              : QColor(Qt::gray));
    pageControl_->setNumberOfPages(numberOfPages());
    pageControl_->setHidesForSinglePage(true);
    pageControl_->setHidden(pageControlHidden_);
    // The dots follow the pages only; taps on them go through to the page beneath.
    pageControl_->setAttribute(Qt::WA_TransparentForMouseEvents);
    pageControl_->raise();
}

QRect XQNewFeatureVC::pageFrame(int index)
{
    const QSize size = view()->size();
    return {index * size.width(), 0, size.width(), size.height()};
}

void XQNewFeatureVC::buildPicturePages()
{
    // Left pointing at the last page; it is never null here, since this runs only when there are
    // names.
    ImageView* page = nullptr;
    for (int index = 0; index < imagesNameArray_.size(); ++index) {
        page = new ImageView(ImageLibrary::named(imagesNameArray_.at(index)), scrollView_->contentView());
        page->setObjectName(QStringLiteral("page%1").arg(index));
        page->setGeometry(pageFrame(index));
    }
    page->setUserInteractionEnabled(true);
    placeCompleteButton(page);
}

void XQNewFeatureVC::buildScreenPages()
{
    for (int index = 0; index < controllersArray_.size(); ++index) {
        QWidget* page = controllersArray_.at(index)->view();
        page->setParent(scrollView_->contentView());
        page->setGeometry(pageFrame(index));
        page->show();
    }
}

void XQNewFeatureVC::placeCompleteButton(ImageView* lastPage)
{
    std::unique_ptr<QAbstractButton> button =
        suppliedButton_ ? std::move(suppliedButton_) : makeCompleteButton();
    const QSize own = button->size();
    // The caller's size counts only if it was set explicitly and is not empty; otherwise, in a
    // 375×667 view, the button is 225 wide and 40+20 = 60 high, at x 75 and y 637−60 = 577, so its
    // bottom meets the dots' top.
    const QSize size = button->testAttribute(Qt::WA_Resized) && !own.isEmpty()
                           ? own
                           : QSize(qRound(view()->width() * kDefaultButtonWidthRatio), kDefaultButtonHeight);
    const int height = size.height() + kButtonExtraHeight;
    const int dotsTop = view()->height() - kPageControlHeight;
    button->setParent(lastPage);
    button->setGeometry((view()->width() - size.width()) / 2, dotsTop - height, size.width(), height);
    button->show();
    // The last page now owns it through its parent; completeBtn_ only watches it.
    completeBtn_ = button.release();
}

std::unique_ptr<QAbstractButton> XQNewFeatureVC::makeCompleteButton()
{
    auto button = std::make_unique<Button>();
    button->setObjectName(QStringLiteral("completeBtn"));
    button->setText(completeBtnTitle_);
    button->setCornerRadius(8);
    button->setBackgroundImage(completeBtnBackgroundImage_);
    button->setImage(completeBtnImage_);
    button->setBorderColor(Qt::white);
    button->setBorderWidth(1);
    connect(button.get(), &QAbstractButton::clicked, this, &XQNewFeatureVC::completeBtnClick);
    return button;
}

void XQNewFeatureVC::scrollViewDidScroll()
{
    if (pageControl_)
        pageControl_->setCurrentPage(pageAt(scrollView_->contentOffset().x(), view()->width()));
}

void XQNewFeatureVC::scrollViewWillBeginDragging()
{
    if (pageControl_)
        fromePage_ = pageControl_->currentPage();
}

// Both pages hear of it, even when the drag came back to the page it started on.
void XQNewFeatureVC::scrollViewDidEndDecelerating()
{
    if (!imagesNameArray_.isEmpty() || !pageControl_)
        return;
    const auto page = [this](int index) {
        // Null for an index past the end or a screen that is not an XQNewFeatureBaseVc, which is
        // then skipped.
        return qobject_cast<XQNewFeatureBaseVc*>(controllersArray_.value(index));
    };
    if (XQNewFeatureBaseVc* shown = page(pageControl_->currentPage()))
        shown->thisVcDidEnterForeground();
    if (XQNewFeatureBaseVc* left = page(fromePage_))
        left->thisVcDidEnterBackground();
}

void XQNewFeatureVC::completeBtnClick()
{
    // A copy, since the block may set another one.
    if (const std::function<void()> block = completeBlock_)
        block();
}
