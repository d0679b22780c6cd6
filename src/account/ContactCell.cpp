/*
 * Builds one contact row. The icon, label and arrow sit in the content view and let mouse events
 * through, so a tap anywhere on the row reaches the cell itself. layoutSubviews places them
 * against the fixed row height.
 */
#include "account/ContactCell.h"

#include "account/MineStyle.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr int kMargin = 15;
constexpr int kIconSize = 26;
constexpr int kArrowWidth = 8;
constexpr int kArrowHeight = 14;
} // namespace

ContactCell::ContactCell(QWidget* parent)
    : TableViewCell(QStringLiteral("Cell"), parent), imageView_(new ImageView(contentView())),
      textLabel_(new QLabel(contentView())),
      arrow_(new ImageView(ImageLibrary::named(QStringLiteral("productdetail_right")), contentView()))
{
    MineStyle::setBackground(this, Qt::white);
    imageView_->setObjectName(QStringLiteral("imageView"));
    MineStyle::style(textLabel_, QStringLiteral("textLabel"), 15, MineStyle::kDark);
    // Plain text, so a phone number taken from the settings is never read as markup.
    textLabel_->setTextFormat(Qt::PlainText);
    for (QWidget* view : {static_cast<QWidget*>(imageView_), static_cast<QWidget*>(textLabel_),
                          static_cast<QWidget*>(arrow_)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ContactCell::setRow(const QString& image, const QString& text)
{
    imageView_->setImage(ImageLibrary::named(image));
    textLabel_->setText(text);
}

void ContactCell::layoutSubviews()
{
    const int width = contentView()->width();
    // The text starts after the icon plus a 12-point gap: 15 + 26 + 12 = 53.
    const int textLeft = kMargin + kIconSize + 12;
    imageView_->setGeometry(kMargin, (kHeight - kIconSize) / 2, kIconSize, kIconSize);
    // The width leaves room for the arrow with a margin on each side of it: on a 375-point row,
    // 375 - 53 - 30 - 8 = 284.
    textLabel_->setGeometry(textLeft, 0, width - textLeft - 2 * kMargin - kArrowWidth, kHeight);
    arrow_->setGeometry(width - kMargin - kArrowWidth, (kHeight - kArrowHeight) / 2, kArrowWidth,
                        kArrowHeight);
}
