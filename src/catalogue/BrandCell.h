#pragma once

#include "platform/ui/TableViewCell.h"

class BrandListModel;
class ImageView;
class OneLineLabel;
class QLabel;

// A brand-sale row: the brand's banner across the row, its logo at the lower left over a line, its
// name with the highest rebate and its discount beside the logo. 181 points high, no highlight.
class BrandCell : public TableViewCell
{
    Q_OBJECT

public:
    static constexpr int kHeight = 181;
    static inline const QString kReuseIdentifier = QStringLiteral("Cell");

    explicit BrandCell(QWidget* parent = nullptr);

    void setModel(const BrandListModel& model);

    ImageView* productImg() const { return productImg_; }
    ImageView* brandIcon() const { return brandIcon_; }
    QLabel* rebatesLable() const { return rebatesLable_; }
    QLabel* discount() const { return discount_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    OneLineLabel* makeLabel(const QString& objectName, const QColor& colour);

    ImageView* productImg_;
    ImageView* brandIcon_;
    ImageView* line_;
    QLabel* rebatesLable_;
    QLabel* discount_;
};
