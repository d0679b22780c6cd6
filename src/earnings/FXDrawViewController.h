#pragma once

#include "kit/SuperViewController.h"

#include <QPointer>

class Button;
class FxListTable;
class RefreshHeader;
#include "platform/ui/WebView.h"

// "我的佣金" with two tabs: "佣金来源", the records the commission came from, page after page, and
// "提现记录", the service's withdrawal records page.
class FXDrawViewController : public SuperViewController
{
    Q_OBJECT

public:
    FXDrawViewController();

    FxListTable* list() const { return list_; }
    WebView* webView() const { return webView_; }
    // The tab tapped: 1 the sources, 2 the withdrawal records; the selected one does nothing.
    void clickBtnMethod(int tag);

protected:
    void viewDidLoad() override;

private:
    void initHeadView();
    Button* makeTab(const QString& title, int tag, int left);
    void createWebView();
    void select(int tag);

    QWidget* headBg_ = nullptr;
    Button* phoneBtn_ = nullptr;
    Button* emailBtn_ = nullptr;
    QWidget* line_ = nullptr;
    // A tab is not checkable: a checkable one toggles before its click arrives.
    int selectedTag_ = 0;
    FxListTable* list_ = nullptr;
    QPointer<WebView> webView_;
    RefreshHeader* webHeader_ = nullptr;
};
