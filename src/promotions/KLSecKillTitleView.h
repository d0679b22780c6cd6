#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CountdownLabel;
class ImageView;
class OneLineLabel;
class QLabel;
class SecKillClockLabel;

// The strip under the session bar: a title, "距结束:" or "距开始:" and the countdown to the selected
// session's end or start. At zero it posts kEndCountDown.
class KLSecKillTitleView : public QWidget
{
    Q_OBJECT

public:
    static inline const QString kEndCountDown = QStringLiteral("end count down");

    explicit KLSecKillTitleView(QWidget* parent = nullptr);

    OneLineLabel* titleLabel() const { return titleLabel_; }
    QLabel* subscribeLabel() const { return subscribeLabel_; }
    SecKillClockLabel* timeLabel() const { return timeLabel_; }
    CountdownLabel* mztimeLabel() const { return mztimeLabel_; }

    // The title, the session's state text and its start and end (seconds since 1970, as text).
    void setTitle(const QString& title, const QString& subTitle, const QString& starTime,
                  const QString& endTime);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void followTimeWidth();
    void layoutLabels();

    QString title_;
    OneLineLabel* titleLabel_;
    QLabel* subscribeLabel_;
    SecKillClockLabel* timeLabel_;
    ImageView* timeBackground_;
    CountdownLabel* mztimeLabel_;
};
