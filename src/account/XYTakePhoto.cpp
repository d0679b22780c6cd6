#include "account/XYTakePhoto.h"

#include "platform/ui/Alert.h"
#include "platform/ui/Window.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

XYTakePhoto& XYTakePhoto::sharedModel()
{
    static XYTakePhoto* shared = new XYTakePhoto;
    return *shared;
}

void XYTakePhoto::sharePicture(PictureBlock block)
{
    XYTakePhoto& shared = sharedModel();
    shared.sPictureBlock_ = std::move(block);
    auto sheet = std::make_unique<Alert>(QStringLiteral("设置头像"), QString());
    sheet->addButton(QStringLiteral("取消"), {}, Alert::ButtonStyle::Destructive);
    sheet->addButton(QStringLiteral("相册中获取"), [&shared] { shared.openAlbum(); });
    Alert::present(std::move(sheet));
}

// Qt's own dialog, not the desktop's: it behaves the same on every platform the app runs on, and
// opens without a nested event loop.
void XYTakePhoto::openAlbum()
{
    auto* picker = new QFileDialog(Window::keyWindow(), QStringLiteral("相册中获取"));
    picker->setObjectName(QStringLiteral("albumPicker"));
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setOption(QFileDialog::DontUseNativeDialog);
    picker->setFileMode(QFileDialog::ExistingFile);
    picker->setNameFilter(QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    picker->setDirectory(QDir(pictures).exists() ? pictures : QDir::homePath());
    connect(picker, &QFileDialog::fileSelected, this, [this](const QString& path) {
        if (sPictureBlock_)
            sPictureBlock_(path);
    });
    picker->open();
}
