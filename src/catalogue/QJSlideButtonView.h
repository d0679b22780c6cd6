#pragma once

#include "platform/ui/ScrollView.h"

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class Button;
class ClockAnimation;
class ImageView;
class ViewController;

// The home screen's category title bar: a row of names 35 points high that scrolls sideways, with an
// underline under the selected name. A tap selects the name at once, scrolls the bar so that it
// stays in view, slides the underline under it and reports the index.
class QJSlideButtonView : public ScrollView
{
    Q_OBJECT

public:
    static constexpr int kHeight = 35;
    static constexpr int kButtonHeight = 31;
    static constexpr int kLineTop = 32;
    static constexpr int kLineHeight = 3;
    static constexpr qint64 kLineMoveMs = 200;
    static constexpr int kButtonTagBase = 10000;

    // What the scroll rule reads of a bar: the anchor (the x of the name that spans the middle of the
    // screen at the start, or 0), the width of the content and of the screen, and the gap between
    // names.
    struct Measures
    {
        qreal anchor = 0;
        qreal contentWidth = 0;
        qreal screenWidth = 0;
        qreal gap = 0;
    };

    // Places the bar on the screen's view, the first name selected.
    QJSlideButtonView(ViewController* controller, const QStringList& titleArr);

    // (0, 0, screen width, 35).
    static QRect getViewFrame();
    // The room between names on a screen of that width.
    static qreal gapFor(qreal screenWidth);
    // The names' font size on a screen of that height; they are measured one point larger.
    static qreal fontSizeFor(qreal screenHeight);
    // Where a tap on the name `chosen` at x `chosenX` scrolls the bar while `selected` is selected:
    // names right of the anchor come towards it, a name left of it brings back the start, and no
    // offset leaves the content. Nothing when the bar stays where it is.
    static std::optional<qreal> scrollOffsetFor(int chosen, int selected, qreal chosenX,
                                                const Measures& measures);

    // Called with the index of each name the user chooses.
    void setSbBlock(std::function<void(int)> block) { sbBlock_ = std::move(block); }
    // Selects the name as a tap would, without calling the block.
    void setSBScrollViewContentOffset(int index);

    const QStringList& titleArr() const { return titleArr_; }
    const QList<qreal>& titleContentOrigin_X_Arr() const { return titleContentOrigin_X_Arr_; }
    const QList<qreal>& titleContentSize_Width_Arr() const { return titleContentSize_Width_Arr_; }
    qint64 BeforeButtonTag() const { return BeforeButtonTag_; }
    qint64 contentSize_width() const { return contentSize_width_; }
    qint64 centerWordLocation_X() const { return centerWordLocation_X_; }
    ImageView* lineView() const { return lineView_; }
    Button* button(int index) const;
    bool isSelected(int index) const;

private:
    void confingSubviews();
    void addButton(int index, qreal x, qreal width, qreal fontSize);
    void locateCenterWordPosition();
    Measures measures() const;
    void selectType(int index);
    void select(int index);
    void scrollFor(int index);
    void changeBeforeBtStatus(const std::function<void()>& block);
    void setButtonSelected(int index, bool selected);
    void startAnimation(int index);

    QStringList titleArr_;
    QList<qreal> titleContentOrigin_X_Arr_;
    QList<qreal> titleContentSize_Width_Arr_;
    QList<Button*> buttons_;
    ImageView* lineView_ = nullptr;
    ClockAnimation* lineMove_;
    std::function<void(int)> sbBlock_;
    qint64 BeforeButtonTag_ = 0;
    qint64 contentSize_width_ = 0;
    qint64 centerWordLocation_X_ = 0;
};
