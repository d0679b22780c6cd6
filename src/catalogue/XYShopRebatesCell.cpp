/*
 * Builds a mall tile once at its frame, then refills it from a ShopListModel on each setModel. The
 * tile holds a logo fitted into a 50-point strip near the top and a grey, centred rate line at
 * three quarters of the height. The border and the white background come from a style sheet aimed
 * at the content view's object name.
 */
#include "catalogue/XYShopRebatesCell.h"

#include "catalogue/ShopListModel.h"
#include "kit/UIImageViewBXExtension.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

XYShopRebatesCell::XYShopRebatesCell(const QRect& frame, QWidget* parent) : CollectionViewCell(frame, parent)
{
    QWidget* content = contentView();
    content->setObjectName(QStringLiteral("mallCell"));
    // The #mallCell selector applies the border and background to the content view only, not to
    // the logo or the label.
    content->setStyleSheet(
        QStringLiteral("#mallCell { border: 1px solid rgb(220, 220, 220); background: white; }"));
    const int width = frame.width();
    imgView_ = new ImageView(content);
    imgView_->setGeometry(4, 10, width - 8, 50);
    imgView_->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    rebates_ = new QLabel(content);
    rebates_->setObjectName(QStringLiteral("mallRebate"));
    // For example, a height of 120 gives y = 90.
    rebates_->setGeometry(0, frame.height() * 3 / 4, width, 20);
    QFont font = rebates_->font();
    font.setPixelSize(14);
    rebates_->setFont(font);
    rebates_->setAlignment(Qt::AlignCenter);
    QPalette palette = rebates_->palette();
    palette.setColor(QPalette::WindowText, Qt::gray);
    rebates_->setPalette(palette);
}

void XYShopRebatesCell::setModel(const ShopListModel& model)
{
    UIImageView::setUrlImg(imgView_, model.scdg_logo);
    // The rate is inserted exactly as the model gives it, with no unit added.
    rebates_->setText(QStringLiteral("最高返利%1").arg(model.scdg_bili));
}
