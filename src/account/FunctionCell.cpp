/*
 * Builds the "我的" function grid. Each entry of the static tile table becomes one button holding an
 * icon and a title, which are found again by object name at layout time. Four divider lines are
 * added as well. A button's click passes its tile's tag to clickBtnWithTag, which forwards it to
 * the delegate if one is set. layoutSubviews splits the content into kColumns columns and as many
 * rows as the tiles need, then places the dividers after the first and second row and column.
 */
#include "account/FunctionCell.h"

#include "account/BtnClickDelegate.h"
#include "account/MineStyle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"

#include <QLabel>

namespace {
constexpr int kIconSize = 34;
constexpr int kShakeTag = 8;
const QString kIconName = QStringLiteral("tileIcon");
const QString kTitleName = QStringLiteral("tileTitle");
} // namespace

// The tag, not the list index, is what the delegate receives. Titles are UTF-8 literals and icons
// are Latin-1 image names.
const QList<FunctionCell::Tile>& FunctionCell::tiles()
{
    static const QList<Tile> all{
        {1, "mine_order", "我的订单"},        {2, "mine_contact", "联系我们"},
        {3, "mine_footprint", "我的足迹"},    {4, "mine_cart", "购物车"},
        {5, "mine_invite", "邀请好友"},       {6, "mine_grade", "会员等级"},
        {7, "mine_balance", "收支明细"},      {8, "mine_shake", "摇奖记录"},
        {9, "mine_distribution", "分销中心"},
    };
    return all;
}

FunctionCell::FunctionCell(QWidget* parent) : TableViewCell(QStringLiteral("FunctionCell"), parent)
{
    setObjectName(QStringLiteral("functionCell"));
    MineStyle::setBackground(this, Qt::white);
    for (const Tile& tile : tiles())
        buttons_ << makeTile(tile);
    // Two lines across between the rows, two down between the columns.
    for (int i = 0; i < 4; ++i) {
        auto* line = new QWidget(contentView());
        MineStyle::setBackground(line, MineStyle::kLine);
        line->setAttribute(Qt::WA_TransparentForMouseEvents);
        lines_ << line;
    }
}

Button* FunctionCell::makeTile(const Tile& tile)
{
    const QString title = QString::fromUtf8(tile.title);
    auto* button = new Button(contentView());
    button->setObjectName(QStringLiteral("functionButton%1").arg(tile.tag));
    button->setAccessibleName(title);
    auto* icon = new ImageView(ImageLibrary::named(QString::fromLatin1(tile.icon)), button);
    icon->setObjectName(kIconName);
    icon->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    auto* label = new QLabel(title, button);
    MineStyle::style(label, kTitleName, 13, MineStyle::kDark);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Only the tile tagged 8 keeps its title for shakeLabel(); without such a tile, shakeLabel()
    // stays null.
    if (tile.tag == kShakeTag)
        shakeLabel_ = label;
    connect(button, &Button::clicked, this, [this, tag = tile.tag] { clickBtnWithTag(tag); });
    return button;
}

void FunctionCell::clickBtnWithTag(int tag)
{
    if (delegate_)
        delegate_->OnClickBtn(tag);
}

void FunctionCell::layoutSubviews()
{
    const int width = contentView()->width();
    // Rounds up: nine tiles over three columns give three rows, and ten would give four.
    const int rows = int((buttons_.size() + kColumns - 1) / kColumns);
    // A 315-high content area gives rows 105 high.
    const int rowHeight = contentView()->height() / rows;
    for (int i = 0; i < buttons_.size(); ++i) {
        // Each column edge comes from the column index times the width, so rounding leaves no gap.
        // On a 374-wide cell the edges fall at 0, 124, 249 and 374, giving columns 124, 125 and
        // 125 wide.
        const int left = width * (i % kColumns) / kColumns;
        const int right = width * (i % kColumns + 1) / kColumns;
        Button* button = buttons_.at(i);
        button->setGeometry(left, rowHeight * (i / kColumns), right - left, rowHeight);
        // The icon sits 26 below the tile's top, centred across it. The title starts 10 below the
        // 34-pixel icon, at y 70.
        button->findChild<ImageView*>(kIconName)->setGeometry((right - left - kIconSize) / 2, 26, kIconSize,
                                                              kIconSize);
        button->findChild<QLabel*>(kTitleName)->setGeometry(0, 26 + kIconSize + 10, right - left, 20);
    }
    // The dividers are fixed after rows 1 and 2 and columns 1 and 2, whatever the number of tiles.
    lines_.at(0)->setGeometry(0, rowHeight, width, 1);
    lines_.at(1)->setGeometry(0, rowHeight * 2, width, 1);
    lines_.at(2)->setGeometry(width / kColumns, 0, 1, contentView()->height());
    lines_.at(3)->setGeometry(width * 2 / kColumns, 0, 1, contentView()->height());
}
