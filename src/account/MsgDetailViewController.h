#pragma once

#include "kit/SuperViewController.h"

class QPlainTextEdit;

// One message on a page of its own: the title handed over in the bar, its text below. It asks the
// service for nothing.
class MsgDetailViewController : public SuperViewController
{
    Q_OBJECT

public:
    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    QString msgId() const { return msgId_; }
    void setMsgId(const QString& msgId) { msgId_ = msgId; }
    QString msgDetails() const { return msgDetails_; }
    void setMsgDetails(const QString& msgDetails) { msgDetails_ = msgDetails; }

    QPlainTextEdit* msgContent() const { return msgContent_; }

protected:
    void viewDidLoad() override;

private:
    int type_ = 0;
    QString msgId_;
    QString msgDetails_;
    QPlainTextEdit* msgContent_ = nullptr;
};
