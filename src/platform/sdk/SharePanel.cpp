/*
 * Builds a full-window overlay from two parts: a translucent Backdrop that cancels on tap, and a
 * bottom sheet holding a title, one tile button per platform and a cancel button. The platform
 * buttons, choose, cancel and the backdrop tap all lead to answerOnce. answerOnce guards with
 * answered_, so the answer handler runs at most once, then hides the panel and schedules its
 * deletion. present attaches the panel to a window and lays out the sheet before showing it, and
 * resizeEvent lays it out again so the sheet stays pinned to the bottom edge.
 */
#include "platform/sdk/SharePanel.h"

#include "platform/foundation/Log.h"
#include "platform/ui/Backdrop.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/TapRecognizer.h"
#include "platform/ui/Window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kTileHeight = 78;
constexpr int kIconSize = 44;
constexpr int kPadding = 12;

struct PlatformLook
{
    const char* platform;
    const char* title;
};

constexpr PlatformLook kLooks[] = {{"sina", "新浪微博"},
                                   {"qzone", "QQ空间"},
                                   {"wxsession", "微信好友"},
                                   {"wxtimeline", "朋友圈"},
                                   {"qq", "QQ"}};

// A linear search of kLooks; a platform that is not listed, such as "foo", uses its own identifier
// as the title.
QString titleOf(const QString& platform)
{
    for (const PlatformLook& look : kLooks) {
        if (platform == QLatin1String(look.platform))
            return QString::fromUtf8(look.title);
    }
    return platform;
}

QLabel* titleLabel(QWidget* parent)
{
    auto* label = new QLabel(SharePanel::kTitle, parent);
    label->setObjectName(QStringLiteral("sharePanelTitle"));
    label->setFont(Font::systemFontOfSize(15));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #333333;"));
    return label;
}

// Each tile is a flat button with an icon label and a title label; the icon is the image named
// "share_" plus the platform, scaled to 44 by 44 keeping its aspect ratio.
QPushButton* platformButton(const QString& platform, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("sharePlatform_") + platform);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(kTileHeight);
    auto* column = new QVBoxLayout(button);
    column->setContentsMargins(0, 4, 0, 4);
    auto* icon = new QLabel(button);
    icon->setPixmap(ImageLibrary::named(QStringLiteral("share_") + platform)
                        .scaled(kIconSize, kIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icon->setAlignment(Qt::AlignCenter);
    // Both labels let mouse events pass through, so a click anywhere on the tile reaches the
    // button beneath them.
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* title = new QLabel(titleOf(platform), button);
    title->setFont(Font::systemFontOfSize(12));
    title->setAlignment(Qt::AlignCenter);
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(icon);
    column->addWidget(title);
    return button;
}
} // namespace

SharePanel::SharePanel(const QStringList& platforms, Answer answer)
    : platforms_(platforms), answer_(std::move(answer)), sheet_(new QWidget(this))
{
    setObjectName(QStringLiteral("sharePanel"));
    auto* dim = new Backdrop(QColor(0, 0, 0, 128), this);
    dim->setObjectName(QStringLiteral("sharePanelDim"));
    // sheet_ was created first, so the later backdrop would sit above it; lowering it keeps taps
    // on the sheet away from the tap recognizer.
    dim->lower();
    new TapRecognizer(dim, [this] { cancel(); });

    sheet_->setObjectName(QStringLiteral("shareSheet"));
    sheet_->setAutoFillBackground(true);
    sheet_->setStyleSheet(QStringLiteral("#shareSheet { background: #f7f7f7; }"));
    auto* column = new QVBoxLayout(sheet_);
    column->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    column->addWidget(titleLabel(sheet_));
    auto* row = new QHBoxLayout;
    for (const QString& platform : platforms) {
        QPushButton* button = platformButton(platform, sheet_);
        // The platform is captured by value; if a platform is listed twice, it gets two buttons
        // that answer the same text.
        connect(button, &QPushButton::clicked, this, [this, platform] { answerOnce(platform); });
        row->addWidget(button);
    }
    column->addLayout(row);
    auto* cancelButton = new QPushButton(QStringLiteral("取消"), sheet_);
    cancelButton->setObjectName(QStringLiteral("sharePanelCancel"));
    cancelButton->setFont(Font::systemFontOfSize(17));
    cancelButton->setFocusPolicy(Qt::NoFocus);
    cancelButton->setFixedHeight(44);
    connect(cancelButton, &QPushButton::clicked, this, &SharePanel::cancel);
    column->addWidget(cancelButton);
}

// If there is neither a given window nor a key window, the answer is dropped without being called,
// so the caller's handler never runs and the result is nullptr.
SharePanel* SharePanel::present(const QStringList& platforms, Answer answer, Window* window)
{
    if (!window)
        window = Window::keyWindow();
    if (!window) {
        Log::write(QStringLiteral("share panel not shown: no window"));
        return nullptr;
    }
    auto* panel = new SharePanel(platforms, std::move(answer));
    window->addOverlay(panel);
    // The sheet is laid out before the first show; later size changes reach it through
    // resizeEvent.
    panel->layoutSheet();
    panel->show();
    return panel;
}

QList<SharePanel*> SharePanel::visiblePanels()
{
    QList<SharePanel*> panels;
    if (Window* window = Window::keyWindow()) {
        for (SharePanel* panel : window->findChildren<SharePanel*>()) {
            // Panels that have answered but whose deleteLater is still pending remain children of
            // the window, so the answered_ test leaves them out.
            if (panel->isVisible() && !panel->answered_)
                panels.append(panel);
        }
    }
    return panels;
}

bool SharePanel::choose(const QString& platform)
{
    // Only platforms given at construction are accepted; the test is an exact, case-sensitive
    // match.
    if (!platforms_.contains(platform))
        return false;
    answerOnce(platform);
    return true;
}

bool SharePanel::cancel()
{
    // The answer is an empty platform. It returns true even when the panel has already answered,
    // and in that case nothing happens.
    answerOnce({});
    return true;
}

void SharePanel::answerOnce(const QString& platform)
{
    if (answered_)
        return;
    // The flag is set before the handler runs, so a handler that calls choose or cancel again
    // returns at once. deleteLater waits for the event loop, so this object and answer_ stay alive
    // during the call.
    answered_ = true;
    hide();
    deleteLater();
    if (answer_)
        answer_(platform);
}

void SharePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutSheet();
}

void SharePanel::layoutSheet()
{
    // Only direct Backdrop children, that is the dim layer, are stretched over the whole panel.
    for (Backdrop* dim : findChildren<Backdrop*>(Qt::FindDirectChildrenOnly))
        dim->setGeometry(rect());
    // The sheet takes its size-hint height at full width; for example, a panel 800 high with a
    // hint of 190 puts the sheet at y 610.
    const int height = sheet_->sizeHint().height();
    sheet_->setGeometry(0, this->height() - height, width(), height);
}
