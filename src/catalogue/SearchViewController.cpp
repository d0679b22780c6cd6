/*
 * Runs the search screen: a custom head bar with back, keyword field and 搜索, then the hot keywords
 * fetched from the service, a tutorial line and a foot image. The head bar stands from the start,
 * and viewDidLoad sends the hot-keyword request. A reply builds the rest of the page through
 * initView, and a failure shows the retry button, which hides itself and asks again. A keyword
 * from the button, the return key or a hot keyword opens a product list, except that the button
 * posts the keyword notification and pops when type_ is 1.
 */
#include "catalogue/SearchViewController.h"

#include "catalogue/HotKeywordGrid.h"
#include "catalogue/HotKeywordsRequest.h"
#include "catalogue/KeywordField.h"
#include "catalogue/ProductListViewController.h"
#include "catalogue/RetryButton.h"
#include "kit/UIViewKRLayout.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/OneLineLabel.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/KRKit.h"
#include "service/ServiceConfig.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kHeadHeight = 64;
const QColor kAccent(244, 62, 121);
const QColor kHotGrey(77, 77, 77);

QLabel* label(QWidget* parent, const QString& text, const QRect& frame, qreal size, const QColor& color)
{
    auto* made = new QLabel(text, parent);
    made->setFont(Font::systemFontOfSize(size));
    made->setGeometry(frame);
    QPalette colours = made->palette();
    colours.setColor(QPalette::WindowText, color);
    made->setPalette(colours);
    return made;
}
} // namespace

void SearchViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    // The search bar stands in for the navigation bar.
    setPrefersNavigationBarHidden(true);
    // Sits right under the 64-point head bar and starts hidden.
    retry_ = new RetryButton(view(), kHeadHeight);
    connect(retry_, &Button::clicked, this, [this] {
        retry_->hide();
        // Hidden before asking again, so that a second failure shows it anew.
        loadProductListMethod();
    });
    loadProductListMethod();
}

// The head bar stands from the start, so that a failed request leaves a way back and a field.
void SearchViewController::initNavView()
{
    const int width = Window::screenSize().width();
    view()->resize(Window::screenSize());
    HeadView_ = new QWidget(view());
    HeadView_->setObjectName(QStringLiteral("HeadView"));
    HeadView_->setGeometry(0, 0, width, kHeadHeight);
    auto* back = new Button(HeadView_);
    back->setObjectName(backButtonName());
    back->setImage(ImageLibrary::named(QStringLiteral("return")));
    back->setGeometry(10, 30, 20, 18);
    connect(back, &Button::clicked, this, &SearchViewController::LeftBtnMethod);

    auto* field = new ImageView(ImageLibrary::named(QStringLiteral("goodbg")), HeadView_);
    field->setGeometry(40, 25, width - 85, 28);
    field->setUserInteractionEnabled(true);
    auto* icon = new ImageView(ImageLibrary::named(QStringLiteral("cgf_search")), field);
    icon->setGeometry(12, 5, 21, 21);
    keywordTF_ = KeywordField::create(field, QStringLiteral("输入商品关键字"), 14,
                                      QRect(43, 0, field->width() - 40 - 3, 28));
    connect(keywordTF_, &QLineEdit::returnPressed, this, &SearchViewController::textFieldShouldReturn);

    auto* search = new Button(HeadView_);
    search->setObjectName(QStringLiteral("searchBtn"));
    search->setText(QStringLiteral("搜索"));
    search->setFont(Font::systemFontOfSize(14));
    search->setTitleColor(QColor(94, 94, 94));
    search->setGeometry(field->geometry().right() + 1 + 10, 25, 30, 30);
    connect(search, &Button::clicked, this, &SearchViewController::ClickToSearchMethod);
    auto* line = new ImageView(ImageLibrary::named(QStringLiteral("member_line1")), HeadView_);
    line->setGeometry(0, field->geometry().bottom() + 1 + 8, width, 1);
}

void SearchViewController::loadProductListMethod()
{
    HotKeywordsRequest::send(
        this,
        [this](const QList<keywordModel>& keywords) {
            // Must be stored before initView, which reads the highlight flags from it by index;
            // names keep the same order.
            dataArray_ = keywords;
            QStringList names;
            for (const keywordModel& keyword : keywords)
                names.append(keyword.name);
            initView(names);
        },
        [this] { retry_->show(); });
}

