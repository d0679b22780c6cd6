/*
 * Builds a message centre row from an icon, a name label, a one-line message label and a
 * right-aligned time label. The time label stays hidden until setRow gets a non-empty time, and
 * prepareForReuse clears and hides it again.
 */
#include "account/MessageCell.h"

#include "account/MineStyle.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/OneLineLabel.h"

namespace {
constexpr int kMargin = 15;
constexpr int kIconSize = 40;
constexpr int kDateWidth = 120;
} // namespace

MessageCell* MessageCell::loadFromNib(QWidget* parent)
{
    auto* cell = new MessageCell(parent);
    // The cell is awoken right after it is made, as a nib-loaded one would be.
    cell->awakeFromNib();
    return cell;
}

MessageCell::MessageCell(QWidget* parent)
    : SuperTableViewCell(QStringLiteral("Cell"), parent), img_(new ImageView(contentView())),
      title_(new QLabel(contentView())), messageLbl_(new OneLineLabel(contentView())),
      date_(new QLabel(contentView()))
{
    img_->setObjectName(QStringLiteral("img"));
    MineStyle::style(title_, QStringLiteral("title"), 15, MineStyle::kDark);
    MineStyle::style(messageLbl_, QStringLiteral("messageLbl"), 13, MineStyle::kGrey);
    MineStyle::style(date_, QStringLiteral("date"), 12, MineStyle::kGrey);
    date_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The service's texts are shown as written, never read as markup.
    for (QLabel* label : {title_, static_cast<QLabel*>(messageLbl_), date_})
        label->setTextFormat(Qt::PlainText);
    // Hidden at the start, so a row whose kind has no message shows no time.
    date_->hide();
    for (QWidget* view : {static_cast<QWidget*>(img_), static_cast<QWidget*>(title_),
                          static_cast<QWidget*>(messageLbl_), static_cast<QWidget*>(date_)})
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MessageCell::setRow(const QString& icon, const QString& name, const QString& line, const QString& time)
{
    img_->setImage(ImageLibrary::named(icon));
    title_->setText(name);
    messageLbl_->setText(line);
    // Combined with prepareForReuse, an empty time leaves a reused row with its time hidden.
    if (time.isEmpty())
        return;
    date_->setText(time);
    date_->show();
}

void MessageCell::prepareForReuse()
{
    date_->clear();
    date_->hide();
}

void MessageCell::layoutSubviews()
{
    SuperTableViewCell::layoutSubviews();
    const int width = contentView()->width();
    const int textLeft = kMargin + kIconSize + 10;
    // The icon is centred in the row height: (60 − 40) / 2 = 10.
    img_->setGeometry(kMargin, (kHeight - kIconSize) / 2, kIconSize, kIconSize);
    // The title leaves room for the 120-wide date: on a 375-wide row it starts at 65 and is 175
    // wide.
    title_->setGeometry(textLeft, 10, width - textLeft - kMargin - kDateWidth, 20);
    date_->setGeometry(width - kMargin - kDateWidth, 10, kDateWidth, 20);
    // The message line runs under the date, out to the right margin.
    messageLbl_->setGeometry(textLeft, 32, width - textLeft - kMargin, 18);
}
