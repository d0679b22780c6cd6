#pragma once

#include "platform/ui/ViewController.h"

#include <QColor>

// The base screen: one navigation-bar look, a back button, the tab bar hidden below a tab's first
// screen, and no progress HUD outliving the screen that showed it.
class SuperViewController : public ViewController
{
    Q_OBJECT

public:
    SuperViewController();

    // The back button's object name.
    static QString backButtonName() { return QStringLiteral("returnButton"); }

    // The base screens' bar look: white opaque bar without a hairline, dark status-bar text. Screens
    // that skip the base appearance step apply it themselves.
    static void applyBarLook(ViewController& screen);

    // Pushes, animated, the trade page for the address.
    void goWebWithUrl(const QString& url);
    // Pushes, animated, the coupon goods detail page of the good.
    void goToProductDetailsWithId(const QString& goodsId, const QString& couponDes, const QString& couponUrl);

protected:
    // The screen's background, white unless a screen chooses another.
    void setBackgroundColor(const QColor& color);
    void viewDidLoad() override;
    // Puts the back button in the left slot; screens override it for their own bar buttons.
    virtual void initNavView();
    // The back button's action: pops this screen, animated. Screens override it for their own.
    virtual void LeftBtnMethod();
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    quint64 hudAsLeft_ = 0;
};
