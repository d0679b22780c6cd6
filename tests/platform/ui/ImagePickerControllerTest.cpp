#include "platform/ui/ImagePickerController.h"

#include "platform/ui/Window.h"
#include "support/UiTest.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

class ImagePickerControllerTest : public UiTest
{
};

// On the narrowest phone the folder box beside the dialog's tool buttons still names its folder.
TEST_F(ImagePickerControllerTest, TheFolderBoxHasRoomForItsFolderOnEveryScreen)
{
    for (const QSize size : {QSize(320, 568), QSize(375, 667), QSize(414, 736)}) {
        SCOPED_TRACE(size.width());
        Window phone(size);
        auto picker = std::make_unique<ImagePickerController>();
        ImagePickerController* album = picker.get();
        phone.setRootViewController(std::move(picker));
        phone.show();
        processEvents();
        const auto* folder = album->dialog()->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
        ASSERT_NE(folder, nullptr);
        EXPECT_GE(folder->width(), folder->fontMetrics().horizontalAdvance(QStringLiteral("Pictures")) + 40);
    }
}

// Typing a name opens the completion list, a window of its own: answering the dialog takes it away
// with the picker, it does not stay behind over the screen below.
TEST_F(ImagePickerControllerTest, AnsweringTheDialogTakesTheCompletionListAway)
{
    const QString folder = QDir(dataDir()).filePath(QStringLiteral("album"));
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char* name : {"photo-a.png", "photo-b.png"}) {
        QFile file(QDir(folder).filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto picker = std::make_unique<ImagePickerController>();
    ImagePickerController* album = picker.get();
    QString chosen;
    album->setFileHandler([&chosen](const QString& path) { chosen = path; });
    setRoot(std::move(picker));
    QFileDialog* dialog = album->dialog();
    dialog->setDirectory(folder);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->completer(), nullptr);
    name->setFocus();
    // The folder's names come in on a thread of the dialog's own: type once they are there.
    ASSERT_TRUE(waitFor([dialog] {
        return dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))
                   ->model()
                   ->rowCount(
                       dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"))->rootIndex()) == 2;
    }));
    QTest::keyClicks(name, QStringLiteral("photo-a"));
    ASSERT_TRUE(waitFor([name] { return name->completer()->popup()->isVisible(); }));

    // A double click on the file in the list answers the dialog while the list is still up.
    name->setText(QStringLiteral("photo-a.png"));
    ASSERT_TRUE(name->completer()->popup()->isVisible());
    QMetaObject::invokeMethod(dialog, "accept");
    ASSERT_TRUE(waitFor([&chosen] { return !chosen.isEmpty(); }));
    EXPECT_FALSE(name->completer()->popup()->isVisible());
    EXPECT_TRUE(dialog->isVisible()) << "the picker still shows what it showed as it goes";
}
