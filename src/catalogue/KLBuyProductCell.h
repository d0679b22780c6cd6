#pragma once

#include "catalogue/KLBuyProductModel.h"
#include "catalogue/KLSuperTableViewCell.h"

#include <optional>

class CustomProgress;
class ImageView;
class OneLineLabel;
class QLabel;
class QPushButton;

// A row of the coupon goods list: the picture, the title, what to pay and what the coupon takes off,
// how many took the coupon with a progress bar, and a button whose picture tells the coupon's state.
class KLBuyProductCell : public KLSuperTableViewCell
{
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("KLBuyProductCell");

    explicit KLBuyProductCell(QWidget* parent = nullptr);

    // The row's height on a screen of that width: a picture of a quarter of it and 20 points.
    static int heightFor(int screenWidth) { return screenWidth / 4 + 20; }
    // The button's picture for the coupon's state.
    static QString buttonImageFor(const QString& state);

    int indexPath() const { return indexPath_; }
    void setIndexPath(int row) { indexPath_ = row; }
    void setModel(const std::optional<KLBuyProductModel>& model);

    ImageView* proImageView() const { return proImageView_; }
    QLabel* titleLabel() const { return titleLabel_; }
    QLabel* priceTitleLabel() const { return priceTitleLabel_; }
    QLabel* realPriceLabel() const { return realPriceLabel_; }
    QLabel* originalPriceLabel() const { return originalPriceLabel_; }
    QLabel* discountPriceLable() const { return discountPriceLable_; }
    QLabel* userCountLabel() const { return userCountLabel_; }
    CustomProgress* progressView() const { return progressView_; }
    QPushButton* operationBtn() const { return operationBtn_; }
    QString operationImage() const { return operationImage_; }

protected:
    void layoutSubviews() override;

private:
    OneLineLabel* makeLabel(QWidget* parent, const QString& name, qreal size, const QColor& colour);
    void setOperationImage(const QString& name);

    ImageView* proImageView_;
    QLabel* titleLabel_;
    QPushButton* operationBtn_;
    QWidget* priceView_;
    QLabel* priceTitleLabel_;
    QLabel* realPriceLabel_;
    QWidget* verticalLineView_;
    QLabel* originalPriceLabel_;
    QLabel* discountPriceLable_;
    CustomProgress* progressView_;
    QLabel* userCountLabel_;
    QString operationImage_;
    std::optional<KLBuyProductModel> model_;
    int indexPath_ = 0;
};
