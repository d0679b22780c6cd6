/*
 * Offers a sheet with cancel, the camera (only when a default camera opens) and the album. The
 * chosen picker is presented over the key window's root, and its finish or cancel handler
 * dismisses it. A picked non-empty path goes to the block that the latest sharePicture call stored
 * on the shared instance. That instance is created on first use and never deleted, so the handlers
 * that capture this or &shared stay valid.
 */
#include "account/XYTakePhoto.h"

#include "platform/sdk/Camera.h"
#include "platform/sdk/CameraCaptureController.h"
#include "platform/ui/Alert.h"
#include "platform/ui/ImagePickerController.h"
#include "platform/ui/Window.h"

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
    sheet->setCancelButtonIndex(0);
    // Opened once here, to know whether to offer it, and handed to the camera screen.
    auto camera = std::make_shared<std::unique_ptr<CameraDevice>>(Camera::openDefault());
    if (*camera)
        sheet->addButton(QStringLiteral("拍照"),
                         [&shared, camera] { shared.openCamera(std::move(*camera)); });
    sheet->addButton(QStringLiteral("相册中获取"), [&shared] { shared.openAlbum(); });
    Alert::present(std::move(sheet));
}

void XYTakePhoto::openCamera(std::unique_ptr<CameraDevice> camera)
{
    auto capture = std::make_unique<CameraCaptureController>(std::move(camera));
    capture->setFinishHandler([this](const QString& path) { picked(path); });
    capture->setCancelHandler([this] { dismissPicker(); });
    present(std::move(capture));
}

void XYTakePhoto::openAlbum()
{
    auto album = std::make_unique<ImagePickerController>();
    album->setFileHandler([this](const QString& path) { picked(path); });
    album->setCancelHandler([this] { dismissPicker(); });
    present(std::move(album));
}

namespace {
ViewController* presenter()
{
    Window* window = Window::keyWindow();
    return window ? window->rootViewController() : nullptr;
}
} // namespace

void XYTakePhoto::present(std::unique_ptr<ViewController> picker)
{
    picker->setObjectName(QStringLiteral("avatarPicker"));
    // With no key window or no root, the picker is destroyed here with its unique_ptr and nothing
    // is shown.
    if (ViewController* root = presenter())
        root->presentViewController(std::move(picker), true);
}

void XYTakePhoto::dismissPicker()
{
    if (ViewController* root = presenter())
        root->dismissViewController(true);
}

void XYTakePhoto::picked(const QString& path)
{
    dismissPicker();
    // An empty path only closes the picker. A path arriving before any block is set is also
    // dropped.
    if (sPictureBlock_ && !path.isEmpty())
        sPictureBlock_(path);
}
