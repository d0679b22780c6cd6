/*
 * Builds the Taobao rebate tab in a scroll view: a header with the search bar, a tips row that
 * opens the tutorial, a picture row, and then a hot-keywords block below hotTop_ once the keywords
 * arrive. A failed keyword request shows a retry button at hotTop_, which hides itself and asks
 * again. The return key and the 搜索 button both check that the field is not empty and push a
 * product list, but they pass different types.
 */
#include "catalogue/TBRebatesViewController.h"

#include "catalogue/HotKeywordGrid.h"
#include "catalogue/HotKeywordsRequest.h"
#include "catalogue/KeywordField.h"
#include "catalogue/ProductListViewController.h"
#include "catalogue/RetryButton.h"
#include "catalogue/SearchViewController.h"
#include "kit/secondViewController.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Hud.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"
#include "service/KRKit.h"
#include "service/ServiceConfig.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor kAccent(244, 62, 121);
// The navigation bar over the page and the tab bar under it.
constexpr int kBarsHeight = 64 + 49;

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

ImageView* image(QWidget* parent, const QString& name, const QRect& frame)
{
    auto* made = new ImageView(ImageLibrary::named(name), parent);
    made->setGeometry(frame);
    return made;
}
} // namespace

// The title is set in the constructor, so it is in place before the view loads.
TBRebatesViewController::TBRebatesViewController()
{
    setTitle(QStringLiteral("淘宝返利"));
}

void TBRebatesViewController::viewDidLoad()
{
    ViewController::viewDidLoad();
    const QSize screen = Window::screenSize();
    view()->setAutoFillBackground(true);
    QPalette white = view()->palette();
    white.setColor(QPalette::Window, Qt::white);
    view()->setPalette(white);
    scrollView_ = new ScrollView(view());
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    // The scroll area fills the screen minus both bars: 667 - 113 = 554 on a 667-point-high
    // screen.
    scrollView_->setGeometry(0, 0, screen.width(), screen.height() - kBarsHeight);
    scrollView_->setShowsVerticalScrollIndicator(false);
    scrollView_->setShowsHorizontalScrollIndicator(false);
    const int tipsTop = buildHead(screen.width());
    const int footTop = buildTips(tipsTop, screen.width()) + 10;
    const int footHeight = screen.width() < 375 ? 64 : 80;
    image(scrollView_->contentView(), QStringLiteral("shopping_3foot"),
          QRect(15, footTop, screen.width() - 30, footHeight));
    // Worked for a 375 × 667 screen: head bottom 177, tips bottom 217, picture from 227 to 307, so
    // the hot keywords start at 322.
    hotTop_ = footTop + footHeight + 15;
    // Until the keywords arrive, the content is at least as tall as the visible area, so it can
    // fill the screen even when the rows are short.
    scrollView_->setContentSize(QSize(screen.width(), std::max(hotTop_, screen.height() - kBarsHeight)));
    retry_ = new RetryButton(scrollView_->contentView(), hotTop_);
    connect(retry_, &Button::clicked, this, [this] {
        retry_->hide();
        loadProductListMethod();
    });
    loadProductListMethod();
}

int TBRebatesViewController::buildHead(int width)
{
    const bool narrow = width < 375;
    auto* head = image(scrollView_->contentView(),
                       narrow ? QStringLiteral("shopping_bg") : QStringLiteral("shopping_bg_177"),
                       QRect(0, 0, width, narrow ? 127 : 177));
    head->setContentMode(ImageView::ContentMode::ScaleToFill);
    head->setUserInteractionEnabled(true);
    label(head, QStringLiteral("搜索淘宝商品"), QRect(width / 2 - 50, 15, 100, 30), 15, Qt::white)
        ->setAlignment(Qt::AlignCenter);
    label(head, QStringLiteral("购物最高返利80%"), QRect(width / 2 - 70, 45, 140, 30), 15, Qt::white)
        ->setAlignment(Qt::AlignCenter);
    // On screens at least 667 high the bar drops 20 points, to 95.
    const int barTop = 75 + (Window::screenSize().height() >= 667 ? 20 : 0);
    auto* bar = image(head, QStringLiteral("taobao_bar"), QRect(15, barTop, width - 90, 40));
    bar->setUserInteractionEnabled(true);
    image(bar, QStringLiteral("cgf_search"), QRect(12, 10, 21, 21));
    keywordTF_ = KeywordField::create(bar, QStringLiteral("输入淘宝商品标题或关键字"), 15,
                                      QRect(43, 0, bar->width() - 33 - 22, 40));
    connect(keywordTF_, &QLineEdit::returnPressed, this, &TBRebatesViewController::textFieldShouldReturn);
    auto* search = new Button(head);
    search->setObjectName(QStringLiteral("searchBtn"));
    search->setText(QStringLiteral("搜索"));
    search->setFont(Font::systemFontOfSize(15));
    search->setTitleColor(Qt::white);
    search->setBackgroundImage(ImageLibrary::named(QStringLiteral("taobao_btn")));
    // The bar spans 15 to width - 75, so the 60-wide button ends at width - 15, matching the left
    // margin.
    search->setGeometry(bar->geometry().right() + 1, barTop, 60, 40);
    connect(search, &Button::clicked, this, &TBRebatesViewController::clickToSearchWithKeyword);
    // geometry().bottom() is inclusive, so the + 1 yields the first free row below the head.
    return head->geometry().bottom() + 1;
}

