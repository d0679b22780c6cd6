#pragma once

#include "platform/ui/ScrollView.h"

#include <QColor>
#include <QPointer>
#include <QStringList>

class Button;
class ClockAnimation;
class JMTitleScrollViewDelegate;

// A horizontal bar of title buttons with an indicator sliding under the selected one. Type 0 gives
// every title an equal share of the bar; any other type makes each button as wide as its text (one
// font size per character), 12 points in from the left and `buttonSpacing` apart, and type 1 lets the
// bar scroll to keep a newly selected title near the middle. No title is selected at first; a tap on
// an unselected title selects it and tells the delegate.
class JMTitleScrollView : public ScrollView
{
    Q_OBJECT

public:
    static constexpr int kTagBase = 100;
    static constexpr qint64 kSlideMs = 300;

    JMTitleScrollView(const QRect& frame, const QStringList& titleArray, double fontSize, double textLength,
                      double buttonSpacing, unsigned type, QWidget* parent = nullptr);

    JMTitleScrollViewDelegate* tDelegate() const { return tDelegate_; }
    void setTDelegate(JMTitleScrollViewDelegate* delegate) { tDelegate_ = delegate; }
    unsigned type() const { return type_; }
    QColor normalColor() const { return normalColor_; }
    QColor highlightColor() const { return highlightColor_; }
    QWidget* indicator() const { return indicator_; }
    QStringList titleArray() const { return titleArray_; }
    double buttonSpacing() const { return buttonSpacing_; }
    double fontSize() const { return fontSize_; }
    double textLength() const { return textLength_; }

    // The title button of the index (its tag is 100 + index), or nullptr.
    Button* titleButton(qint64 index) const;
    bool isSelected(const Button* button) const;

    void observeTitleButtonClicked(Button* button);
    // Selects the button (nullptr deselects them all) and slides the indicator under it.
    void anmatiedBtn(Button* button);
    // Selects the title of the index without telling the delegate.
    void setBottomViewAtIndex(qint64 index);

private:
    void layoutTitles();
    void addIndicator(qreal firstWidth);
    Button* addTitleButton(qsizetype index, const QRectF& frame);
    void setSelected(Button* button, bool selected);
    void scrollToKeepInView(const QRect& selected);

    JMTitleScrollViewDelegate* tDelegate_ = nullptr;
    unsigned type_;
    QColor normalColor_{109, 109, 109};
    QColor highlightColor_{244, 62, 121};
    QPointer<QWidget> indicator_;
    QStringList titleArray_;
    double buttonSpacing_;
    double fontSize_;
    double textLength_;
    QList<Button*> buttons_;
    ClockAnimation* slide_;
};
