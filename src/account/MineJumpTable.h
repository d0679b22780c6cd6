#pragma once

#include <QString>
#include <memory>

class ViewController;

// Where the "我的" tab's controls lead. Each tap makes a new screen that the tab pushes with the
// bottom bar hidden; the service's pages carry the stored login token at the end of their address.
class MineJumpTable
{
public:
    static QString memberGradePage() { return QStringLiteral("mod=wap&act=memgrade&ctrl=grade&token="); }
    static QString balancePage() { return QStringLiteral("mod=wap&act=paybalance&ctrl=integral&token="); }
    static QString withdrawalPage() { return QStringLiteral("mod=wap&act=drawals&ctrl=withdrawal&token="); }

    enum GridTag {
        kOrders = 1,
        kContact,
        kFootPrints,
        kCart,
        kInvite,
        kGrade,
        kBalance,
        kShakeHistory,
        kDisCenter
    };
    enum SceneButton { kSettingTag = 1, kMessageTag = 2 };

    // The base address, the page and the stored token (or nothing).
    static QString pageAddress(const QString& page);
    // The in-app browser on one of the service's pages.
    static std::unique_ptr<ViewController> webPage(const QString& page);

    // The function grid's target; nothing for a tag outside the grid.
    static std::unique_ptr<ViewController> gridTarget(int tag);
    // The commission row's buttons: the withdrawal page (1) and the favourites (2).
    static std::unique_ptr<ViewController> midCellTarget(int tag);
    // The settings (1) and the message centre (2).
    static std::unique_ptr<ViewController> sceneButtonTarget(int tag);
    static std::unique_ptr<ViewController> profile();
};
