#pragma once

#include <QWidget>

class ImageView;

// The promotion page's QR code picture, drawn by the service, square and centred in the row; a row
// made shorter than its usual height shrinks the code with it.
class CodeMidCell : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 382;
    static constexpr int kCodeSide = 300;
    // Kept above and below the code when the row is short.
    static constexpr int kCodeMargin = 12;

    explicit CodeMidCell(QWidget* parent);

    void setCodeUrl(const QString& address);
    ImageView* codeImg() const { return codeImg_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ImageView* codeImg_;
};
