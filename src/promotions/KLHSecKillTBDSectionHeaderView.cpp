/*
 * Builds the header's clock image, title and bottom line once in the constructor, and places them
 * on every resize. The image keeps its own size, kImageLeft from the left; the title sits
 * kTitleGap to its right; both are centred vertically. The line becomes a one-pixel strip along
 * the bottom edge.
 */
#include "promotions/KLHSecKillTBDSectionHeaderView.h"

#include "kit/JMDrawLine.h"
#include "kit/UIColorHex.h"
#include "kit/UIFontExtension.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr int kImageLeft = 20;
constexpr int kTitleGap = 20;
} // namespace

KLHSecKillTBDSectionHeaderView::KLHSecKillTBDSectionHeaderView(QWidget* parent)
    : QWidget(parent),
      timeImage_(new ImageView(ImageLibrary::named(QStringLiteral("home_seckill_time")), this)),
      titleLabel_(new QLabel(QStringLiteral("即将开抢"), this)),
      line_(JMDrawLine::createLineInRect(QRectF(), JMDrawLine::SolidHorizontal,
                                         UIColor::colorWithHexString(QStringLiteral("eeeeee")), this))
{
    timeImage_->setObjectName(QStringLiteral("timeImage"));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setFont(UIFont::fontWithDevice(14));
    line_->setObjectName(QStringLiteral("bottomLine"));
}

void KLHSecKillTBDSectionHeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Device-independent size, so that a high-DPI image takes its logical size and not its pixel
    // size.
    const QSize image = timeImage_->image().deviceIndependentSize().toSize();
    timeImage_->setGeometry(kImageLeft, (height() - image.height()) / 2, image.width(), image.height());
    titleLabel_->adjustSize();
    // QRect::right is inclusive, so right() + 1 is the first column after the image.
    titleLabel_->move(timeImage_->geometry().right() + 1 + kTitleGap, (height() - titleLabel_->height()) / 2);
    line_->setGeometry(0, height() - 1, width(), 1);
}
