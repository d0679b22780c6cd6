#pragma once

#include <QObject>
#include <QString>
#include <functional>

// Where a new avatar comes from: a sheet titled "设置头像" offers the photo album, whose file picker
// hands the chosen picture's file to the last block asked for. One instance lives for the process.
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
    void openAlbum();

    PictureBlock sPictureBlock_;
};
