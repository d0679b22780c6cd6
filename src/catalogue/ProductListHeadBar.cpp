/*
 * Builds the product list's head bar once, at the parent's current width, and turns taps into
 * signals for the controller. The bar keeps no state beyond the keyword text and which sort button
 * is selected. The constructor builds, from top to bottom, the back button, the keyword field, a
 * divider line, the sort bar, a second line and the row/grid button from the layout constants. The
 * parent therefore needs its final width before the bar is made. selectSort and selectedSort write
 * and read the selection across the sort buttons.
 */
#include "catalogue/ProductListHeadBar.h"

#include "catalogue/SelectableButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TapRecognizer.h"

#include <QLabel>

namespace {
const QColor kAccent(244, 62, 121);
constexpr int kFieldTop = 25;
constexpr int kFieldHeight = 28;
// The vertical layout: the field runs from y 25 and is 28 high, the first line sits at 61, the
// sort bar runs from 62 and is 30 high, and the second line sits at 95. All of it fits in kHeight,
// 100.
constexpr int kFirstLineY = kFieldTop + kFieldHeight + 8;
constexpr int kSortBarY = kFirstLineY + 1;
constexpr int kSortBarHeight = 30;
constexpr int kSecondLineY = kSortBarY + kSortBarHeight + 3;

// The row/grid button's column: a tenth of narrow screens, a ninth of wider ones.
int dividerWidth(int width)
{
    // A width of 320 gives 32, and a width of 375 gives 41, since 375 / 9 is cut down to 41.
    return width < 375 ? width / 10 : width / 9;
}

void line(QWidget* parent, int y, int width)
{
    auto* made = new ImageView(ImageLibrary::named(QStringLiteral("member_line1")), parent);
    made->setGeometry(0, y, width, 1);
}
} // namespace

ProductListHeadBar::ProductListHeadBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HeadView"));
    // The parent is dereferenced here, so it must not be null. Its width is read only once, so a
    // later resize does not move anything.
    const int width = parent->width();
    resize(width, kHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* back = new Button(this);
    back->setObjectName(QStringLiteral("returnButton"));
    back->setImage(ImageLibrary::named(QStringLiteral("return")));
    back->setGeometry(10, 30, 20, 18);
    connect(back, &Button::clicked, this, &ProductListHeadBar::backTapped);
    buildField(width);
    line(this, kFirstLineY, width);
    buildSortBar(width);
    line(this, kSecondLineY, width);
    buildToggle(width);
}

void ProductListHeadBar::buildField(int width)
{
    auto* field = new ImageView(ImageLibrary::named(QStringLiteral("goodbg")), this);
    field->setObjectName(QStringLiteral("searchField"));
    field->setGeometry(40, kFieldTop, width - 85, kFieldHeight);
    field->setUserInteractionEnabled(true);
    // A tap anywhere on the field emits titleTapped. The icon and the label below are transparent
    // to the mouse, so taps on them still reach the field.
    new TapRecognizer(field, [this] { Q_EMIT titleTapped(); });
    auto* icon = new ImageView(ImageLibrary::named(QStringLiteral("cgf_search")), field);
    icon->setGeometry(12, 5, 21, 21);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    searchLable_ = new QLabel(field);
    searchLable_->setObjectName(QStringLiteral("searchLable"));
    searchLable_->setFont(Font::systemFontOfSize(15));
    // The label stops 24 points short of the field's right end, which leaves the close button's
    // place at width - 22 free.
    searchLable_->setGeometry(43, 0, field->width() - 43 - 24, kFieldHeight);
    searchLable_->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* close = new Button(field);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setImage(ImageLibrary::named(QStringLiteral("close")));
    close->setHighlightedImage(ImageLibrary::named(QStringLiteral("gwc_close")));
    close->setGeometry(field->width() - 22, 7, 14, 14);
    connect(close, &Button::clicked, this, &ProductListHeadBar::closeTapped);
}

void ProductListHeadBar::buildSortBar(int width)
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sortBtnView"));
    // The sort bar ends where the divider column begins, so it never covers the row/grid button.
    bar->setGeometry(0, kSortBarY, width - dividerWidth(width), kSortBarHeight);
    // At a width of 320 the spacing is 32, so the four buttons start at x 15, 87, 159 and 231 and
    // end at 271, inside the bar's 288.
    const int spacing = width < 375 ? width / 10 : width / 8;
    for (int tag = 0; tag < kSortTitles.size(); ++tag) {
        auto* button = new SelectableButton(bar);
        button->setObjectName(QStringLiteral("sortBtn%1").arg(tag));
        button->setText(kSortTitles.at(tag));
        button->setFont(Font::systemFontOfSize(15));
        button->setTitleColors(Qt::black, kAccent);
        button->setGeometry(15 + tag * (40 + spacing), 3, 40, 30);
        // tag is captured by value, so each button reports its own index.
        connect(button, &Button::clicked, this, [this, tag] { Q_EMIT sortTapped(tag); });
        sortButtons_.append(button);
    }
    // kSiftTag indexes the list that the loop has just filled.
    SelectableButton* sift = sortButtons_.at(kSiftTag);
    auto* arrow = new ImageView(ImageLibrary::named(QStringLiteral("gg_down")), bar);
    arrow->setObjectName(QStringLiteral("arrowImg"));
    // The arrow overlaps the last 2 points of 筛选's button.
    arrow->setGeometry(sift->geometry().right() + 1 - 2, 16, 7, 4);
    // The bar starts with 综合 selected, which matches the query's starting sort of 1.
    selectSort(0);
}

void ProductListHeadBar::buildToggle(int width)
{
    const int divider = dividerWidth(width);
    auto* thirdLine = new QWidget(this);
    thirdLine->setObjectName(QStringLiteral("thirdLineView"));
    // The vertical divider runs from the top of the sort bar down to the second line, along the
    // left edge of the button column.
    thirdLine->setGeometry(width - divider, kSortBarY, 1, kSecondLineY - kSortBarY);
    thirdLine->setAutoFillBackground(true);
    QPalette grey = thirdLine->palette();
    grey.setColor(QPalette::Window, QColor(128, 128, 128, 102));
    thirdLine->setPalette(grey);

    toggleViewBtn_ = new SelectableButton(this);
    toggleViewBtn_->setObjectName(QStringLiteral("toggleViewBtn"));
    toggleViewBtn_->setBackgroundImages(ImageLibrary::named(QStringLiteral("ls2")),
                                        ImageLibrary::named(QStringLiteral("ls1")));
    // At a width of 320 the divider is 32, so the button sits at x 288 + 8 = 296 and y 69.
    toggleViewBtn_->setGeometry(width - divider + divider / 4, kFirstLineY + 8, 20, 20);
    connect(toggleViewBtn_, &Button::clicked, this, &ProductListHeadBar::toggleTapped);
}

void ProductListHeadBar::setKeyword(const QString& keyword)
{
    searchLable_->setText(keyword);
}

QString ProductListHeadBar::keyword() const
{
    return searchLable_->text();
}

void ProductListHeadBar::selectSort(int tag)
{
    // A tag of -1, or any tag out of range, leaves every button unselected.
    for (int index = 0; index < sortButtons_.size(); ++index)
        sortButtons_.at(index)->setSelected(index == tag);
}

int ProductListHeadBar::selectedSort() const
{
    // Returns the first selected index; the loop falls through to -1 only when nothing is
    // selected.
    for (int index = 0; index < sortButtons_.size(); ++index) {
        if (sortButtons_.at(index)->isSelected())
            return index;
    }
    return -1;
}
