#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects Qt's debug and warning output while it lives, so that a test can assert that drawing a
// screen leaves no complaints. Only one at a time.
class MessageCapture
{
public:
    MessageCapture() : previous_(qInstallMessageHandler(&MessageCapture::collect)) { current() = this; }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // The messages that contain the text.
    QStringList containing(const QString& text) const { return messages_.filter(text); }

private:
    static MessageCapture*& current()
    {
        static MessageCapture* capture = nullptr;
        return capture;
    }

    static void collect(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        if (current())
            current()->messages_.append(message);
    }

    QtMessageHandler previous_;
    QStringList messages_;
};
