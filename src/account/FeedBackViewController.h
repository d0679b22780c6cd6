#pragma once

#include "kit/SuperViewController.h"

class Button;
class QPlainTextEdit;

// "意见反馈": a free-text opinion sent to the service with "act=api&ctrl=setideasBox". An accepted
// one closes the screen with thanks; a refused one keeps the text for another try.
class FeedBackViewController : public SuperViewController
{
    Q_OBJECT

public:
    static inline const QString kRequest = QStringLiteral("act=api&ctrl=setideasBox");
    static inline const QString kEmptyHint = QStringLiteral("请留下您对本产品的宝贵意见");
    static inline const QString kThanks = QStringLiteral("谢谢您对产品的建议，我们会及时改进");
    static constexpr int kConfirmTag = 4;

    QPlainTextEdit* feedbackTV() const { return feedbackTV_; }
    Button* confirmBtn() const { return confirmBtn_; }
    bool isConfirm() const { return isConfirm_; }

    // Sends nothing while an earlier feedback awaits its answer.
    void FeedBackMethod();

protected:
    void viewDidLoad() override;

private:
    void clickBtnMethod();
    void feedBackAccepted();

    QPlainTextEdit* feedbackTV_ = nullptr;
    Button* confirmBtn_ = nullptr;
    bool isConfirm_ = false;
    // A feedback is on its way: another tap must not send it twice.
    bool sending_ = false;
};
