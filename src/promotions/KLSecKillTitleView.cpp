/*
 * Shows the selected session's title on the left, a caption and a countdown on the right over a
 * background image, and a hairline along the bottom. setTitle takes the caption and the seconds
 * left from SecKillRules and the current clock, then lays out. The CountdownLabel built on
 * timeLabel_ calls followTimeWidth on each tick, which lays out again only when the time text's
 * width changes. When the countdown ends it posts kEndCountDown, with no data, for any observer to
 * act on. Layout runs right to left: the time, then the caption, then the title in the room left
 * over.
 */
#include "promotions/KLSecKillTitleView.h"

#include "kit/UIColorHex.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/CountdownLabel.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"
#include "promotions/SecKillClockLabel.h"
#include "promotions/SecKillRules.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QtMath>

namespace {
constexpr int kMargin = 15;
constexpr int kCaptionGap = 10;
constexpr int kTimePadding = 12;
// Every label made here uses the 14-point system font and centred text; Label defaults to QLabel.
template <typename Label = QLabel> Label* makeLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new Label(parent);
    label->setObjectName(objectName);
    label->setFont(Font::systemFontOfSize(14));
    label->setAlignment(Qt::AlignCenter);
    return label;
}
} // namespace

KLSecKillTitleView::KLSecKillTitleView(QWidget* parent)
    : QWidget(parent), titleLabel_(makeLabel<OneLineLabel>(this, QStringLiteral("titleLabel"))),
      subscribeLabel_(makeLabel(this, QStringLiteral("subscribeLabel"))),
      timeLabel_(makeLabel<SecKillClockLabel>(this, QStringLiteral("timeLabel"))),
      timeBackground_(new ImageView(this)), mztimeLabel_(new CountdownLabel(timeLabel_))
{
    titleLabel_->setAdjustsFontSizeToFitWidth(true);
    timeBackground_->setImage(ImageLibrary::named(QStringLiteral("home_seckill_se_time")));
    // The background is created after the time label and would stack above it; lowering it puts it
    // behind.
    timeBackground_->lower();
    QPalette palette = timeLabel_->palette();
    palette.setColor(QPalette::WindowText, QColor(134, 135, 136));
    timeLabel_->setPalette(palette);
    mztimeLabel_->setTextBlock(&SecKillRules::countdownText);
    mztimeLabel_->setTickBlock([this](QLabel*) { followTimeWidth(); });
    mztimeLabel_->setEndBlock(
        [] { NotificationCenter::defaultCenter().postNotificationName(KLSecKillTitleView::kEndCountDown); });
}

void KLSecKillTitleView::setTitle(const QString& title, const QString& subTitle, const QString& starTime,
                                  const QString& endTime)
{
    title_ = title;
    subscribeLabel_->setText(SecKillRules::countdownCaption(subTitle));
    // A session is built from the parts only so that secondsToTarget can take it, reckoned from
    // the current time in milliseconds.
    App_Miaosha_Time session;
    session.str = subTitle;
    session.start_time = starTime;
    session.end_time = endTime;
    mztimeLabel_->setCountDownTime(SecKillRules::secondsToTarget(session, Clock::current().nowMs()));
    layoutLabels();
}

void KLSecKillTitleView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutLabels();
}

void KLSecKillTitleView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the one-pixel line at the bottom is painted; the labels draw themselves.
    painter.fillRect(0, height() - 1, width(), 1, UIColor::colorWithHexString(QStringLiteral("eeeeee")));
}

// A tick changes the digits, which mostly keeps the text's width: the strip stays where it is.
void KLSecKillTitleView::followTimeWidth()
{
    // A hint of 60 plus 2 × 12 padding gives 84; if the label is already 84 wide, nothing moves.
    if (timeLabel_->sizeHint().width() + 2 * kTimePadding != timeLabel_->width())
        layoutLabels();
}

// The time label is as wide as its text and the padding, in one step so that it is resized once.
void KLSecKillTitleView::layoutLabels()
{
    const int h = height();
    const QSize text = timeLabel_->sizeHint();
    const int timeWidth = text.width() + 2 * kTimePadding;
    // Placed from the right edge, so a wider time pushes the caption and title left.
    timeLabel_->setGeometry(width() - kMargin - timeWidth, (h - text.height()) / 2, timeWidth, text.height());
    // The background is a fixed 26 pixels tall, centred, with the time label's x and width.
    timeBackground_->setGeometry(timeLabel_->x(), (h - 26) / 2, timeWidth, 26);
    subscribeLabel_->adjustSize();
    subscribeLabel_->move(timeLabel_->x() - kCaptionGap - subscribeLabel_->width(),
                          (h - subscribeLabel_->height()) / 2);
    // Both titles together may be longer than the room left of the countdown: they shrink to fit.
    const int room = qMax(0, subscribeLabel_->x() - kCaptionGap - kMargin);
    titleLabel_->setText(title_);
    // The title takes its natural width, rounded up, when that fits; otherwise it gets the room
    // left and shrinks its font to fit that width.
    const int natural = qCeil(QFontMetricsF(titleLabel_->font()).horizontalAdvance(title_));
    titleLabel_->setGeometry(kMargin, 0, qMin(natural, room), h);
}
