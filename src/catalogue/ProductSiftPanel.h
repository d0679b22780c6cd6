#pragma once

#include <QWidget>

class ClockAnimation;
class QLineEdit;
class SelectableButton;

// The product list's filter panel under the head bar: a price range in whole yuan, 仅看天猫 and 完成.
class ProductSiftPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kHeight = 140;

    static constexpr qint64 kSlideMs = 200;
    // How far it slides down as it opens.
    static constexpr int kSlide = 10;

    // Hidden until opened, its top then at `top`.
    ProductSiftPanel(QWidget* parent, int top);

    QLineEdit* minPrice() const { return minPrice_; }
    QLineEdit* maxPrice() const { return maxPrice_; }
    SelectableButton* onlyTmailBtn() const { return onlyTmailBtn_; }
    // Slides down into view, or up out of it.
    void setOpen(bool open);
    bool isOpen() const { return open_; }
    // Ends editing of both price fields.
    void endEditing();

Q_SIGNALS:
    void tmallTapped();
    void confirmTapped();

private:
    QLineEdit* priceField(const QString& placeholder, const QRect& frame);

    QLineEdit* minPrice_ = nullptr;
    QLineEdit* maxPrice_ = nullptr;
    SelectableButton* onlyTmailBtn_ = nullptr;
    ClockAnimation* slide_ = nullptr;
    int top_ = 0;
    bool open_ = false;
};
