#include "platform/ui/ImagePickerController.h"

#include "platform/ui/StatusBar.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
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
    // The narrow screen has no room for the places list, and the folder box beside the tool buttons
    // shrank to an ellipsis: a read-only picker in list view needs neither a new folder nor the view modes.
    for (const char* name : {"sidebar", "newFolderButton", "listModeButton", "detailModeButton"}) {
        if (auto* widget = dialog_->findChild<QWidget*>(QLatin1String(name)))
            widget->hide();
    }
    auto* layout = new QVBoxLayout(view());
    // Below the status bar, which stays over every screen.
    layout->setContentsMargins(0, StatusBar::kHeight, 0, 0);
    layout->addWidget(dialog_);
    connect(dialog_, &QFileDialog::fileSelected, this, &ImagePickerController::picked);
    connect(dialog_, &QFileDialog::rejected, this, [this] {
        if (cancel_)
            cancel_();
    });
    // A dialog hides itself once answered; the picker slides away showing what it showed, but for the
    // name's completion list, a window of its own that would stay behind while the picker goes.
    connect(dialog_, &QDialog::finished, dialog_, [this] {
        dialog_->show();
        if (const auto* name = dialog_->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            name && name->completer())
            name->completer()->popup()->hide();
    });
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
