#pragma once

#include "platform/ui/ViewController.h"

#include <QFileDialog>
#include <QPointer>
#include <functional>

class QImage;

// The photo library's picker: Qt's own file dialog (never a desktop portal, so it works on any
// display) filling a presented screen, showing pictures only. A chosen file goes to the finish
// handler as a picture (a null one when the file is no picture), or, when a file handler is set, to
// that handler as the file's path for the caller to read away from the main thread; cancelling goes
// to the cancel handler; the presenter dismisses the picker.
class ImagePickerController : public ViewController
{
    Q_OBJECT

public:
    using FinishHandler = std::function<void(const QImage&)>;

    ImagePickerController();
    ~ImagePickerController() override;

    void setFinishHandler(FinishHandler handler) { finish_ = std::move(handler); }
    void setFileHandler(std::function<void(const QString& path)> handler) { file_ = std::move(handler); }
    void setCancelHandler(std::function<void()> handler) { cancel_ = std::move(handler); }

    QFileDialog* dialog() const { return dialog_; }
    // Chooses the file as a user picking it in the dialog would.
    void choose(const QString& path);

protected:
    void viewDidLoad() override;

private:
    void picked(const QString& path);

    QPointer<QFileDialog> dialog_;
    FinishHandler finish_;
    std::function<void(const QString&)> file_;
    std::function<void()> cancel_;
};
