#pragma once

#include "platform/ui/TableViewCell.h"

#include <QLabel>
#include <functional>

class Button;
class DiscountLabel;
class ImageView;
class KLHSecKillProudctModel;

// What every flash-sale row has: the picture, the title, the sale price, the struck-through list price
// and the state button on the right.
class KLHSecKillPublicCell : public TableViewCell
{
    Q_OBJECT

public:
    // The row's index and whether the button was NOT in its selected state.
    using ButtonClickBlock = std::function<void(int indexPath, bool notSelected)>;
    static constexpr int kPictureSize = 100;
    static constexpr int kMargin = 10;

    KLHSecKillPublicCell(const QString& reuseIdentifier, QWidget* parent);

    ImageView* proImageView() const { return proImageView_; }
    QLabel* proDescriptionLabel() const { return proDescriptionLabel_; }
    QLabel* realPriceLabel() const { return realPriceLabel_; }
    DiscountLabel* originalPriceLabel() const { return originalPriceLabel_; }
    Button* stateButton() const { return stateButton_; }
    bool isButtonSelected() const { return buttonSelected_; }

    int indexPath() const { return indexPath_; }
    void setIndexPath(int indexPath) { indexPath_ = indexPath; }
    void setButtonClickBlock(ButtonClickBlock block) { buttonClickBlock_ = std::move(block); }

protected:
    // Picture, title and both prices.
    void showGoods(const KLHSecKillProudctModel& model);
    void setButtonSelected(bool selected) { buttonSelected_ = selected; }
    void setButtonTitle(const QString& title);
    // A label of the row, of that kind, named and styled.
    template <typename Label = QLabel>
    Label* makeLabel(const QString& objectName, const QFont& font, const QColor& colour)
    {
        auto* label = new Label(contentView());
        style(label, objectName, font, colour);
        return label;
    }
    void layoutSubviews() override;
    // The bottom of the picture: the rows lay their lower parts out along it.
    int pictureBottom() const { return kMargin + kPictureSize; }
    int textLeft() const { return kMargin + kPictureSize + kMargin; }

private:
    static void style(QLabel* label, const QString& objectName, const QFont& font, const QColor& colour);
    void observingStateButton();

    ImageView* proImageView_;
    QLabel* proDescriptionLabel_;
    QLabel* realPriceLabel_;
    DiscountLabel* originalPriceLabel_;
    Button* stateButton_;
    bool buttonSelected_ = false;
    int indexPath_ = -1;
    ButtonClickBlock buttonClickBlock_;
};
