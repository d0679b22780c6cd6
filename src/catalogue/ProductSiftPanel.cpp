/*
 * Builds the product list's filter panel, a white strip kHeight tall with price labels, two price
 * fields around a dash, a 仅看天猫 toggle and a 完成 button. The panel starts hidden and kSlide points
 * above its resting top. setOpen shows it and slides it down with the ClockAnimation, or slides it
 * up and hides it once that slide ends. Taps on the toggle and on 完成 are only forwarded as the
 * tmallTapped and confirmTapped signals, so reading the fields is left to whoever listens.
 */
#include "catalogue/ProductSiftPanel.h"

#include "catalogue/SelectableButton.h"
#include "platform/ui/ClockAnimation.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"

#include <QLabel>
#include <QLineEdit>

namespace {
const QColor kAccent(244, 62, 121);

QLabel* label(QWidget* parent, const QString& text, const QRect& frame)
{
    auto* made = new QLabel(text, parent);
    made->setFont(Font::systemFontOfSize(15));
    made->setGeometry(frame);
    return made;
}
} // namespace

ProductSiftPanel::ProductSiftPanel(QWidget* parent, int top)
    : QWidget(parent), slide_(new ClockAnimation(this)), top_(top)
{
    setObjectName(QStringLiteral("sortView"));
    const int width = parent->width();
    // Placed kSlide above `top` so that the first open slides it down into its resting place.
    setGeometry(0, top - kSlide, width, kHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Labels take a quarter of the width plus 10. On a 375-wide parent that is 93 + 10 = 103, so
    // the fields start at 118 and each is (375 - 118 - 15 - 20) / 2 = 111 wide, leaving 20 for the
    // dash and 15 at the right.
    const int labelWidth = width / 4 + 10;
    label(this, QStringLiteral("价格区间(元)"), QRect(15, 5, labelWidth, 40));
    label(this, QStringLiteral("商家类型"), QRect(15, 45, labelWidth, 40));
    const int fieldsX = 15 + labelWidth;
    const int fieldWidth = (width - fieldsX - 15 - 20) / 2;
    minPrice_ = priceField(QStringLiteral("最低价格"), QRect(fieldsX, 10, fieldWidth, 30));
    minPrice_->setObjectName(QStringLiteral("minPrice"));
    auto* dash = label(this, QStringLiteral("-"), QRect(fieldsX + fieldWidth, 10, 20, 30));
    dash->setAlignment(Qt::AlignCenter);
    maxPrice_ = priceField(QStringLiteral("最高价格"), QRect(fieldsX + fieldWidth + 20, 10, fieldWidth, 30));
    maxPrice_->setObjectName(QStringLiteral("maxPrice"));

    onlyTmailBtn_ = new SelectableButton(this);
    onlyTmailBtn_->setObjectName(QStringLiteral("onlyTmailBtn"));
    onlyTmailBtn_->setText(QStringLiteral("仅看天猫"));
    onlyTmailBtn_->setFont(Font::systemFontOfSize(14));
    onlyTmailBtn_->setTitleColors(Qt::black, kAccent);
    onlyTmailBtn_->setBackgroundImages(ImageLibrary::named(QStringLiteral("stroll_btn")),
                                       ImageLibrary::named(QStringLiteral("gg-btn_on")));
    onlyTmailBtn_->setGeometry(fieldsX, 50, fieldWidth, 30);
    connect(onlyTmailBtn_, &Button::clicked, this, &ProductSiftPanel::tmallTapped);

    auto* confirm = new Button(this);
    confirm->setObjectName(QStringLiteral("confirmBtn"));
    confirm->setText(QStringLiteral("完成"));
    confirm->setFont(Font::systemFontOfSize(15));
    confirm->setTitleColor(Qt::white);
    confirm->setBackgroundColor(kAccent);
    confirm->setCornerRadius(8);
    confirm->setGeometry((width - 100) / 2, 92, 100, 40);
    connect(confirm, &Button::clicked, this, &ProductSiftPanel::confirmTapped);
    // Stays hidden until setOpen(true); a plain show() would leave it kSlide above its resting
    // top.
    hide();
}

QLineEdit* ProductSiftPanel::priceField(const QString& placeholder, const QRect& frame)
{
    auto* field = new QLineEdit(this);
    field->setPlaceholderText(placeholder);
    field->setAlignment(Qt::AlignCenter);
    field->setFont(Font::systemFontOfSize(14));
    field->setGeometry(frame);
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    // No validator: it would drop the point of a typed "12.5" and ask from 125. The text goes as typed
    // and counts by its whole yuan, as in the pager's filter.
    field->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #dddddd; border-radius: 4px; "
                                        "background: #f7f7f7; }"));
    return field;
}

void ProductSiftPanel::setOpen(bool open)
{
    // A call for the state it already has returns at once, so it never restarts a slide.
    if (open == open_)
        return;
    open_ = open;
    // The slide starts from the panel's current y, not a fixed end, so a reversal during a slide
    // goes on from where the panel stands.
    const int from = y();
    const int to = open ? top_ : top_ - kSlide;
    // Shown and raised before sliding down so that it draws over its siblings during the slide;
    // when closing it stays visible until the slide ends.
    if (open) {
        show();
        raise();
    }
    slide_->start(
        kSlideMs, ClockAnimation::Curve::EaseOut,
        [this, from, to](qreal progress) { move(x(), from + qRound((to - from) * progress)); },
        [this](bool finished) {
            // Hides only when the callback reports the slide finished and the panel is still meant
            // to be closed; a reopen during the closing slide sets open_ back to true, so the late
            // callback leaves it shown.
            if (finished && !open_)
                hide();
        });
}

void ProductSiftPanel::endEditing()
{
    minPrice_->clearFocus();
    maxPrice_->clearFocus();
}
