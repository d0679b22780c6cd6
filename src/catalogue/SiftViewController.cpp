/*
 * Lays out the filter form in rows from top to bottom (keyword, price range, sort choice) and pins
 * the reset and confirm buttons near the bottom. Every button goes through clickBtnMethod with its
 * tag. choose keeps sort_ and the look of the two sort buttons in step, and confirm posts the
 * fields and the sort through the notification centre before popping the page, so listeners must
 * already be registered.
 */
#include "catalogue/SiftViewController.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {
const QColor kGrey(0x99, 0x99, 0x99);
constexpr int kBarsHeight = 64;
const QString kFieldStyle = QStringLiteral("QLineEdit { border: none; background: transparent; }");

QFont systemFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

// The field's picture behind it; a tap on the picture still reaches what lies on it.
ImageView* addFieldBackground(QWidget* parent, const QRect& frame, const QString& objectName)
{
    auto* background = new ImageView(ImageLibrary::named(QStringLiteral("goodbg")), parent);
    background->setObjectName(objectName);
    background->setGeometry(frame);
    background->setUserInteractionEnabled(true);
    return background;
}

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& frame, int size, const QColor& colour)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(frame);
    label->setFont(systemFont(size));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}
} // namespace

void SiftViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    setTitle(QStringLiteral("筛选宝贝"));
    sort_ = kLatestSort;
    initView();
}

void SiftViewController::initView()
{
    // Each row returns the top of the next: the keyword row starting at 15 hands 95 to the price
    // row, which hands 175 to the sort row.
    int y = addKeywordRow(15);
    y = addPriceRow(y);
    addSortRow(y);
    addBottomButtons();
    // The "最新" choice is applied after its button exists, since choose restyles both sort buttons.
    choose(kLatestSort);
}

int SiftViewController::addKeywordRow(int y)
{
    const int width = Window::screenSize().width() - 30;
    addLabel(view(), QStringLiteral("关键字筛选"), QRect(15, y, 150, 30), 16, Qt::black);
    ImageView* background =
        addFieldBackground(view(), QRect(15, y + 35, width, 40), QStringLiteral("keywordBackground"));
    auto* icon = new ImageView(background);
    icon->setImage(ImageLibrary::named(QStringLiteral("cgf_search")));
    icon->setGeometry(12, 10, 21, 21);
    keywordTF_ = new QLineEdit(background);
    keywordTF_->setObjectName(QStringLiteral("keywordTF"));
    // The field starts at 43, after the icon, and is width - 43 wide, so it ends at the
    // background's right edge.
    keywordTF_->setGeometry(43, 0, width - 21 - 22, 40);
    keywordTF_->setPlaceholderText(QStringLiteral("输入关键字筛选商品"));
    keywordTF_->setFont(systemFont(15));
    keywordTF_->setFrame(false);
    keywordTF_->setStyleSheet(kFieldStyle);
    keywordTF_->setClearButtonEnabled(true);
    // 35 for the title, 40 for the field and a 5-point gap.
    return y + 35 + 40 + 5;
}

int SiftViewController::addPriceRow(int y)
{
    addLabel(view(), QStringLiteral("到手价"), QRect(15, y, 70, 30), 16, Qt::black);
    addLabel(view(), QStringLiteral("(天猫价格-返利金额)"), QRect(85, y, 150, 30), 14, kGrey);
    minPrice_ = addPriceField(QRect(15, y + 35, 120, 40));
    minPrice_->setObjectName(QStringLiteral("minPrice"));
    // The dash fills the gap between the minimum field, which ends at 135, and the maximum field,
    // which starts at 153.
    QLabel* dash = addLabel(view(), QStringLiteral("——"), QRect(137, y + 35, 14, 40), 16, Qt::black);
    dash->setAlignment(Qt::AlignCenter);
    maxPrice_ = addPriceField(QRect(153, y + 35, 120, 40));
    maxPrice_->setObjectName(QStringLiteral("maxPrice"));
    return y + 35 + 40 + 5;
}

