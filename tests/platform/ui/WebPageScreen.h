#pragma once

#include "platform/ui/ViewController.h"
#include "platform/ui/WebView.h"

#include <QString>
#include <memory>

// A screen whose whole view is a web page of the given markup.
class WebPageScreen : public ViewController
{
public:
    explicit WebPageScreen(QString html) : html_(std::move(html)) {}

    WebView* web = nullptr;

protected:
    void loadView() override
    {
        auto view = std::make_unique<WebView>();
        web = view.get();
        setView(std::move(view));
    }

    void viewDidLoad() override { web->loadHtml(html_); }

private:
    QString html_;
};
