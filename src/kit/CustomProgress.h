#pragma once

#include <QWidget>

class QLabel;
class RoundedBar;

// A rounded bar with a percentage: the fill grows over the track with the value, the text in the
// middle, whole however thin the bar. Callers colour the track and the fill (their palette's window
// colour) and set maxValue before the first setPresent. Each bar draws its own rounded shape; neither
// has a graphics effect.
class CustomProgress : public QWidget
{
    Q_OBJECT

public:
    explicit CustomProgress(QWidget* parent = nullptr);

    RoundedBar* bgimg() const { return bgimg_; }
    RoundedBar* leftimg() const { return leftimg_; }
    QLabel* presentlab() const { return presentlab_; }
    float maxValue() const { return maxValue_; }
    void setMaxValue(float value);
    // Colours the track and the fill.
    void setBarColors(const QColor& track, const QColor& fill);

    // Shows the value as "N％" and fills its share of maxValue; a value outside 0..maxValue, or no
    // maximum at all, gives an empty or a full bar.
    void setPresent(int present);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBar();

    RoundedBar* bgimg_;
    RoundedBar* leftimg_;
    QLabel* presentlab_;
    float maxValue_ = 0;
    int present_ = 0;
};
