/*
 * Builds the commission screen: a two-tab head with a sliding underline, a paged list of
 * commission sources, and a web view with the withdrawal records, loaded at once but hidden.
 * select moves the underline, recolours the titles and swaps which content shows; clickBtnMethod
 * filters taps before calling it. initHeadView runs select(1) while list_ and webView_ are still
 * null, which is why select checks both.
 */
#include "earnings/FXDrawViewController.h"

#include "earnings/FxListTable.h"
#include "earnings/FxRequest.h"
#include "earnings/FxWeb.h"
#include "earnings/TXMyCommisionCell.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/RefreshHeader.h"
#include "platform/ui/TableView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

namespace {
constexpr int kHeadHeight = 50;
constexpr int kTabHeight = 47;
// The underline is 3 points tall at y 47, right under the 47-point tabs, filling the 50-point
// head.
constexpr int kLineHeight = 3;
constexpr int kWebTimeoutMs = 60000;
const QColor kSelected(244, 62, 121);
} // namespace

FXDrawViewController::FXDrawViewController()
{
    setTitle(QStringLiteral("我的佣金"));
}

void FXDrawViewController::viewDidLoad()
{
    SuperViewController::viewDidLoad();
    initHeadView();
    const QSize screen = Window::screenSize();
    FxListTable::Options options;
    options.request = FxRequest::kSources;
    options.emptyText = QStringLiteral("暂时还没有佣金明细");
    options.rowHeight = TXMyCommisionCell::kHeight;
    // The list fills the area below the 50-point head and above the navigation bar.
    const QRect frame(0, kHeadHeight, screen.width(), screen.height() - kHeadHeight - NavigationBar::kHeight);
    list_ =
        new FxListTable(view(), frame, options, FxListTable::cellsOf<TXMyCommisionCell, CommissionOModel>());
    list_->reload();
    createWebView();
}

void FXDrawViewController::initHeadView()
{
    const int width = Window::screenSize().width();
    headBg_ = new QWidget(view());
    headBg_->setGeometry(0, 0, width, kHeadHeight);
    line_ = new QWidget(headBg_);
    line_->setObjectName(QStringLiteral("line"));
    // Starts under the left tab, half the width wide.
    line_->setGeometry(0, kTabHeight, width / 2, kLineHeight);
    line_->setAutoFillBackground(true);
    line_->setPalette(QPalette(kSelected));
    phoneBtn_ = makeTab(QStringLiteral("佣金来源"), 1, 0);
    emailBtn_ = makeTab(QStringLiteral("提现记录"), 2, width / 2);
    select(1);
}

Button* FXDrawViewController::makeTab(const QString& title, int tag, int left)
{
    auto* tab = new Button(headBg_);
    tab->setGeometry(left, 0, Window::screenSize().width() / 2, kTabHeight);
    // Each tab is half the screen wide and 47 tall, placed at left.
    tab->setCornerRadius(8);
    tab->setBackgroundImage(ImageLibrary::named(QStringLiteral("logon_btn1")));
    tab->setBackgroundColor(Qt::white);
    tab->setFont(Font::systemFontOfSize(13));
    tab->setText(title);
    // tag is captured by value, so each tab reports its own number.
    connect(tab, &Button::clicked, this, [this, tag] { clickBtnMethod(tag); });
    return tab;
}

// Loaded at once and kept behind its tab, so that switching shows it without a reload.
void FXDrawViewController::createWebView()
{
    const QSize screen = Window::screenSize();
    webView_ = new WebView(view());
    webView_->setGeometry(0, kHeadHeight, screen.width(),
                          screen.height() - NavigationBar::kHeight - kHeadHeight);
    webHeader_ = RefreshHeader::attach(webView_, [this] { webView_->reload(); });
    FxWeb::showProgress(webView_, webHeader_, this);
    webView_->load(QUrl(FxWeb::recordUrl()), kWebTimeoutMs);
    webView_->hide();
}

void FXDrawViewController::clickBtnMethod(int tag)
{
    // Taps on the selected tab and tags other than 1 and 2 are ignored.
    if (tag == selectedTag_ || (tag != 1 && tag != 2))
        return;
    select(tag);
}

void FXDrawViewController::select(int tag)
{
    selectedTag_ = tag;
    const bool records = tag == 2;
    // With width 375 the line moves to x 187 for the records tab, or to x 0 for the sources.
    line_->move(records ? Window::screenSize().width() / 2 : 0, kTabHeight);
    phoneBtn_->setTitleColor(records ? Qt::black : kSelected);
    emailBtn_->setTitleColor(records ? kSelected : Qt::black);
    if (list_)
        list_->tableView()->setVisible(!records && list_->rowCount() > 0);
    if (webView_)
        webView_->setVisible(records);
}
