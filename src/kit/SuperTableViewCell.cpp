#include "kit/SuperTableViewCell.h"

#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

namespace {
constexpr int kSeparatorHeight = 1;
}

void SuperTableViewCell::awakeFromNib()
{
    TableViewCell::awakeFromNib();
    separator_ = new ImageView(ImageLibrary::named(QStringLiteral("member_line1")), contentView());
    separator_->setObjectName(QStringLiteral("separatorLine"));
    placeSeparator();
    separator_->show();
}

void SuperTableViewCell::layoutSubviews()
{
    TableViewCell::layoutSubviews();
    placeSeparator();
}

// Pinned to the content view's left, right and bottom edges, so a row of any height ends in the line.
void SuperTableViewCell::placeSeparator()
{
    if (!separator_)
        return;
    const QWidget* content = contentView();
    separator_->setGeometry(0, content->height() - kSeparatorHeight, content->width(), kSeparatorHeight);
    separator_->raise();
}
