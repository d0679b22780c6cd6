#pragma once

#include <QWidget>

class ImageView;

// The promotion page's QR code picture, drawn by the service.
class CodeMidCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 382;
    static constexpr int kCodeSide = 300;

    explicit CodeMidCell(QWidget* parent);

    void setCodeUrl(const QString& address);
    ImageView* codeImg() const { return codeImg_; }

private:
    ImageView* codeImg_;
};
