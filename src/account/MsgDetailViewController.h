#pragma once

#include "kit/SuperViewController.h"

class JsonValue;
class QPlainTextEdit;

// One message on a page of its own: the title handed over in the bar, its text below. Opened from a
// list it shows what the list handed over; getMsgDetailMethod asks the service for the message anew.
class MsgDetailViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kDetailRequest = QStringLiteral("act=api&ctrl=getMsgDetail");

    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    QString msgId() const { return msgId_; }
    void setMsgId(const QString& msgId) { msgId_ = msgId; }
    QString msgDetails() const { return msgDetails_; }
    void setMsgDetails(const QString& msgDetails) { msgDetails_ = msgDetails; }

    QPlainTextEdit* msgContent() const { return msgContent_; }

    // Asks for the message `msgId` of `type`; a success shows its text and takes its title, anything
    // else shows the service's message.
    void getMsgDetailMethod();

protected:
    void viewDidLoad() override;

private:
    void detailArrived(const JsonValue& reply);

private:
    int type_ = 0;
    QString msgId_;
    QString msgDetails_;
    QPlainTextEdit* msgContent_ = nullptr;
};
