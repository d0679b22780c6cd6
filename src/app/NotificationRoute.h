#pragma once

#include "catalogue/BrandListTBViewController.h"

#include <QString>
#include <QVariantMap>

class Window;

// Which page a notification the user opened leads to, by the payload's "type":
//   1  the category pager (storyboard "Main", scene "SecondVC") of type 3, titled "超高返"
//   2  the same pager of type 1, titled "9块9"
//   3  the brand-sale list (storyboard "MainStoryboard", scene "BrandVC"), after "fromNoti" is "1"
//   any other type opens nothing.
// The page is presented, animated, in a navigation controller of its own on the window's root.
namespace NotificationRoute {
// Set to "1" while the brand-sale list is shown from a notification, so that its back button
// dismisses instead of popping; the list owns the key.
inline const QString& kFromNoti = BrandListTBViewController::kFromNoti;

// "type" as a number or a text; missing or unreadable gives 0.
int typeOf(const QVariantMap& userInfo);
void open(int type, Window* window);
// No page from a notification is open when the app starts: a "1" left by a killed app would make
// the brand-sale list's back button dismiss a list that was pushed.
void clearStaleFromNoti();
} // namespace NotificationRoute
