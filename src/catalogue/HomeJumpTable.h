#pragma once

#include "catalogue/MenuModel.h"

#include <QList>
#include <QString>
#include <memory>

class SuperViewController;
class ViewController;

// Where the home screen's quick-menu entries lead: an entry with a jump code opens the code's
// target, one without a code the target of its position. Every tap makes a new screen and pushes it
// onto the home screen's navigation stack.
class HomeJumpTable
{
public:
    // The one-yuan web page, which the reduced interface replaces with the native daily-deals list.
    static QString oneYuanPage() { return QStringLiteral("mod=wap&act=yiyuanindex&ctrl=home"); }

    // What a tap opens: the new screen, marked for its push, and how it is pushed. No screen when
    // the tap opens nothing.
    struct Jump
    {
        std::unique_ptr<ViewController> target;
        bool animated = true;
        // Only a user with a login token that is not exactly empty gets the screen.
        bool needsLogin = false;
    };

    // Opens the target of the entry at the position; a position outside the list is an entry
    // without fields.
    static void OnTapMenuView(SuperViewController* home, const QList<MenuModel>& menuModelArray, int index);
    // Opens the target of the jump code (compared as whole text); any other code opens nothing.
    static void SmartJumpVCMethod(SuperViewController* home, const QString& name, const QString& url,
                                  const QString& UIIdentifier);

    // The high-rebate pager opened on the page of a find-goods tile (numbered from 1).
    static std::unique_ptr<ViewController> findGoodsPager(int index);

    static Jump jumpForEntry(const QList<MenuModel>& menuModelArray, int index);
    static Jump jumpForCode(const QString& name, const QString& url, const QString& UIIdentifier);
    static Jump jumpForPosition(int position, const QString& name, const QString& url);

private:
    static void open(SuperViewController* home, Jump jump);
};