QLineEdit* SiftViewController::addPriceField(const QRect& frame)
{
    // The background is added before the field, so the field is drawn on top of it at the same
    // frame.
    addFieldBackground(view(), frame, QStringLiteral("priceBackground"));
    auto* field = new QLineEdit(view());
    field->setGeometry(frame);
    field->setPlaceholderText(QStringLiteral("元"));
    field->setAlignment(Qt::AlignCenter);
    field->setFont(systemFont(15));
    // This is only a hint to the input method; the field accepts any text.
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setStyleSheet(kFieldStyle);
    return field;
}

int SiftViewController::addSortRow(int y)
{
    addLabel(view(), QStringLiteral("排序"), QRect(15, y, 100, 30), 16, Qt::black);
    latestBtn_ = addChoiceButton(QRect(15, y + 35, 120, 40), QStringLiteral("最新"), LatestTag);
    hotBtn_ = addChoiceButton(QRect(152, y + 35, 120, 40), QStringLiteral("最热"), HotTag);
    // No gap is added under the sort row; the bottom buttons are placed from the screen height
    // instead.
    return y + 35 + 40;
}

void SiftViewController::addBottomButtons()
{
    const QSize screen = Window::screenSize();
    // At width 375 the buttons start at 23 and are 156 wide, and the confirm button starts at 204
    // and ends at 360; at width 320 they start at 15, are 133 wide, and the confirm button spans
    // 173 to 306.
    const int x = screen.width() < 375 ? 15 : 23;
    const int width = qRound(screen.width() / 2.4);
    // 120 points above the screen's bottom; this view starts under the status and navigation bars.
    const int y = screen.height() - 120 - kBarsHeight;
    Button* reset = addChoiceButton(QRect(x, y, width, 40), QStringLiteral("重新选择"), ResetTag);
    reset->setObjectName(QStringLiteral("resetBtn"));
    // The confirm button is styled through the same helper and then given the highlighted look.
    Button* done =
        addChoiceButton(QRect(x + width + 25, y, width, 40), QStringLiteral("筛选完成"), ConfirmTag);
    done->setObjectName(QStringLiteral("confirmBtn"));
    done->setBackgroundImage(ImageLibrary::named(QStringLiteral("newest1")));
    done->setTitleColor(Qt::white);
}

Button* SiftViewController::addChoiceButton(const QRect& frame, const QString& title, int tag)
{
    auto* button = new Button(view());
    button->setGeometry(frame);
    button->setText(title);
    button->setFont(systemFont(15));
    button->setTitleColor(kGrey);
    button->setBackgroundImage(ImageLibrary::named(QStringLiteral("newest")));
    // The tag is captured by value, so one handler serves all four buttons.
    connect(button, &Button::clicked, this, [this, tag] { clickBtnMethod(tag); });
    return button;
}

void SiftViewController::clickBtnMethod(int tag)
{
    // Unknown tags are ignored.
    switch (tag) {
    case LatestTag:
        choose(kLatestSort);
        break;
    case HotTag:
        choose(kHotSort);
        break;
    case ResetTag:
        // Resetting clears all three fields and returns the sort to "最新", the same state initView
        // leaves.
        keywordTF_->clear();
        minPrice_->clear();
        maxPrice_->clear();
        choose(kLatestSort);
        break;
    case ConfirmTag:
        confirm();
        break;
    default:
        break;
    }
}

void SiftViewController::choose(int sort)
{
    sort_ = sort;
    for (Button* button : {latestBtn_, hotBtn_}) {
        // Any sort other than kHotSort highlights the "最新" button.
        const bool selected = button == (sort == kHotSort ? hotBtn_ : latestBtn_);
        button->setTitleColor(selected ? Qt::white : kGrey);
        button->setBackgroundImage(
            ImageLibrary::named(selected ? QStringLiteral("newest1") : QStringLiteral("newest")));
    }
}

void SiftViewController::confirm()
{
    // The payload carries the three field texts as typed (empty when unset) and the sort as the
    // integer 1 or 2.
    NotificationCenter::defaultCenter().postNotificationName(kNotification,
                                                             {{kKeywordKey, keywordTF_->text()},
                                                              {kMinPriceKey, minPrice_->text()},
                                                              {kMaxPriceKey, maxPrice_->text()},
                                                              {kSortKey, sort_}});
    // The notification goes out before the pop, so a listener receives it while this page is still
    // on the stack.
    LeftBtnMethod();
}

void SiftViewController::LeftBtnMethod()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}
