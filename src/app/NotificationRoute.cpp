/*
 * Turns a notification's type into a page over the window's root: types 1 and 2 build the rebate
 * pager and mark it as opened from a notification, type 3 sets the shared flag and builds the
 * brand list, and present wraps the page in its own navigation controller. clearStaleFromNoti
 * resets that flag at start-up.
 */
#include "app/NotificationRoute.h"

#include "catalogue/CatalogueScenes.h"
#include "catalogue/HightRebatesViewController.h"
#include "kit/XYNavigationController.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/Storyboard.h"
#include "platform/ui/Window.h"

namespace {
void present(std::unique_ptr<ViewController> page, Window* window)
{
    ViewController* root = window ? window->rootViewController() : nullptr;
    // Nothing is presented without a window that has a root, or when the storyboard gave no page.
    if (!page || !root)
        return;
    page->setHidesBottomBarWhenPushed(true);
    root->presentViewController(std::make_unique<XYNavigationController>(std::move(page)), true);
}

std::unique_ptr<ViewController> pager(int type, const QString& title)
{
    auto page =
        Storyboard::instantiate(CatalogueScenes::kMainStoryboard, CatalogueScenes::kHightRebatesScene);
    // A scene of another class is presented without these settings.
    if (auto* pager = qobject_cast<HightRebatesViewController*>(page.get())) {
        pager->setType(type);
        pager->setTitle(title);
        pager->setFromNoti(1);
        pager->setFromHome(1);
    }
    return page;
}
} // namespace

int NotificationRoute::typeOf(const QVariantMap& userInfo)
{
    const QVariant type = userInfo.value(QStringLiteral("type"));
    bool ok = false;
    // Accepts numbers and numeric text such as "2"; a missing key gives an invalid variant, which
    // fails conversion and yields 0.
    const int number = type.toInt(&ok);
    return ok ? number : 0;
}

void NotificationRoute::open(int type, Window* window)
{
    switch (type) {
    case 1:
        present(pager(3, QStringLiteral("超高返")), window);
        break;
    case 2:
        present(pager(1, QStringLiteral("9块9")), window);
        break;
    case 3:
        // Written before the brand list is built and presented, unlike the pager types, whose mark
        // is set on the page itself.
        UserDefaults::standardUserDefaults().setObject(QStringLiteral("1"), kFromNoti);
        present(Storyboard::instantiate(CatalogueScenes::kBrandStoryboard, CatalogueScenes::kBrandScene),
                window);
        break;
    default:
        break;
    }
}

void NotificationRoute::clearStaleFromNoti()
{
    UserDefaults& defaults = UserDefaults::standardUserDefaults();
    // Only a stored "1" is rewritten; any other value is left as it is.
    if (defaults.stringForKey(kFromNoti) == QStringLiteral("1"))
        defaults.setObject(QStringLiteral("0"), kFromNoti);
}
