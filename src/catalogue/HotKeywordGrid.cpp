/*
 * Builds the hot keyword grid: one button per name, three to a line, each button's click
 * re-emitted as keywordTapped with that button's own name. The widget is then sized to the
 * screen's width and to every line's height, including a last line that is not full.
 */
#include "catalogue/HotKeywordGrid.h"

#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageLibrary.h"
#include "platform/ui/Window.h"

HotKeywordGrid::HotKeywordGrid(QWidget* parent, const QStringList& names, const QString& image,
                               const QString& featuredImage, const QList<int>& featured)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("hotKeywords"));
    const int width = Window::screenSize().width();
    // For a 375-wide screen each button is 115 wide, and the three columns start at x 11, 131 and
    // 251, since each column adds the button's width plus 5.
    const int buttonWidth = width / 3 - 10;
    for (int i = 0; i < names.size(); ++i) {
        auto* button = new Button(this);
        button->setObjectName(QStringLiteral("hotBtn"));
        button->setText(names.at(i));
        button->setFont(Font::systemFontOfSize(13));
        button->setTitleColor(QColor(77, 77, 77));
        // A button gets the featured background only when its index is listed and a featured image
        // name was given; otherwise it gets the ordinary image.
        const bool starred = featured.contains(i) && !featuredImage.isEmpty();
        button->setBackgroundImage(ImageLibrary::named(starred ? featuredImage : image));
        const int column = i % 3;
        button->setGeometry(column * buttonWidth + 11 + column * 5, kLinePitch * (i / 3), buttonWidth, 27);
        const QString name = names.at(i);
        // The name is captured by value, so each button's lambda keeps its own copy after the loop
        // moves on.
        connect(button, &Button::clicked, this, [this, name] { Q_EMIT keywordTapped(name); });
    }
    // Lines beyond the whole ones still show.
    resize(width, kLinePitch * ((static_cast<int>(names.size()) + 2) / 3));
}
