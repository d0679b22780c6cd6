/*
 * Builds the invite page's fixed-height header in one pass from a Content snapshot. It holds the
 * picture with the rules button over it, two figure boxes split by a line, the invite button, the
 * reward state line and a grey bar of column titles. Every position is an absolute y offset within
 * the 501 height, and widths come from the screen. The two callbacks are connected straight to the
 * buttons' clicks. Nothing is updated afterwards, so new figures need a new view.
 */
#include "earnings/InviteHeadView.h"

#include "earnings/FxLabel.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {
constexpr int kPictureHeight = 300;
constexpr int kBoxHeight = 71;
const QString kAccent = QStringLiteral("rgb(244, 62, 121)");

// A flat button at an absolute frame that takes no keyboard focus.
QPushButton* makeButton(const QString& title, const QRect& frame, QWidget* parent)
{
    auto* button = new QPushButton(title, parent);
    button->setGeometry(frame);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFlat(true);
    return button;
}

// A caption over a figure whose number is large and black: "12.5元".
void addFigureBox(const QString& caption, const QString& number, const QString& unit, const QString& name,
                  int x, int width, QWidget* parent)
{
    QLabel* title = makeFxLabel(parent, QStringLiteral("caption"), 14, Qt::gray, Qt::AlignCenter);
    title->setText(caption);
    // The caption sits 8 below the picture's 300-pixel bottom and the figure 34 below it, so they
    // end at 329 and 364, inside the 71-pixel box.
    title->setGeometry(x, kPictureHeight + 8, width, 21);
    QLabel* figure = makeFxLabel(parent, name, 14, Qt::black, Qt::AlignCenter);
    figure->setTextFormat(Qt::RichText);
    // The number is HTML-escaped before it goes into the rich text, but the unit is not. Number
    // "12.5" with unit "元" gives a 25px "12.5" followed by a 14px "元".
    figure->setText(
        QStringLiteral("<span style=\"font-size:25px\">%1</span>%2").arg(number.toHtmlEscaped(), unit));
    figure->setGeometry(x, kPictureHeight + 34, width, 30);
}
} // namespace

InviteHeadView::InviteHeadView(const Content& content, std::function<void()> onRules,
                               std::function<void()> onInvite, QWidget* parent)
    : QWidget(parent), headImg_(new ImageView(this))
{
    setObjectName(QStringLiteral("headView"));
    const int width = Window::screenSize().width();
    resize(width, kHeight);
    headImg_->setObjectName(QStringLiteral("headImg"));
    headImg_->setGeometry(0, 0, width, kPictureHeight);
    headImg_->setContentMode(ImageView::ContentMode::ScaleAspectFit);
    headImg_->setImageWithUrl(QUrl(content.picture), ImageLibrary::named(QStringLiteral("yqhj")));

    // The rules button starts 98 from the right edge at y 260, so it lies over the lower part of
    // the 300-high picture.
    QPushButton* details = makeButton(QStringLiteral("查看详情规则>"), QRect(width - 98, 260, 90, 30), this);
    details->setObjectName(QStringLiteral("detailsBtn"));
    details->setFont(Font::systemFontOfSize(13));
    details->setStyleSheet(
        QStringLiteral("QPushButton { color: orange; border: 1px solid orange; border-radius: "
                       "15px; background: rgba(255, 255, 255, 200); }"));
    connect(details, &QPushButton::clicked, this, std::move(onRules));

    addFigures(content, width);

    // Centred, 288 wide from 144 left of the middle, at y 371, where the figure boxes end (300 +
    // 71).
    QPushButton* invite = makeButton(QStringLiteral("立即邀请"), QRect(width / 2 - 144, 371, 288, 37), this);
    invite->setObjectName(QStringLiteral("clickToInvit"));
    invite->setFont(Font::systemFontOfSize(16));
    invite->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: %1; border-radius: 18px; }").arg(kAccent));
    connect(invite, &QPushButton::clicked, this, std::move(onInvite));

    addStatus(content.rows, width);
    addColumnTitles(width);
}

void InviteHeadView::addFigures(const Content& content, int width)
{
    addFigureBox(QStringLiteral("累计邀请奖励"), content.totalAward, QStringLiteral("元"),
                 QStringLiteral("award"), 0, width / 2, this);
    addFigureBox(QStringLiteral("成功邀请"), content.count, QStringLiteral("人"), QStringLiteral("invitNum"),
                 width / 2, width / 2, this);
    auto* line = new QWidget(this);
    // A one-pixel divider just left of the middle, as tall as the figure boxes.
    line->setGeometry(width / 2 - 1, kPictureHeight, 1, kBoxHeight);
    line->setStyleSheet(QStringLiteral("background: rgb(244, 244, 244);"));
}

void InviteHeadView::addStatus(int rows, int width)
{
    auto* icon = new ImageView(ImageLibrary::named(QStringLiteral("invited")), this);
    icon->setGeometry(8, 428, 20, 20);
    QLabel* status = makeFxLabel(this, QStringLiteral("statusLabel"), 14, Qt::black);
    status->setTextFormat(Qt::RichText);
    // Any positive row count shows as a number of records, so 3 gives "3条记录". Zero or less shows
    // the text for no purchases yet.
    const QString state =
        rows > 0 ? QStringLiteral("%1条记录").arg(rows) : QStringLiteral("暂时无好友购买商品");
    status->setText(
        QStringLiteral("您当前的奖励状态<span style=\"color:%1\">(%2)</span>").arg(kAccent, state));
    status->setGeometry(36, 428, width - 36, 21);
}

void InviteHeadView::addColumnTitles(int width)
{
    auto* bar = new QWidget(this);
    // The bar runs from y 464 to 499, inside the 501 height.
    bar->setGeometry(0, 464, width, 35);
    bar->setStyleSheet(QStringLiteral("background: rgb(236, 236, 236);"));
    const QStringList titles{QStringLiteral("推广级别"), QStringLiteral("用户名"), QStringLiteral("状态"),
                             QStringLiteral("时间")};
    for (int column = 0; column < titles.size(); ++column) {
        QLabel* title = makeFxLabel(bar, QStringLiteral("columnTitle"), 13, Qt::black, Qt::AlignCenter);
        title->setText(titles.at(column));
        // Each column takes a quarter of the width. Multiplying before dividing puts column 3 of a
        // 375 width at x 281, 93 wide.
        title->setGeometry(column * width / 4, 7, width / 4, 21);
    }
}
