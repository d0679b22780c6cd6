/*
 * Keeps one overlay behind a guarded pointer, parented to the key window and reused by each
 * showViewWithContentView call. Showing adopts the content and stretches the cover from the
 * content's bottom edge to the overlay's bottom. A linear kAnimationMs clock then either slides
 * content and cover in from an edge, or for WithoutDirection only dims the cover in place; every
 * step sets the cover's alpha to half of 255 times the progress. Hiding fades the overlay's alpha,
 * hides it and deletes the content. The caller's block runs as the hide starts, not when it ends.
 */
#include "kit/KLPopUpTool.h"

#include "kit/UIViewClick.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/TransformEffect.h"
#include "platform/ui/Window.h"

#include <QMouseEvent>

namespace {
// The QPointer turns null once the overlay is destroyed, so the next sharedInstance builds a new
// one on whatever window is key then.
QPointer<KLPopUpTool>& shared()
{
    static QPointer<KLPopUpTool> overlay;
    return overlay;
}

int between(int from, int to, qreal progress)
{
    // between(0, 100, 0.25) gives 25; fractions round to the nearest pixel.
    return qRound(from + (to - from) * progress);
}
} // namespace

KLPopUpTool* KLPopUpTool::sharedInstance()
{
    if (!shared()) {
        Window* window = Window::keyWindow();
        if (!window)
            return nullptr;
        shared() = new KLPopUpTool(window);
    }
    return shared();
}

void KLPopUpTool::showViewWithContentView(QWidget* contentView, unsigned direction,
                                          std::function<void()> finished)
{
    KLPopUpTool* overlay = sharedInstance();
    if (!overlay) {
        Log::write(QStringLiteral("pop-up not shown: no window"));
        // The content is handed over even when nothing can show it, so it is deleted here.
        if (contentView)
            contentView->deleteLater();
        return;
    }
    // A previous animated hide left the alpha at 0, so it is reset before reuse.
    overlay->setAlpha(1);
    overlay->setContentView(contentView);
    overlay->setDirection(direction);
    overlay->setBlock(std::move(finished));
    overlay->show();
}

void KLPopUpTool::hiddenAnimated(bool animated)
{
    if (KLPopUpTool* overlay = shared())
        overlay->hideAnimated(animated);
}

KLPopUpTool::KLPopUpTool(QWidget* window)
    : QWidget(window), coverView_(new QWidget(this)), effect_(new TransformEffect(this)),
      animation_(new ClockAnimation(this))
{
    setObjectName(QStringLiteral("KLPopUpTool"));
    setGeometry(window->rect());
    coverView_->setObjectName(QStringLiteral("coverView"));
    coverView_->setAutoFillBackground(true);
    // Zero-sized until setContentView gives it the area below the content.
    coverView_->setGeometry(0, 0, 0, 0);
    setCoverColor(coverColor_);
    UIView::addJXTouch(coverView_, [] { hiddenAnimated(true); });
    QWidget::hide();
}

qreal KLPopUpTool::alpha() const
{
    return effect_->alpha();
}

void KLPopUpTool::setAlpha(qreal alpha)
{
    effect_->setAlpha(alpha);
}

void KLPopUpTool::setContentView(QWidget* contentView)
{
    if (contentView_ && contentView_ != contentView)
        contentView_->deleteLater();
    contentView_ = contentView;
    if (!contentView)
        return;
    contentView->setParent(this);
    contentView->show();
    contentView->raise();
    // bottom() is the last pixel row, so one more is the first row below: content at y 100, 200
    // high, ends at 299, and the cover starts at 300.
    const int bottom = contentView->geometry().bottom() + 1;
    coverView_->setGeometry(0, bottom, width(), height() - bottom);
}

void KLPopUpTool::show()
{
    // WithoutDirection adds itself in showWithOutDirection.
    if (direction_ != WithoutDirection)
        addToKeyWindow();
    switch (direction_) {
    case Top:
        return showFormTop();
    case Bottom:
        return showFormBottom();
    case Left:
        return showFormLeft();
    case Right:
        return showFormRight();
    case WithoutDirection:
        return showWithOutDirection();
    // The overlay was already added and shown above, so the content appears in place without any
    // animation.
    default:
        return;
    }
}

