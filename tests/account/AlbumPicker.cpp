#include "AlbumPicker.h"

#include "platform/ui/Alert.h"
#include "platform/ui/Window.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace AlbumPicker {

void pick(const QString& path)
{
    QCoreApplication::processEvents();
    const QList<Alert*> alerts = Alert::visibleAlerts();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_EQ(alerts.last()->title(), QStringLiteral("设置头像"));
    EXPECT_EQ(alerts.last()->buttonTitles(),
              (QStringList{QStringLiteral("取消"), QStringLiteral("相册中获取")}));
    ASSERT_TRUE(alerts.last()->tapButton(QStringLiteral("相册中获取")));
    QCoreApplication::processEvents();
    auto* album = Window::keyWindow()->findChild<QFileDialog*>(QStringLiteral("albumPicker"));
    ASSERT_NE(album, nullptr);
    // Typed into the name field, as a user would: the list fills only once the folder has been read.
    auto* name = album->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    static_cast<QDialog*>(album)->accept();
    QCoreApplication::processEvents();
}

} // namespace AlbumPicker
