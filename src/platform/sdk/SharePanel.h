#pragma once

#include "platform/ui/Cancellable.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class Window;

// The share SDK's panel, as a phone's share sheet: at the bottom of a dimmed window, the title
// "分享到", one button per platform with its icon and name, and "取消". What will be shared is the
// SDK's business, not the user's reading. Choosing closes the sheet and answers once with the
// platform, or with an empty text when the user cancelled (the button, a tap on the dimmed part or
// Escape). Buttons keep the platform as object name ("sharePlatform_sina").
class SharePanel : public QWidget, public Cancellable
{
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("分享到");
    using Answer = std::function<void(const QString& platform)>;

    SharePanel(const QStringList& platforms, Answer answer);

    // Shows the panel on the window (the key window when none is given), which adopts it; nullptr
    // without a window.
    static SharePanel* present(const QStringList& platforms, Answer answer, Window* window = nullptr);
    // The panels shown on the key window, the topmost last.
    static QList<SharePanel*> visiblePanels();

    QStringList platforms() const { return platforms_; }
    // Chooses as the user would; false when the panel offers no such platform.
    bool choose(const QString& platform);
    bool cancel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void answerOnce(const QString& platform);
    void layoutSheet();

    QStringList platforms_;
    Answer answer_;
    QWidget* sheet_;
    bool answered_ = false;
};
