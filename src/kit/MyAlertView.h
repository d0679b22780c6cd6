#pragma once

#include "platform/ui/Alert.h"

#include <QStringList>
#include <functional>
#include <memory>

// An alert that answers its buttons with one block, by index: the cancel button is 0 and the other
// buttons follow from 1 in the order given (from 0 when there is no cancel button). The block runs
// at most once.
class MyAlertView : public Alert
{
    Q_OBJECT

public:
    using BtnClickCallback = std::function<void(qint64 buttonIndex)>;

    // Not yet shown: the caller presents it (Alert::present).
    static std::unique_ptr<MyAlertView> alertViewWithTitle(const QString& title, const QString& message,
                                                           BtnClickCallback onBtnClicked,
                                                           const QString& cancelButtonTitle,
                                                           const QStringList& otherButtonTitles = {});

    MyAlertView(const QString& title, const QString& message);

    // A button was tapped.
    void alertView(qint64 buttonIndex);

    const BtnClickCallback& btnClickCallback() const { return btnClickCallback_; }
    void setBtnClickCallback(BtnClickCallback callback) { btnClickCallback_ = std::move(callback); }

private:
    void addIndexedButton(const QString& title, qint64 index, ButtonStyle style = ButtonStyle::Default);

    BtnClickCallback btnClickCallback_;
};
