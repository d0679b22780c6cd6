#pragma once

#include "platform/ui/ViewController.h"

#include <QUrl>
#include <functional>

class WebView;

// The web screen of a sign-in page that stands in for another app (WeChat, QQ) or for the share
// SDK's own sign-in. The page answers by going to its origin's answer address,
// "/connect/answer?address=ANSWER" (the web engine shows the navigation hook no scheme it cannot
// load, so the app's own address rides along): ANSWER is reported once and the screen closes.
// Leaving the screen first, by its back button or a pop, reports the given cancel answer instead.
class SignInWebViewController : public ViewController
{
    Q_OBJECT

public:
    using AnswerHandler = std::function<void(const QUrl& answer)>;

    SignInWebViewController(QUrl page, QUrl cancelled, AnswerHandler answered);

    QUrl page() const { return page_; }
    WebView* webView();
    // Whether the page may go to the address; an answer is taken instead of loaded.
    bool allowsNavigation(const QUrl& url);
    void close();

    static QString backButtonName() { return QStringLiteral("signInBackButton"); }
    static constexpr auto kAnswerPath = "/connect/answer";
    // The page's address that carries the answer.
    static QUrl answerAddress(const QUrl& origin, const QUrl& answer);

protected:
    void loadView() override;
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    void answer(const QUrl& url);

    QUrl page_;
    QUrl cancelled_;
    AnswerHandler answered_;
    bool over_ = false;
};
