/*
 * Builds one settings row: a label and an arrow image in the content view. Both pass mouse events
 * through, so a tap reaches the cell itself. All rows share one reuse identifier, made once as a
 * function-local static.
 */
#include "account/SettingCell.h"

#include "account/MineStyle.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kArrowWidth = 8;
constexpr int kArrowHeight = 14;
} // namespace

const QString& SettingCell::reuseIdentifier()
{
    static const QString identifier = QStringLiteral("SettingCell");
    return identifier;
}

SettingCell* SettingCell::loadFromNib(QWidget* parent)
{
    auto* cell = new SettingCell(parent);
    // The constructor is private, so this is the only way to get a cell, and it is always awake.
    cell->awakeFromNib();
    return cell;
}

SettingCell::SettingCell(QWidget* parent)
    : SuperTableViewCell(reuseIdentifier(), parent), leftLbl_(new QLabel(contentView())),
      moreImg_(new ImageView(ImageLibrary::named(QStringLiteral("productdetail_right")), contentView()))
{
    MineStyle::style(leftLbl_, QStringLiteral("leftLbl"), 15, MineStyle::kDark);
    leftLbl_->setAttribute(Qt::WA_TransparentForMouseEvents);
    moreImg_->setObjectName(QStringLiteral("moreImg"));
    moreImg_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void SettingCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const QWidget* content = contentView();
    // On a 375 by 55 content view the label runs from x 15 for 375 - 30 - 8 = 337, and the arrow
    // sits at x 352, y (55 - 14) / 2 = 20.
    leftLbl_->setGeometry(kMargin, 0, content->width() - 2 * kMargin - kArrowWidth, content->height());
    moreImg_->setGeometry(content->width() - kMargin - kArrowWidth, (content->height() - kArrowHeight) / 2,
                          kArrowWidth, kArrowHeight);
}
