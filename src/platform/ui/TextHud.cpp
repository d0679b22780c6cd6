/*
 * Draws a dark rounded box with one centred line of white text over a view and lets mouse events
 * pass through. It covers its parent, either as a Window overlay or by following the parent's
 * resizes through an event filter. layoutBox recentres the box after each change of text, font,
 * margin or size. Fading sets the TransformEffect's alpha from a ClockAnimation, and hideAnimated
 * ends by deleting the HUD.
 */
#include "platform/ui/TextHud.h"

#include "platform/foundation/MainQueue.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/TransformEffect.h"
#include "platform/ui/Window.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr qreal kCornerRadius = 10;
// Black at an alpha of 204 out of 255, which is 80% opacity.
const QColor kBoxColor(0, 0, 0, 204);
} // namespace

TextHud::TextHud(QWidget* view)
    : QWidget(view), label_(new QLabel(this)), effect_(new TransformEffect(this)),
      fade_(new ClockAnimation(this))
{
    setObjectName(QStringLiteral("textHud"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    label_->setObjectName(QStringLiteral("textHudLabel"));
    label_->setAlignment(Qt::AlignCenter);
    QPalette palette = label_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label_->setPalette(palette);
    setLabelFont(Font::boldSystemFontOfSize(16));
    // Starts transparent and hidden, so showAnimated fades in from 0.
    effect_->setAlpha(0);
    hide();
    // A Window takes the HUD as an overlay; for any other view the HUD starts at the view's size
    // and follows it through eventFilter. A null view gets neither.
    if (auto* window = qobject_cast<Window*>(view)) {
        window->addOverlay(this);
    } else if (view) {
        view->installEventFilter(this);
        setGeometry(view->rect());
    }
}

QString TextHud::text() const
{
    return text_;
}

void TextHud::setText(const QString& text)
{
    text_ = text;
    layoutBox();
}

void TextHud::setLabelFont(const QFont& font)
{
    label_->setFont(font);
    layoutBox();
}

void TextHud::setMargin(int margin)
{
    margin_ = margin;
    layoutBox();
}

qreal TextHud::alpha() const
{
    return effect_->alpha();
}

void TextHud::showAnimated()
{
    // Raised above any siblings added since it was made.
    raise();
    show();
    fadeTo(1.0);
}

void TextHud::hideAnimated(qint64 afterDelayMs)
{
    // After the delay it fades to 0, then hides and deletes itself.
    MainQueue::after(afterDelayMs, this, [this] {
        fadeTo(0.0, [this] {
            hide();
            deleteLater();
        });
    });
}

void TextHud::fadeTo(qreal alpha, std::function<void()> completion)
{
    // The fade starts from the current alpha, so a fade that reverses midway stays continuous.
    // From 0.4 towards 1 at progress 0.5, the alpha is 0.7.
    const qreal from = effect_->alpha();
    fade_->start(
        kFadeMs, ClockAnimation::Curve::EaseOut,
        [this, from, alpha](qreal progress) { effect_->setAlpha(from + (alpha - from) * progress); },
        [completion = std::move(completion)](bool finished) {
            // The completion runs only when the animation reports it finished.
            if (finished && completion)
                completion();
        });
}

QList<TextHud*> TextHud::visibleHuds(const QWidget* view)
{
    // A null view means the key window.
    if (!view)
        view = Window::keyWindow();
    QList<TextHud*> shown;
    if (!view)
        return shown;
    // Only direct children are checked.
    for (QObject* child : view->children()) {
        auto* hud = qobject_cast<TextHud*>(child);
        if (hud && hud->isVisible())
            shown.append(hud);
    }
    return shown;
}

// A single line: a text wider than the view is cut short, as the phone's HUD does.
void TextHud::layoutBox()
{
    const QFontMetrics metrics = label_->fontMetrics();
    // Leaves one margin of clear space outside the box on each side. With a width of 320 and a
    // margin of 20, the text gets up to 240, the box up to 280, and 20 stays clear on each side.
    const int maxWidth = std::max(0, width() - 4 * margin_);
    const QString shown = metrics.elidedText(text_, Qt::ElideRight, maxWidth);
    label_->setText(shown);
    // Empty text gives a label of size 0, so the box shrinks to a square two margins wide.
    const QSize labelSize(text_.isEmpty() ? 0 : metrics.horizontalAdvance(shown),
                          text_.isEmpty() ? 0 : metrics.height());
    const QSize boxSize = labelSize + QSize(2 * margin_, 2 * margin_);
    box_ = QRect(QPoint((width() - boxSize.width()) / 2, (height() - boxSize.height()) / 2), boxSize);
    label_->setGeometry(QRect(box_.topLeft() + QPoint(margin_, margin_), labelSize));
    update();
}

bool TextHud::eventFilter(QObject* watched, QEvent* event)
{
    // Only the parent's resizes are followed, and the HUD keeps covering the parent's whole rect.
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void TextHud::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBox();
}

void TextHud::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBoxColor);
    painter.drawRoundedRect(box_, kCornerRadius, kCornerRadius);
}
