/*
 * Builds the alert and routes each button to alertView with its index, and alertView passes that
 * index to the stored callback.
 */
#include "kit/MyAlertView.h"

std::unique_ptr<MyAlertView> MyAlertView::alertViewWithTitle(const QString& title, const QString& message,
                                                             BtnClickCallback onBtnClicked,
                                                             const QString& cancelButtonTitle,
                                                             const QStringList& otherButtonTitles)
{
    auto alert = std::make_unique<MyAlertView>(title, message);
    // A null title means no cancel button; an empty but non-null one still adds it.
    const bool hasCancel = !cancelButtonTitle.isNull();
    const qint64 firstOther = hasCancel ? 1 : 0;
    // Two buttons sit side by side with the cancel button on the left; in a column it goes last.
    const bool cancelFirst = otherButtonTitles.size() == 1;
    if (hasCancel && cancelFirst)
        alert->addIndexedButton(cancelButtonTitle, 0, ButtonStyle::Cancel);
    for (qsizetype i = 0; i < otherButtonTitles.size(); ++i)
        alert->addIndexedButton(otherButtonTitles.at(i), firstOther + i);
    if (hasCancel && !cancelFirst)
        alert->addIndexedButton(cancelButtonTitle, 0, ButtonStyle::Cancel);
    alert->setBtnClickCallback(std::move(onBtnClicked));
    return alert;
}

MyAlertView::MyAlertView(const QString& title, const QString& message) : Alert(title, message) {}

void MyAlertView::addIndexedButton(const QString& title, qint64 index, ButtonStyle style)
{
    addButton(
        title, [this, index] { alertView(index); }, style);
}

void MyAlertView::alertView(qint64 buttonIndex)
{
    // The callback is moved out and cleared before it runs, so a second tap, even one from inside
    // the callback, finds nothing to run.
    const BtnClickCallback callback = std::move(btnClickCallback_);
    btnClickCallback_ = {};
    if (callback)
        callback(buttonIndex);
}
