/*
 * Draws a HUD state as a dark rounded box centred in the widget, holding a spinner or a drawn
 * notice icon above word-wrapped white text. showState chooses which figure is visible and works
 * the box out again, which resizeEvent also does. paintEvent draws only the box, and the children
 * draw themselves. The whole view lets mouse events through.
 */
#include "platform/ui/HudView.h"

#include "platform/ui/ActivityIndicatorView.h"
#include "platform/ui/Font.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kIconSide = 28;
constexpr int kPadding = 16;
constexpr int kSpacing = 8;
constexpr int kMaxTextWidth = 200;
constexpr int kMinBoxSide = 100;

QPixmap noticeIcon(Hud::Kind kind)
{
    QPixmap pixmap(kIconSide, kIconSide);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Inset by 2 so that the 2.5-wide pen's stroke stays inside the pixmap.
    const QRectF frame(2, 2, kIconSide - 4, kIconSide - 4);
    switch (kind) {
    case Hud::Kind::Info:
        painter.drawEllipse(frame);
        painter.drawLine(QPointF(14, 12), QPointF(14, 20));
        painter.drawPoint(QPointF(14, 8));
        break;
    case Hud::Kind::Success: {
        QPainterPath check;
        check.moveTo(5, 14);
        check.lineTo(11, 20);
        check.lineTo(23, 7);
        painter.drawPath(check);
        break;
    }
    case Hud::Kind::Error:
        painter.drawLine(QPointF(6, 6), QPointF(22, 22));
        painter.drawLine(QPointF(22, 6), QPointF(6, 22));
        break;
    default:
        break;
    }
    return pixmap;
}
} // namespace

HudView::HudView(QWidget* parent)
    : QWidget(parent), spinner_(new ActivityIndicatorView(ActivityIndicatorView::Style::WhiteLarge, this)),
      icon_(new QLabel(this)), text_(new QLabel(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    text_->setObjectName(QStringLiteral("hudText"));
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignCenter);
    text_->setFont(Font::systemFontOfSize(15));
    QPalette palette = text_->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    text_->setPalette(palette);
    icon_->setFixedSize(kIconSide, kIconSide);
    icon_->hide();
}

void HudView::showState(Hud::Kind kind, const QString& text)
{
    kind_ = kind;
    text_->setText(text);
    text_->setVisible(!text.isEmpty());
    if (kind == Hud::Kind::Progress) {
        icon_->hide();
        spinner_->startAnimating();
    } else {
        spinner_->stopAnimating();
        icon_->setPixmap(noticeIcon(kind));
        // The None state hides both spinner and icon, leaving a box that paintEvent skips.
        icon_->setVisible(kind != Hud::Kind::None);
    }
    layoutBox();
    update();
}

void HudView::layoutBox()
{
    QWidget* figure = kind_ == Hud::Kind::Progress ? static_cast<QWidget*>(spinner_) : icon_;
    // A hidden figure gives an invalid size, which also drops the gap below it.
    const QSize figureSize = figure->isVisibleTo(this) ? figure->size() : QSize();
    QSize textSize;
    if (!text_->text().isEmpty()) {
        // The text is measured at most 200 wide with wrapping, so long text grows taller, not
        // wider.
        const QRect bounds = text_->fontMetrics().boundingRect(
            QRect(0, 0, kMaxTextWidth, 10000), Qt::AlignCenter | Qt::TextWordWrap, text_->text());
        textSize = bounds.size();
    }
    // The gap only appears when both a figure and text are present.
    const int gap = figureSize.isValid() && textSize.isValid() ? kSpacing : 0;
    const int contentWidth = std::max(figureSize.width(), textSize.width());
    const int contentHeight = std::max(0, figureSize.height()) + gap + std::max(0, textSize.height());
    // The box is never smaller than 100 by 100. For example, a 28-point icon without text needs 28
    // + 32 = 60, which is raised to 100.
    const int boxWidth = std::max(kMinBoxSide, contentWidth + 2 * kPadding);
    const int boxHeight = std::max(kMinBoxSide, contentHeight + 2 * kPadding);
    box_ = QRect((width() - boxWidth) / 2, (height() - boxHeight) / 2, boxWidth, boxHeight);
    // Content is centred vertically in the box; in the example above it starts 36 below the box
    // top.
    int y = box_.top() + (boxHeight - contentHeight) / 2;
    if (figureSize.isValid()) {
        // Centred horizontally, then moved one more point to the right.
        figure->move(box_.center().x() - figureSize.width() / 2 + 1, y);
        y += figureSize.height() + gap;
    }
    if (textSize.isValid())
        text_->setGeometry(box_.left() + kPadding, y, boxWidth - 2 * kPadding, textSize.height());
}

void HudView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutBox();
}

void HudView::paintEvent(QPaintEvent*)
{
    // Nothing is painted in the None state, leaving the overlay invisible.
    if (kind_ == Hud::Kind::None)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Black at 204 of 255 alpha, 80 percent opaque.
    painter.setBrush(QColor(0, 0, 0, 204));
    painter.drawRoundedRect(box_, 14, 14);
}