void SearchViewController::initView(const QStringList& names)
{
    const int width = Window::screenSize().width();
    const int lines = HotKeywordGrid::wholeLinesHeight(static_cast<int>(names.size()));
    hotView_ = new QWidget(view());
    hotView_->setObjectName(QStringLiteral("hotView"));
    // Integer division: if wholeLinesHeight / kLinePitch comes to 3, the area is 3 * 47 + 20 = 161
    // high.
    hotView_->setGeometry(0, kHeadHeight, width, lines / HotKeywordGrid::kLinePitch * 47 + 20);
    auto* hotIcon = new ImageView(ImageLibrary::named(QStringLiteral("HOT_icon")), hotView_);
    hotIcon->setGeometry(13, 7, 15, 15);
    label(hotView_, QStringLiteral("热门搜索"), QRect(35, 0, 100, 28), 14, kHotGrey);
    QList<int> featured;
    for (int i = 0; i < dataArray_.size(); ++i) {
        // Only a highlight of exactly "1" marks a keyword as featured; its index in the reply goes
        // to the grid.
        if (dataArray_.at(i).highlight == QStringLiteral("1"))
            featured.append(i);
    }
    auto* grid =
        new HotKeywordGrid(view(), names, QStringLiteral("search_btn"), QStringLiteral("HOT"), featured);
    // Placed 33 below the head bar, under the 28-high 热门搜索 row.
    grid->move(0, kHeadHeight + 33);
    connect(grid, &HotKeywordGrid::keywordTapped, this, &SearchViewController::pushProductList);
    // A last line that is not full reaches below the area; the tutorial stays clear of it.
    const int lineTop = std::max(hotView_->geometry().bottom(), grid->geometry().bottom()) + 1 + 10;
    const int footTop = buildTutorialLine(lineTop, width) + 10;
    auto* foot = new ImageView(ImageLibrary::named(QStringLiteral("shopping_3foot")), view());
    // The foot image is 80 high on screens at least 375 wide and 64 on narrower ones.
    foot->setGeometry(15, footTop, width - 30, width >= 375 ? 80 : 64);
    // Every direct child is shown, the retry button included, so it is hidden again just after.
    for (QWidget* part : view()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        part->show();
    retry_->hide();
}

// Returns the line's bottom.
int SearchViewController::buildTutorialLine(int top, int width)
{
    auto* steps = new OneLineLabel(view());
    steps->setText(QStringLiteral("3步轻松赚积分,拿返利"));
    steps->setFont(Font::systemFontOfSize(17));
    steps->setAdjustsFontSizeToFitWidth(true);
    // The 120-wide line is centred, and the 详细教程 link starts at its right edge.
    steps->setGeometry(width / 2 - 60, top, 120, 30);
    QPalette grey = steps->palette();
    grey.setColor(QPalette::WindowText, QColor(137, 137, 137));
    steps->setPalette(grey);
    QLabel* link =
        label(view(), QStringLiteral("详细教程"), QRect(width / 2 + 60, top + 2, 140, 30), 13, kAccent);
    link->setObjectName(QStringLiteral("tutorialLink"));
    // The plain label becomes tappable through the recognizer.
    new TapRecognizer(link, [this] { lableClick(); });
    // bottom() is the last row inside the rect, so adding 1 gives the first row below it; with top
    // 300 the result is 330.
    return steps->geometry().bottom() + 1;
}

void SearchViewController::viewDidAppear(bool animated)
{
    SuperViewController::viewDidAppear(animated);
    // The field takes focus each time the screen appears and gives it up as the screen leaves.
    keywordTF_->setFocus();
}

void SearchViewController::viewWillDisappear(bool animated)
{
    SuperViewController::viewWillDisappear(animated);
    keywordTF_->clearFocus();
}

void SearchViewController::ClickToSearchMethod()
{
    const QString keyword = keywordTF_->text();
    // An empty keyword, as kr_isNotEmpty judges it, shows a message and shakes the field's
    // background image instead of searching.
    if (!kr_isNotEmpty(keyword)) {
        Hud::progress().showInfo(kEmptyButtonText);
        UIView::kr_shake(keywordTF_->parentWidget());
        return;
    }
    // Any type other than 1 pushes a new product list.
    if (type_ != 1) {
        pushProductList(keyword);
        return;
    }
    // Sends the keyword under the key "keyword" and pops back rather than stacking a second list.
    NotificationCenter::defaultCenter().postNotificationName(ProductListViewController::kKeywordNotification,
                                                             {{QStringLiteral("keyword"), keyword}});
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void SearchViewController::textFieldShouldReturn()
{
    // The return key always pushes a new list, even when type_ is 1, and rejects an empty keyword
    // with kEmptyKeyText and no shake.
    Log::write(QStringLiteral("点击了搜索"));
    const QString keyword = keywordTF_->text();
    if (!kr_isNotEmpty(keyword)) {
        Hud::progress().showInfo(kEmptyKeyText);
        return;
    }
    pushProductList(keyword);
}

void SearchViewController::pushProductList(const QString& keyword)
{
    auto list = std::make_unique<ProductListViewController>();
    list->setSearchTitle(keyword);
    // Marks the list as opened from a search screen.
    list->setType(1);
    list->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(list), true);
}

void SearchViewController::lableClick()
{
    auto web = std::make_unique<secondViewController>();
    // The tutorial page's address is the service base URL followed by the tutorial request path.
    web->setUrl(kServiceBaseURL() + kTutorialRequest);
    web->setHidesBottomBarWhenPushed(true);
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(web), true);
}
