/*
 * Builds a white row with an icon and a black title. Each resize lays them out again: the 22-pixel
 * icon is centred vertically 15 from the left, and the title starts at x 47 and takes the full
 * height.
 */
#include "earnings/MyCommissonSecondCell.h"

#include "earnings/FxLabel.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kIconSide = 22;
} // namespace

MyCommissonSecondCell::MyCommissonSecondCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("MyCommissonSecondCell"), parent),
      leftImg_(new ImageView(contentView())),
      leftTitle_(makeFxLabel(contentView(), QStringLiteral("leftTitle"), 15, Qt::black))
{
    leftImg_->setObjectName(QStringLiteral("leftImg"));
    awakeFromNib();
    contentView()->setAutoFillBackground(true);
    contentView()->setPalette(QPalette(Qt::white));
}

void MyCommissonSecondCell::resizeEvent(QResizeEvent* event)
{
    SuperTableViewCell::resizeEvent(event);
    leftImg_->setGeometry(kMargin, (height() - kIconSide) / 2, kIconSide, kIconSide);
    // For a 375-wide cell the title is 323 wide, so it runs from 47 to 370.
    leftTitle_->setGeometry(kMargin + kIconSide + 10, 0, width() - 2 * kMargin - kIconSide, height());
}
