/*
 * Builds the goods detail head: a carousel of the goods pictures above a
 * KLProductDetailHeaderSubview, as wide as the screen. setModel hands the pictures to the carousel
 * and the texts to the subview, then layoutSubviews gives the carousel a fixed share of the screen
 * height, lets the subview size itself and ends this view's height at the subview's bottom. Taps
 * on the subview's coupon row are passed to the delegate.
 */
#include "catalogue/KLProductDetailHeaderView.h"

#include "catalogue/KLProductDetailHeaderSubview.h"
#include "catalogue/KLProductDetailHeaderViewDelegate.h"
#include "kit/UIColorHex.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/Carousel.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Window.h"

#include <QResizeEvent>

namespace {
const QColor kAccent(244, 62, 121);
// Of the window's height.
constexpr qreal kCarouselShare = 0.6;
} // namespace

KLProductDetailHeaderView::KLProductDetailHeaderView(QWidget* parent)
    : QWidget(parent), cycleView_(new Carousel(this)), headerSubview_(new KLProductDetailHeaderSubview(this))
{
    setObjectName(QStringLiteral("productDetailHeader"));
    const QColor light = UIColor::colorWithHexString(QStringLiteral("eeeeee"));
    cycleView_->setBackgroundColor(light);
    cycleView_->setAutoScroll(false);
    cycleView_->setPlaceholderImage(ImageLibrary::named(UIImageView::kPlaceholderImageName));
    cycleView_->setImageContentMode(ImageView::ContentMode::ScaleAspectFit);
    cycleView_->pageControl()->setPageIndicatorTintColor(light);
    cycleView_->pageControl()->setCurrentPageIndicatorTintColor(kAccent);
    // A delegate that is not a QObject leaves delegateObject_ null, so its taps are never passed
    // on.
    headerSubview_->setBlock([this] {
        if (delegate_ && delegateObject_)
            delegate_->couponViewOnClicked();
    });
    // The width comes from the screen; the height is set by layoutSubviews just after.
    resize(Window::screenSize().width(), height());
    layoutSubviews();
}

void KLProductDetailHeaderView::setModel(const KLProductDetailModel& model)
{
    model_ = model;
    cycleView_->setImageURLStringsGroup(model_.images());
    headerSubview_->setModel(model_);
    layoutSubviews();
}

void KLProductDetailHeaderView::setCouponDes(const QString& couponDes)
{
    headerSubview_->setCouponDes(couponDes);
}

void KLProductDetailHeaderView::setDelegate(KLProductDetailHeaderViewDelegate* delegate)
{
    delegate_ = delegate;
    // dynamic_cast gives null when the delegate is not a QObject.
    delegateObject_ = dynamic_cast<QObject*>(delegate);
}

void KLProductDetailHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // As in the subview, only width changes lay out again, so the height-only resize at the end of
    // layoutSubviews does not start another layout.
    if (event->oldSize().width() != width())
        layoutSubviews();
}

void KLProductDetailHeaderView::layoutSubviews()
{
    // On a 667-high screen the carousel is qRound(400.2) = 400 high.
    cycleView_->setGeometry(0, 0, width(), qRound(Window::screenSize().height() * kCarouselShare));
    // The subview keeps its current height here; its own layoutSubviews, run next, sets the real
    // one.
    headerSubview_->setGeometry(0, cycleView_->height(), width(), headerSubview_->height());
    headerSubview_->layoutSubviews();
    // The total height is the carousel's plus the subview's.
    resize(width(), headerSubview_->y() + headerSubview_->height());
}
