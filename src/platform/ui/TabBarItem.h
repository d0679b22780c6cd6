#pragma once

#include <QObject>
#include <QPixmap>

// What a tab shows in the tab bar: a title, an image and the image for when it is selected. Images
// are given as pictures or by name (looked up in the ImageLibrary); the names stay readable.
class TabBarItem : public QObject
{
    Q_OBJECT

public:
    explicit TabBarItem(QObject* parent = nullptr);

    QString title() const { return title_; }
    void setTitle(const QString& title);
    QPixmap image() const { return image_; }
    void setImage(const QPixmap& image);
    QPixmap selectedImage() const { return selectedImage_; }
    void setSelectedImage(const QPixmap& image);
    QString imageName() const { return imageName_; }
    void setImageName(const QString& name);
    QString selectedImageName() const { return selectedImageName_; }
    void setSelectedImageName(const QString& name);

Q_SIGNALS:
    void changed();

private:
    QString title_;
    QPixmap image_;
    QPixmap selectedImage_;
    QString imageName_;
    QString selectedImageName_;
};