void KLPopUpTool::showFormTop()
{
    if (contentView_)
        slideIn({contentView_->x(), -contentView_->height()}, height());
}

void KLPopUpTool::showFormBottom()
{
    // The cover starts one content-height further down than the content, so it trails right behind
    // it.
    if (contentView_)
        slideIn({contentView_->x(), height()}, height() + contentView_->height());
}

void KLPopUpTool::showFormLeft()
{
    if (contentView_)
        slideIn({-contentView_->width(), contentView_->y()}, height());
}

void KLPopUpTool::showFormRight()
{
    // A 400-wide overlay with content at x 20, 100 wide (right edge 119), starts the content at x
    // 520.
    if (contentView_)
        slideIn({width() + contentView_->geometry().right() + 1, contentView_->y()}, height());
}

void KLPopUpTool::showWithOutDirection()
{
    addToKeyWindow();
    animation_->start(kAnimationMs, ClockAnimation::Curve::Linear, [this](qreal progress) {
        setCoverColor(QColor(0, 0, 0, qRound(255 * kDimAlpha * progress)));
    });
}

void KLPopUpTool::slideIn(QPoint contentStart, int coverStartY)
{
    // The targets are read before anything moves, so the frames set by the caller and by
    // setContentView are where both end.
    const QPoint contentEnd = contentView_->pos();
    const int coverEndY = coverView_->y();
    // A content deleted mid-slide is skipped, while the cover keeps moving.
    const QPointer<QWidget> content = contentView_;
    const auto step = [this, content, contentStart, contentEnd, coverStartY, coverEndY](qreal progress) {
        if (content) {
            content->move(between(contentStart.x(), contentEnd.x(), progress),
                          between(contentStart.y(), contentEnd.y(), progress));
        }
        coverView_->move(0, between(coverStartY, coverEndY, progress));
        setCoverColor(QColor(0, 0, 0, qRound(255 * kDimAlpha * progress)));
    };
    // Puts both at their start at once, so nothing flashes at its end position before the first
    // frame.
    step(0);
    animation_->start(kAnimationMs, ClockAnimation::Curve::Linear, step);
}

void KLPopUpTool::hideAnimated(bool animated)
{
    // The completion deletes the content that was showing when the hide began, even if a newer one
    // has replaced it by then.
    const QPointer<QWidget> leaving = contentView_;
    if (animated) {
        animation_->start(
            kAnimationMs, ClockAnimation::Curve::Linear, [this](qreal progress) { setAlpha(1 - progress); },
            [this, leaving](bool finished) {
                // A pop-up shown during the fade stops it, and stays.
                if (!finished && leaving == contentView_)
                    return;
                // Only a completed fade hides the overlay; a stopped one whose content was
                // replaced still deletes the old content but leaves the new pop-up up.
                if (finished)
                    removeFromWindow();
                discard(leaving);
            });
    } else {
        // Stops any running slide or fade, so nothing moves or fades the overlay after it is
        // hidden.
        animation_->stop();
        removeFromWindow();
        discard(leaving);
    }
    if (block_)
        block_();
}

void KLPopUpTool::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press in every case keeps it from reaching the window below.
    if (contentView_ && event->position().y() < contentView_->y())
        hiddenAnimated(true);
    event->accept();
}

void KLPopUpTool::addToKeyWindow()
{
    Window* window = Window::keyWindow();
    if (!window) {
        Log::write(QStringLiteral("pop-up not shown: no window"));
        return;
    }
    window->addOverlay(this, Window::OverlayPlacement::KeepGeometry);
    QWidget::show();
}

void KLPopUpTool::setCoverColor(const QColor& color)
{
    coverColor_ = color;
    QPalette palette = coverView_->palette();
    palette.setColor(QPalette::Window, color);
    coverView_->setPalette(palette);
}

void KLPopUpTool::removeFromWindow()
{
    // Only hidden, so the overlay stays a child of the window for the next pop-up.
    QWidget::hide();
}

void KLPopUpTool::discard(const QPointer<QWidget>& leaving)
{
    // The pointer is cleared only while it still points at the leaving content, so content shown
    // meanwhile survives.
    if (leaving == contentView_)
        contentView_ = nullptr;
    if (leaving)
        leaving->deleteLater();
}
