/*
 * A multi-line editor inset 10 pixels inside this widget, with an optional placeholder label laid
 * over the spot where the editor draws its first character. The first setPlaceholder call builds
 * the label. Each textChanged signal then shows the label only while the document is empty.
 * layoutViews places both children; it runs from the constructor, from the first setPlaceholder
 * and on every resize.
 */
#include "kit/KLCustomeTextView.h"

#include "kit/UIFontExtension.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {
constexpr int kInset = 10;
// Where the text view draws its first character.
constexpr QPoint kTextOrigin(5, 6);
} // namespace

KLCustomeTextView::KLCustomeTextView(QWidget* parent) : QWidget(parent), textView_(new QPlainTextEdit(this))
{
    textView_->setObjectName(QStringLiteral("textView"));
    textView_->setFont(UIFont::fontWithDevice(14));
    textView_->setFrameShape(QFrame::NoFrame);
    // The document margin equals kTextOrigin.x(), so the label's left offset in layoutViews
    // matches where the editor's text actually starts.
    textView_->document()->setDocumentMargin(kTextOrigin.x());
    connect(textView_, &QPlainTextEdit::textChanged, this, &KLCustomeTextView::textViewDidChange);
    layoutViews();
}

void KLCustomeTextView::setPlaceholder(const QString& placeholder)
{
    placeholder_ = placeholder;
    if (placeHolderLabel_)
        return;
    placeHolderLabel_ = new QLabel(placeholder, this);
    placeHolderLabel_->setObjectName(QStringLiteral("placeHolderLabel"));
    placeHolderLabel_->setFont(textView_->font());
    placeHolderLabel_->setWordWrap(true);
    // Clicks on the label pass through to the editor underneath, so tapping the placeholder still
    // focuses the text.
    placeHolderLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (placeholderColor_.isValid()) {
        QPalette palette = placeHolderLabel_->palette();
        palette.setColor(QPalette::WindowText, placeholderColor_);
        placeHolderLabel_->setPalette(palette);
    }
    // The editor was created first, so the label must be raised or it would sit behind it.
    placeHolderLabel_->raise();
    placeHolderLabel_->setVisible(textView_->document()->isEmpty());
    layoutViews();
}

void KLCustomeTextView::textViewDidChange()
{
    if (placeHolderLabel_)
        placeHolderLabel_->setVisible(textView_->document()->isEmpty());
}

void KLCustomeTextView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutViews();
}

void KLCustomeTextView::layoutViews()
{
    const QRect text = rect().adjusted(kInset, kInset, -kInset, -kInset);
    textView_->setGeometry(text);
    if (!placeHolderLabel_)
        return;
    // A 200-pixel-wide widget gives an editor 180 wide at x 10; the label is then 170 wide at (15,
    // 16), and its height comes from wrapping at that width.
    const int width = std::max(0, text.width() - 2 * kTextOrigin.x());
    placeHolderLabel_->setGeometry(text.left() + kTextOrigin.x(), text.top() + kTextOrigin.y(), width,
                                   placeHolderLabel_->heightForWidth(width));
}
