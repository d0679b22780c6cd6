#pragma once

#include <QColor>
#include <QWidget>

class QLabel;
class QPlainTextEdit;

// A text view with a placeholder that shows while the text is empty.
class KLCustomeTextView : public QWidget
{
    Q_OBJECT

public:
    explicit KLCustomeTextView(QWidget* parent = nullptr);

    QPlainTextEdit* textView() const { return textView_; }
    // Built by the first setPlaceholder().
    QLabel* placeHolderLabel() const { return placeHolderLabel_; }

    QString placeholder() const { return placeholder_; }
    // The first call builds the label, in the placeholder colour set by then; later calls only
    // store the text.
    void setPlaceholder(const QString& placeholder);
    QColor placeholderColor() const { return placeholderColor_; }
    void setPlaceholderColor(const QColor& color) { placeholderColor_ = color; }

    void textViewDidChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutViews();

    QPlainTextEdit* textView_;
    QLabel* placeHolderLabel_ = nullptr;
    QString placeholder_;
    QColor placeholderColor_;
};
