/*
 * Builds a brand-sale row from a banner image, a bordered logo, a divider picture and two one-line
 * labels, all children of the content view. setModel fills them from a BrandListModel, and
 * resizeEvent lays them out again for the current width.
 */
#include "catalogue/BrandCell.h"

#include "catalogue/BrandListModel.h"
#include "kit/UIImageViewBXExtension.h"
#include "kit/UIViewIBExtension.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

#include <QLabel>

namespace {
// The banner (130), the gap (3), the logo (40), one row and the 2-row line reach row 175, which
// fits inside kHeight of 181.
constexpr int kBannerHeight = 130;
constexpr int kLogoSide = 40;
constexpr int kInset = 10;
} // namespace

BrandCell::BrandCell(QWidget* parent)
    : TableViewCell(kReuseIdentifier, parent), productImg_(new ImageView(contentView())),
      brandIcon_(new ImageView(contentView())),
      line_(new ImageView(ImageLibrary::named(QStringLiteral("member_line1")), contentView()))
{
    productImg_->setObjectName(QStringLiteral("productImg"));
    productImg_->setContentMode(ImageView::ContentMode::ScaleAspectFill);
    brandIcon_->setObjectName(QStringLiteral("brandIcon"));
    brandIcon_->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    UIView::setBorderWidth(brandIcon_, 0.1);
    UIView::setBorderColor(brandIcon_, Qt::gray);
    auto* rebates = makeLabel(QStringLiteral("rebatesLable"), QColor(51, 51, 51));
    // The rebate label shrinks its font to fit its width, which changes with the row's width and
    // the length of the brand name.
    rebates->setAdjustsFontSizeToFitWidth(true);
    rebatesLable_ = rebates;
    discount_ = makeLabel(QStringLiteral("discount"), QColor(244, 62, 121));
    discount_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

OneLineLabel* BrandCell::makeLabel(const QString& objectName, const QColor& colour)
{
    auto* label = new OneLineLabel(contentView());
    label->setObjectName(objectName);
    label->setFont(Font::systemFontOfSize(14));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void BrandCell::setModel(const BrandListModel& model)
{
    UIImageView::setUrlImg(productImg_, model.banner);
    UIImageView::setUrlImg(brandIcon_, model.logo);
    // arg with two strings fills %1 and %2 in a single pass, so a percent sign inside a value is
    // not replaced again. The final % is literal.
    rebatesLable_->setText(QStringLiteral("%1最高返%2%").arg(model.name, model.returnbili));
    discount_->setText(model.zhe + QStringLiteral("折起"));
}

void BrandCell::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    const int width = contentView()->width();
    productImg_->setGeometry(0, 0, width, kBannerHeight);
    brandIcon_->setGeometry(kInset, kBannerHeight + 3, kLogoSide, kLogoSide);
    line_->setGeometry(0, brandIcon_->geometry().bottom() + 1, width, 2);
    // The text starts kInset past the logo. At a width of 375 that gives 10 + 40 + 10 = 60, with
    // the discount at x 285.
    const int textLeft = brandIcon_->geometry().right() + 1 + kInset;
    const int textTop = kBannerHeight + 3;
    discount_->setGeometry(width - 80 - kInset, textTop, 80, kLogoSide);
    // The rebate label fills the space up to 5 short of the discount label. At a width of 375 that
    // is 285 − 60 − 5 = 220.
    rebatesLable_->setGeometry(textLeft, textTop, discount_->x() - textLeft - 5, kLogoSide);
}
