#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class Window;

// The share SDK's panel: a sheet at the bottom of a dimmed window with one button per platform, the
// text, the image address and the link that will be shared, and "取消". Choosing closes the sheet and
// answers once with the platform, or with an empty text when the user cancelled (the button or a tap
// on the dimmed part). Buttons keep the platform as object name ("sharePlatform_sina").
class SharePanel : public QWidget
{
    Q_OBJECT

public:
    struct Content
    {
        QString text;
        QString imageUrl;
        QString link;
        QStringList platforms;
    };
    using Answer = std::function<void(const QString& platform)>;

    SharePanel(const Content& content, Answer answer);

    // Shows the panel on the window (the key window when none is given), which adopts it; nullptr
    // without a window.
    static SharePanel* present(const Content& content, Answer answer, Window* window = nullptr);
    // The panels shown on the key window, the topmost last.
    static QList<SharePanel*> visiblePanels();

    QStringList platforms() const { return content_.platforms; }
    // Chooses as the user would; false when the panel offers no such platform.
    bool choose(const QString& platform);
    void cancel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerOnce(const QString& platform);
    void layoutSheet();

    Content content_;
    Answer answer_;
    QWidget* sheet_;
    bool answered_ = false;
};
