#include "platform/ui/ImagePickerController.h"

#include "platform/ui/StatusBar.h"

#include <QFileDialog>
#include <QImage>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {
QString startFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}
} // namespace

ImagePickerController::ImagePickerController() = default;

ImagePickerController::~ImagePickerController() = default;

void ImagePickerController::viewDidLoad()
{
    ViewController::viewDidLoad();
    dialog_ = new QFileDialog(view(), QString(), startFolder(),
                              QStringLiteral("图片 (*.png *.jpg *.jpeg *.bmp *.gif *.webp)"));
    dialog_->setObjectName(QStringLiteral("imagePicker"));
    // A plain widget in the phone's window, not a window of its own.
    dialog_->setWindowFlags(Qt::Widget);
    dialog_->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setViewMode(QFileDialog::List);
    // The narrow screen has no room for the places list.
    if (auto* places = dialog_->findChild<QWidget*>(QStringLiteral("sidebar")))
        places->hide();
    auto* layout = new QVBoxLayout(view());
    // Below the status bar, which stays over every screen.
    layout->setContentsMargins(0, StatusBar::kHeight, 0, 0);
    layout->addWidget(dialog_);
    connect(dialog_, &QFileDialog::fileSelected, this, &ImagePickerController::picked);
    connect(dialog_, &QFileDialog::rejected, this, [this] {
        if (cancel_)
            cancel_();
    });
    // A dialog hides itself once answered; the picker slides away showing what it showed.
    connect(dialog_, &QDialog::finished, dialog_, &QWidget::show);
    dialog_->show();
}

void ImagePickerController::choose(const QString& path)
{
    view();
    dialog_->selectFile(path);
    QMetaObject::invokeMethod(dialog_, "accept");
}

void ImagePickerController::picked(const QString& path)
{
    if (file_)
        file_(path);
    else if (finish_)
        finish_(QImage(path));
}
