/*
 * Implements the album pick. It checks the avatar sheet's title and buttons, chooses the album
 * button, and hands the path to the picker presented on the key window's root.
 */
#include "AlbumPicker.h"

#include "platform/ui/Alert.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace AlbumPicker {

void pick(const QString& path)
{
    // Lets the sheet opened by the caller's tap appear before alerts are listed.
    QCoreApplication::processEvents();
    const QList<Alert*> alerts = Alert::visibleAlerts();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last()->title(), QStringLiteral("设置头像"));
    EXPECT_EQ(alerts.last()->buttonTitles(),
              (QStringList{QStringLiteral("取消"), QStringLiteral("相册中获取")}));
    ASSERT_TRUE(alerts.last()->tapButton(QStringLiteral("相册中获取")));
    QCoreApplication::processEvents();
    auto* album = qobject_cast<ImagePickerController*>(
        Window::keyWindow()->rootViewController()->presentedViewController());
    ASSERT_NE(album, nullptr);
    album->choose(path);
    // Lets the chosen image reach the screen before the caller checks it.
    QCoreApplication::processEvents();
}

} // namespace AlbumPicker
