/*
 * Builds the 发现好货 header: a 10-point grey band along the top, the title at the left, a detail
 * label at the right given no text here, and a one-point line image along the bottom. It defaults
 * to 375 wide and places its parts again on every resize.
 */
#include "catalogue/RecommendHeadView.h"

#include "kit/ViewLayer.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

RecommendHeadView::RecommendHeadView(QWidget* parent)
    : QWidget(parent), title_(new QLabel(this)), detailLable_(new QLabel(this)), lineView_(new QWidget(this)),
      bottomLine_(new ImageView(this))
{
    resize(375, kHeight);
    title_->setText(QStringLiteral("发现好货"));
    QFont font = title_->font();
    font.setPixelSize(15);
    title_->setFont(font);
    lineView_->setStyleSheet(QStringLiteral("background: rgb(239, 239, 244);"));
    bottomLine_->setImage(ImageLibrary::named(QStringLiteral("member_line1")));
    if (ViewLayer* layer = ViewLayer::of(bottomLine_))
        layer->setCornerRadius(5);
}

void RecommendHeadView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The parts are placed from the current width, so the detail label keeps 10 points from the
    // right edge at any width.
    lineView_->setGeometry(0, 0, width(), 10);
    title_->setGeometry(7, 12, 140, 23);
    detailLable_->setGeometry(width() - 150, 12, 140, 23);
    bottomLine_->setGeometry(0, height() - 1, width(), 1);
}
