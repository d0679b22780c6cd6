#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class CameraDevice;
class ViewController;

// Where a new avatar comes from: a sheet titled "设置头像" offers the camera ("拍照", where the device
// has one) and the photo album; the picture's file goes to the last block asked for. One instance
// lives for the process.
class XYTakePhoto : public QObject
{
    Q_OBJECT

public:
    using PictureBlock = std::function<void(const QString& path)>;

    static XYTakePhoto& sharedModel();
    // Shows the sheet over the key window; the block replaces the one asked for before.
    static void sharePicture(PictureBlock block);

private:
    XYTakePhoto() = default;
    void openCamera(std::unique_ptr<CameraDevice> camera);
    void openAlbum();
    // The pickers are presented over the window's root; a chosen file closes them and reaches the block.
    void present(std::unique_ptr<ViewController> picker);
    void dismissPicker();
    void picked(const QString& path);

    PictureBlock sPictureBlock_;
};