// Returns the row's bottom.
int TBRebatesViewController::buildTips(int top, int width)
{
    auto* tips = new QWidget(scrollView_->contentView());
    tips->setObjectName(QStringLiteral("tipsRow"));
    tips->setGeometry(0, top, width, 40);
    // A tap anywhere in the row opens the tutorial, not only on the "详细教程" text.
    new TapRecognizer(tips, [this] { lableClick(); });
    label(tips, QStringLiteral("拿返利小贴士"), QRect(15, 5, 100, 30), 15, Qt::black);
    label(tips, QStringLiteral("详细教程"), QRect(117, 7, 140, 30), 13, kAccent);
    image(tips, QStringLiteral("member_line1"), QRect(0, 39, width, 1));
    return tips->geometry().bottom() + 1;
}

void TBRebatesViewController::loadProductListMethod()
{
    // Only the keyword names are kept; success builds the block, and failure only reveals the
    // retry button.
    HotKeywordsRequest::send(
        this,
        [this](const QList<keywordModel>& keywords) {
            QStringList names;
            for (const keywordModel& keyword : keywords)
                names.append(keyword.name);
            initView(names);
        },
        [this] { retry_->show(); });
}

void TBRebatesViewController::initView(const QStringList& names)
{
    const int width = Window::screenSize().width();
    const int count = static_cast<int>(names.size());
    hotView_ = new QWidget(scrollView_->contentView());
    hotView_->setObjectName(QStringLiteral("hotView"));
    // The block's height comes from the number of grid lines the names fill, plus the fixed header
    // above the grid.
    hotView_->setGeometry(0, hotTop_, width, HotKeywordGrid::wholeLinesHeight(count) + 87);
    auto* strip = new QWidget(hotView_);
    strip->setGeometry(0, 0, width, 7);
    strip->setAutoFillBackground(true);
    QPalette grey = strip->palette();
    grey.setColor(QPalette::Window, QColor(238, 238, 238));
    strip->setPalette(grey);
    label(hotView_, QStringLiteral("热门搜索"), QRect(15, 13, 100, 28), 16, Qt::black);
    image(hotView_, QStringLiteral("member_line1"), QRect(0, 48, width, 1));
    auto* grid = new HotKeywordGrid(hotView_, names, QStringLiteral("shopping_btns"));
    grid->move(0, 59);
    connect(grid, &HotKeywordGrid::keywordTapped, this,
            [this](const QString& name) { pushProductList(name, 0); });
    hotView_->show();
    // A successful reply hides the retry button, even when it was never shown.
    retry_->hide();
    // The extra tail uses integer division, so it stays 0 until the grid is at least 37 points
    // tall.
    scrollView_->setContentSize(
        QSize(width, hotView_->geometry().bottom() + 1 + HotKeywordGrid::wholeLinesHeight(count) / 37 * 17));
}

void TBRebatesViewController::textFieldShouldReturn()
{
    Log::write(QStringLiteral("点击了搜索"));
    // An empty field shows a tip and pushes nothing.
    if (!kr_isNotEmpty(keywordTF_->text())) {
        Hud::progress().showInfo(kEmptyKeyText);
        return;
    }
    // The return key pushes with type 0, the same as a tapped hot keyword.
    pushProductList(keywordTF_->text(), 0);
}

void TBRebatesViewController::clickToSearchWithKeyword()
{
    if (!kr_isNotEmpty(keywordTF_->text())) {
        Hud::progress().showInfo(kEmptyKeyText);
        return;
    }
    // Unlike the return key, the button pushes with type 1.
    pushProductList(keywordTF_->text(), 1);
}

void TBRebatesViewController::pushProductList(const QString& keyword, int type)
{
    auto list = std::make_unique<ProductListViewController>();
    list->setSearchTitle(keyword);
    list->setType(type);
    list->setHidesBottomBarWhenPushed(true);
    // Without a navigation controller the list is built and then dropped.
    if (NavigationController* navigation = navigationController())
        navigation->pushViewController(std::move(list), true);
}

void TBRebatesViewController::lableClick()
{
    NavigationController* navigation = navigationController();
    if (!navigation)
        return;
    auto web = std::make_unique<secondViewController>();
    // The tutorial address is the service base address followed by the search screen's tutorial
    // query.
    web->setUrl(kServiceBaseURL() + SearchViewController::kTutorialRequest);
    web->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(std::move(web), true);
}
